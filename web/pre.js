// Runs inside stormfang.js before the program, in the page and under node.
//
// Page: the save folder /save lives in IndexedDB. It is read back before main starts (a fresh
// browser finds it empty: a first run) and written back by Module.syncStorage(), which the program
// calls after every commit of its store and when the page is hidden.
// Node: the host's files are reachable under /host (scripts, dumps), so the same program runs
// headless from a shell: node stormfang.js --headless --script /host/abs/path ...
Module["preRun"] = Module["preRun"] || [];
Module["preRun"].push(function () {
  if (ENVIRONMENT_IS_WEB && typeof indexedDB !== "undefined") {
    FS.mkdir("/save");
    FS.mount(IDBFS, {}, "/save");
    addRunDependency("storage");
    FS.syncfs(true, function (error) {
      if (error) err("storage: the saved state cannot be read (" + error + "); starting afresh");
      removeRunDependency("storage");
    });
    var writing = false;
    var again = false;
    Module["storageWriting"] = function () {
      return writing;
    };
    Module["syncStorage"] = function () {
      if (writing) {
        again = true;
        return;
      }
      writing = true;
      FS.syncfs(false, function (error) {
        writing = false;
        if (error) err("storage: the saved state was not written (" + error + ")");
        if (again) {
          again = false;
          Module["syncStorage"]();
        }
      });
    };
    // Sound may start only from a user gesture, and a touch counts as one when it ends (not when it
    // begins, where SDL listens): resume SDL's AudioContext on the first that does.
    ["touchend", "pointerup", "mousedown", "keydown"].forEach(function (type) {
      document.addEventListener(type, function () {
        var audio = Module["SDL2"] && Module["SDL2"].audioContext;
        if (audio && audio.state === "suspended") audio.resume();
      }, true);
    });
  } else if (ENVIRONMENT_IS_NODE) {
    // SDL asks the browser's navigator for the user's languages; node 20 has none (the game then
    // falls back to English, as on a desktop without a locale).
    if (typeof navigator === "undefined") globalThis.navigator = { languages: [] };
    FS.mkdir("/host");
    FS.mount(NODEFS, { root: "/" }, "/host");
  }
});
