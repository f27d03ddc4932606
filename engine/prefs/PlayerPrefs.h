#pragma once
// The persistent preference store: integers, booleans and strings by key, in one SQLite file
// "prefs.db" (WAL journal) inside the data folder given to Open.
//
// Contract:
// - Reads and writes act on memory and are visible at once. Changes reach the disk only at Save()
//   and Close(), each time as one transaction holding every pending change; whatever was not saved
//   is lost when the process dies.
// - Each value keeps its type: GetInt on a key holding a bool or a string returns the default.
// - A store file that is not our database (not SQLite, another program's, damaged pages) is renamed
//   to "prefs.db.broken-N" (kept for inspection), an error is logged and a fresh store starts.
// - A store that cannot be opened (no permission on the file or its folder, an I/O error, held by
//   another process) is never touched: the session runs in memory with saving off, said once in
//   the log, and the next start that can open it finds it as it was.
// - Before Open (or after a failed one) the store works in memory only and Save() reports false.
// - Main thread only.
#include <filesystem>
#include <string>
#include <string_view>

namespace eng {

class PlayerPrefs {
 public:
  // Milliseconds a statement waits for a lock held by another connection before failing.
  static inline int busyTimeoutMs = 2000;

  // Opens (creating the folder and the file when missing) "prefs.db" in `dir`, closing the
  // current store first. False when the session can only run in memory (the reason is logged).
  static bool Open(const std::filesystem::path& dir);
  // Opens a fresh store in a new, empty folder under the system temporary folder and returns the
  // folder. Close() (or the next Open) writes the store and then removes that folder.
  static std::filesystem::path OpenTemporary();
  // Writes pending changes and closes the file: the clean-quit path. Afterwards the store is
  // empty and memory-only until the next Open.
  static void Close();
  static bool IsOpen();
  // The store file in use, empty while memory-only.
  static std::filesystem::path StorePath();
  // "$XDG_DATA_HOME/stormfang" when that variable holds an absolute path, else
  // "~/.local/share/stormfang".
  static std::filesystem::path DefaultDataDir();

  static int GetInt(std::string_view key, int def = 0);
  static void SetInt(std::string_view key, int value);
  static bool GetBool(std::string_view key, bool def = false);
  static void SetBool(std::string_view key, bool value);
  static std::string GetString(std::string_view key, std::string_view def = {});
  static void SetString(std::string_view key, std::string_view value);
  // True when the key holds a value of any type.
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  // Removes every key, pending ones too; the file is emptied at the next Save.
  static void DeleteAll();
  // Writes every pending change in one transaction. False (logged; the changes stay pending for
  // the next try) when the write failed or the store is memory-only.
  static bool Save();
};

}  // namespace eng
