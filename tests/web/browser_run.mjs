// Plays the web build in headless Chromium (Debian's package), driven through the DevTools
// protocol over a pipe, with the page served on 127.0.0.1:
//   0. a fresh browser opens on the lobby of a first run (no coins);
//   1. a scripted run with the bot: its dump, printed to the console, shows no error line;
//   2. the tab is reloaded mid-run, without quitting: the save is kept (coins from the first load);
//   3. two fingers at once on the buttons act as two pointers (touches keep their ids), and sound
//      starts once the first touch ends;
//   4. the back gesture stays in the game;
//   5. the lobby opened again shows the coins the runs saved.
// Prints the time to the first drawn frame and, with --screenshots DIR, writes web-lobby.png,
// web-start.png, web-run.png, web-reload.png and web-lobby-reload.png (540 x 960). Exit 0 when
// every check holds.
//
//   node browser_run.mjs --page BUILD-WEB-DIR --script run.jsonl [--screenshots DIR] [--chromium PATH]
import { spawn } from "node:child_process";
import fs from "node:fs";
import http from "node:http";
import os from "node:os";
import path from "node:path";

const opts = { chromium: "/usr/bin/chromium", timeout: 180 };
for (let i = 2; i < process.argv.length; i += 2) opts[process.argv[i].replace(/^--/, "")] = process.argv[i + 1];
if (!opts.page || !opts.script) {
  console.error("usage: browser_run.mjs --page DIR --script FILE [--screenshots DIR]");
  process.exit(2);
}
const failures = [];
const check = (ok, what) => {
  console.log((ok ? "ok    " : "FAIL  ") + what);
  if (!ok) failures.push(what);
};

// --- the page, served from its build folder (and the script beside it) ---
const types = { ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm", ".data": "application/octet-stream",
  ".jsonl": "text/plain" };
const server = http.createServer((req, res) => {
  const name = decodeURIComponent(new URL(req.url, "http://x").pathname).replace(/^\/+/, "");
  const file = name === "run.jsonl" ? opts.script : path.join(opts.page, path.normalize(name || "index.html"));
  fs.readFile(file, (error, body) => {
    if (error) {
      res.writeHead(404).end();
      return;
    }
    res.writeHead(200, { "Content-Type": types[path.extname(file)] || "application/octet-stream", "Cache-Control": "no-store" });
    res.end(body);
  });
});
await new Promise((ok) => server.listen(0, "127.0.0.1", ok));
const base = `http://127.0.0.1:${server.address().port}/index.html`;

// --- the browser and its DevTools pipe (fd 3 to it, fd 4 from it; messages end with a NUL) ---
const profile = fs.mkdtempSync(path.join(os.tmpdir(), "stormfang-chromium-"));
const browser = spawn(opts.chromium, ["--headless=new", "--no-sandbox", "--remote-debugging-pipe", `--user-data-dir=${profile}`,
  "--no-first-run", "--no-default-browser-check", "--window-size=540,960", "--hide-scrollbars", "--mute-audio",
  "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "about:blank"], { stdio: ["ignore", "ignore", "pipe", "pipe", "pipe"] });
let browserLog = "";
browser.stderr.on("data", (d) => (browserLog += d));
let nextId = 1;
const pending = new Map();
const listeners = new Set();
let inbox = Buffer.alloc(0);
browser.stdio[4].on("data", (chunk) => {
  inbox = Buffer.concat([inbox, chunk]);
  for (let end; (end = inbox.indexOf(0)) >= 0; inbox = inbox.subarray(end + 1)) {
    const msg = JSON.parse(inbox.subarray(0, end).toString());
    if (msg.id && pending.has(msg.id)) {
      const p = pending.get(msg.id);
      pending.delete(msg.id);
      if (msg.error) p.fail(new Error(`${p.method}: ${msg.error.message}`));
      else p.ok(msg.result);
    } else for (const l of listeners) l(msg);
  }
});
const send = (method, params = {}, sessionId) =>
  new Promise((ok, fail) => {
    const id = nextId++;
    pending.set(id, { ok, fail, method });
    browser.stdio[3].write(JSON.stringify({ id, method, params, sessionId }) + "\0");
  });

let session;
const page = (method, params) => send(method, params, session);
const sleep = (ms) => new Promise((ok) => setTimeout(ok, ms));

// Console lines of the current load: dump lines (JSON objects) apart from the rest.
// The previous document's last lines may still arrive after a navigation: only the page's context
// created after it counts (context is null until then).
let load = null;
const newLoad = () => (load = { dump: [], lines: [], errors: [], firstFrameMs: null, exit: null, context: null });
listeners.add((msg) => {
  if (msg.sessionId !== session || !load) return;
  if (msg.method === "Runtime.executionContextCreated") {
    const c = msg.params.context;
    if (load.context === null && c.auxData && c.auxData.isDefault) load.context = c.id;
  } else if (msg.method === "Runtime.consoleAPICalled") {
    if (msg.params.executionContextId !== load.context) return;
    const text = msg.params.args.map((a) => (a.value !== undefined ? String(a.value) : a.description || "")).join(" ");
    if (text.startsWith("{")) {
      try {
        load.dump.push(JSON.parse(text));
        return;
      } catch {}
    }
    load.lines.push(text);
    if (/^\[error\]|^stormfang: |Aborted|RuntimeError/.test(text)) load.errors.push(text);
    const first = text.match(/^first frame drawn (\d+) ms/);
    if (first) load.firstFrameMs = Number(first[1]);
    const exit = text.match(/^stormfang exited with code (\d+)/);
    if (exit) load.exit = Number(exit[1]);
  } else if (msg.method === "Runtime.exceptionThrown") {
    const d = msg.params.exceptionDetails;
    if (d.executionContextId !== undefined && d.executionContextId !== load.context) return;
    load.errors.push("exception: " + (d.exception && d.exception.description ? d.exception.description : d.text));
  }
});

async function until(what, test, seconds = 60) {
  const end = Date.now() + seconds * 1000;
  while (Date.now() < end) {
    const v = test();
    if (v) return v;
    if (load.errors.length) break;
    await sleep(50);
  }
  throw new Error(`timed out waiting for ${what}` + (load.errors.length ? `; errors: ${load.errors.join(" | ")}` : ""));
}
const lastDump = () => load.dump[load.dump.length - 1];
const dumpWhere = (pred) => load.dump.find(pred);

async function open(args) {
  newLoad();
  const query = args.map((a) => encodeURIComponent(a)).join("&");
  await page("Page.navigate", { url: `${base}?${query}` });
}
async function screenshot(name) {
  if (!opts.screenshots) return;
  const shot = await page("Page.captureScreenshot", { format: "png" });
  fs.mkdirSync(opts.screenshots, { recursive: true });
  fs.writeFileSync(path.join(opts.screenshots, name), Buffer.from(shot.data, "base64"));
  console.log(`screenshot ${path.join(opts.screenshots, name)}`);
}
async function storageIdle() {
  await until("the storage write", () => true);
  for (let i = 0; i < 200; ++i) {
    const r = await page("Runtime.evaluate", { expression: "Module.storageWriting && Module.storageWriting()", returnByValue: true });
    if (!r.result.value) return;
    await sleep(50);
  }
  throw new Error("the storage write never ended");
}
// Canvas units (1242 x 2208, y up from the bottom) to page pixels of the 540 x 960 view.
const toPage = ([x, y]) => ({ x: (x * 540) / 1242, y: 960 - (y * 960) / 2208 });
const touch = (type, points) =>
  page("Input.dispatchTouchEvent", { type, touchPoints: points.map(([id, at]) => ({ id, ...toPage(at), radiusX: 4, radiusY: 4, force: 1 })) });
// The centres of the shield and pause buttons (content/ui/play.json: "pos" from their anchors).
const kShield = [640, 125];
const kPause = [1242 - 95, 2208 - 80];

const hasErrorLine = (line) => (line.events || []).some((e) => e.type === "log" && e.level === "error");

let exitCode = 1;
const watchdog = setTimeout(() => {
  console.error(`browser run: no result within ${opts.timeout} s`);
  process.exit(1);
}, opts.timeout * 1000);
try {
  const { targetId } = await send("Target.createTarget", { url: "about:blank" });
  ({ sessionId: session } = await send("Target.attachToTarget", { targetId, flatten: true }));
  await page("Runtime.enable");
  await page("Page.enable");
  await page("Emulation.setDeviceMetricsOverride", { width: 540, height: 960, deviceScaleFactor: 1, mobile: true });
  await page("Emulation.setTouchEmulationEnabled", { enabled: true, maxTouchPoints: 5 });

  // 0. A fresh browser opens on the lobby (the boot scene leads there).
  await open(["--seed=7", "--dump-state=/dev/stdout", "--dump-every=30"]);
  await until("the first frame", () => load.firstFrameMs !== null);
  console.log(`time to first drawn frame: ${load.firstFrameMs} ms after navigation`);
  const lobby = await until("the lobby", () => dumpWhere((d) => d.scene === "MainUI"));
  await until("the lobby settled", () => lastDump().frame >= lobby.frame + 120);
  check(lobby.balances.coin === 0, "a fresh browser opens the lobby of a first run (no coins)");
  await screenshot("web-lobby.png");

  // 1. A first run, scripted and played by the bot.
  await open(["--scene=play", "--seed=7", "--autoplay", "--script=run.jsonl", "--dump-state=/dev/stdout", "--dump-every=30"]);
  await until("frame 60", () => dumpWhere((d) => d.frame >= 60));
  check(load.dump[0].balances.coin === 0 && load.dump[0].balances.diamond === 0, "a fresh browser starts a first run (no coins)");
  await until("the run at frame 120", () => dumpWhere((d) => d.frame >= 120));
  await screenshot("web-start.png");
  const saved = await until("coins saved in the second wave", () => dumpWhere((d) => d.run && d.run.wave >= 2 && d.balances.coin > 0), 120);
  await until("a few more frames", () => lastDump().frame >= saved.frame + 60);
  await screenshot("web-run.png");
  await storageIdle();
  const first = load;
  check(first.dump.length > 0 && !first.dump.some(hasErrorLine), `the scripted run's dump (${first.dump.length} lines to frame ${lastDump().frame}) shows no error line`);
  check(first.errors.length === 0, "no error on the console" + (first.errors.length ? ": " + first.errors.join(" | ") : ""));

  // 2. The tab reloaded mid-run (no quit): the coins of the first load are kept.
  await open(["--scene=play", "--seed=8", "--dump-state=/dev/stdout", "--dump-every=10"]);
  await until("frame 0 after the reload", () => load.dump.length > 0);
  const kept = load.dump[0].balances.coin;
  check(kept > 0 && kept <= lastDumpOf(first).balances.coin, `the save is kept across a reload (${kept} coins)`);
  await until("the run past its opening", () => dumpWhere((d) => d.frame >= 300 && d.run), 60);
  await screenshot("web-reload.png");

  const audioState = async () =>
    (await page("Runtime.evaluate", { expression: "Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none'", returnByValue: true })).result.value;
  // The output opens while the run starts; a busy machine may report it a little later.
  const opened = await until("the sound output", () => load.lines.some((l) => /audio: emscripten output/.test(l)), 10).catch(() => false);
  const audioBefore = await audioState();
  check(opened, `the sound plays through SDL's browser output (before any touch: ${audioBefore})`);

  // 3. Multi-touch: finger 1 holds the shield button, then finger 2 presses pause, and both lift.
  // The pause button, like every button, acts when the finger that pressed it lifts over it: only
  // as a pointer of its own does the second finger do that (one shared pointer would have been
  // pressed on the shield and only moved).
  await touch("touchStart", [[1, kShield]]);
  await sleep(150);
  await touch("touchStart", [[1, kShield], [2, kPause]]);
  await sleep(150);
  await touch("touchEnd", []);
  const from = lastDump().frame;
  const paused = await until("the second finger's press", () => dumpWhere((d) => d.frame > from + 10 && d.run));
  check(paused.run.paused === true, `a second finger presses pause while the first holds the shield (paused: ${paused.run.paused})`);
  let audioAfter = await audioState();
  for (let i = 0; i < 40 && audioAfter !== "running"; ++i, audioAfter = await audioState()) await sleep(50);
  check(audioAfter === "running", `the sound runs once the first touch has ended (${audioAfter})`);
  // 4. The back gesture (history back) stays in the game: the page is not left, frames go on.
  const beforeBack = lastDump().frame;
  await page("Runtime.evaluate", { expression: "history.back()" });
  await sleep(500);
  const where = (await page("Runtime.evaluate", { expression: "location.href", returnByValue: true })).result.value;
  await until("frames after the back gesture", () => lastDump().frame > beforeBack + 10, 10);
  check(where.includes("--seed%3D8") && load.dump[0].frame === 0, "the back gesture keeps the page and the run going");
  check(!load.dump.some(hasErrorLine) && load.errors.length === 0, "the reloaded run shows no error line" + (load.errors.length ? ": " + load.errors.join(" | ") : ""));

  // 5. The lobby after all that shows the coins the runs saved.
  const runCoins = lastDump().balances.coin;
  await open(["--seed=9", "--dump-state=/dev/stdout", "--dump-every=30"]);
  const lobbyAgain = await until("the lobby after the reloads", () => dumpWhere((d) => d.scene === "MainUI"));
  await until("the lobby settled again", () => lastDump().frame >= lobbyAgain.frame + 120);
  check(lobbyAgain.balances.coin > 0 && lobbyAgain.balances.coin <= runCoins, `the lobby shows the saved coins (${lobbyAgain.balances.coin})`);
  check(!load.dump.some(hasErrorLine) && load.errors.length === 0, "the lobby shows no error line" + (load.errors.length ? ": " + load.errors.join(" | ") : ""));
  await screenshot("web-lobby-reload.png");
  exitCode = failures.length ? 1 : 0;
} catch (e) {
  console.error(`browser run: ${e.message}`);
  if (load) console.error(load.lines.slice(-15).join("\n"));
  if (browserLog) console.error(browserLog.split("\n").slice(-5).join("\n"));
} finally {
  clearTimeout(watchdog);
  const closed = new Promise((ok) => browser.once("exit", ok));
  browser.kill();
  await closed;
  server.close();
  try {
    fs.rmSync(profile, { recursive: true, force: true, maxRetries: 20, retryDelay: 100 });
  } catch {} // a helper process may still be writing its last file: the folder is only temporary
}
function lastDumpOf(l) {
  return l.dump[l.dump.length - 1];
}
process.exit(exitCode);
