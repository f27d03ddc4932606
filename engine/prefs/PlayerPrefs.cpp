#include "engine/prefs/PlayerPrefs.h"

#include <pwd.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <variant>

#include "engine/core/Log.h"
#include "engine/platform/Browser.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFileName = "prefs.db";
// Written into the file header so a foreign database in our place is recognised as such.
constexpr int kApplicationId = 0x53464E47;  // "SFNG"
constexpr int kSchemaVersion = 1;
constexpr std::string_view kSqliteHeader{"SQLite format 3\0", 16};

// The variant index is the type code stored in the "type" column.
using Value = std::variant<int, bool, std::string>;

struct StmtDeleter {
  void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Stmt = std::unique_ptr<sqlite3_stmt, StmtDeleter>;
struct DbDeleter {
  void operator()(sqlite3* d) const { sqlite3_close_v2(d); }
};
using Db = std::unique_ptr<sqlite3, DbDeleter>;

struct Store {
  Db db;  // declared before the statements so they are finalised first
  Stmt upsert, erase, eraseAll;
  fs::path path;
  fs::path tempDir;  // removed at Close when OpenTemporary made it
  std::map<std::string, Value, std::less<>> values;
  // Changes since the last successful Save: a value to write, or nullopt for a deleted key.
  std::map<std::string, std::optional<Value>, std::less<>> pending;
  bool clearAll = false;  // DeleteAll since the last successful Save
  bool warnedMemoryOnly = false;
};

Store& S() {
  static Store store;
  return store;
}

enum class EOpen { Ok, Broken, Unavailable };
struct OpenResult {
  EOpen kind;
  std::string reason;
};

// Broken means the file itself is unusable as our store and may be moved aside; anything else
// (locks, I/O, memory, permissions, a file the system cannot open) is a state of the machine, and
// moving the file would lose a store that is fine once the machine is.
EOpen Classify(int rc) {
  switch (rc & 0xff) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
    case SQLITE_FORMAT:
      return EOpen::Broken;
    default:
      return EOpen::Unavailable;
  }
}

OpenResult Fail(sqlite3* db, int rc, std::string_view what) {
  return {Classify(rc), fmt::format("{}: {}", what, db ? sqlite3_errmsg(db) : sqlite3_errstr(rc))};
}

Stmt Prepare(sqlite3* db, const char* sql, int& rc) {
  sqlite3_stmt* s = nullptr;
  rc = sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
  return Stmt(s);
}

// Runs a single-row query such as a pragma; the row's first column as text, or nullopt (rc set).
std::optional<std::string> QueryText(sqlite3* db, const char* sql, int& rc) {
  Stmt s = Prepare(db, sql, rc);
  if (rc != SQLITE_OK) return std::nullopt;
  rc = sqlite3_step(s.get());
  if (rc != SQLITE_ROW) return std::nullopt;
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s.get(), 0));
  rc = SQLITE_OK;
  return std::string(text ? text : "");
}

std::string ColumnString(sqlite3_stmt* s, int col) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, col));
  return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(s, col))) : std::string();
}

// Opens the file at `path` as our store and loads it into `st`; on failure `st` keeps no handle.
OpenResult TryOpen(const fs::path& path, Store& st) {
  std::error_code ec;
  // Read and write access to the file and its folder (the journal lives beside the file) come
  // first: without them the file cannot be judged, and is no broken store.
  const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
  if (access(folder.c_str(), R_OK | W_OK | X_OK) != 0)
    return {EOpen::Unavailable, fmt::format("cannot use the folder: {}", std::strerror(errno))};
  if (fs::exists(path, ec)) {
    if (!fs::is_regular_file(path, ec)) return {EOpen::Broken, "not a regular file"};
    if (access(path.c_str(), R_OK | W_OK) != 0)
      return {EOpen::Unavailable, fmt::format("cannot open: {}", std::strerror(errno))};
    // SQLite may trim a journal lying next to a file it cannot read; judging the header first keeps
    // both exactly as found.
    if (fs::file_size(path, ec) > 0) {
      char header[16] = {};
      std::ifstream in(path, std::ios::binary);
      if (!in) return {EOpen::Unavailable, fmt::format("cannot open: {}", std::strerror(errno))};
      if (!in.read(header, sizeof header)) {
        if (in.bad()) return {EOpen::Unavailable, "cannot read: I/O error"};
        return {EOpen::Broken, "not a database file"};
      }
      if (std::string_view(header, sizeof header) != kSqliteHeader) return {EOpen::Broken, "not a database file"};
    }
  }

  sqlite3* raw = nullptr;
  int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  Db db(raw);
  if (rc != SQLITE_OK) return Fail(raw, rc, "open");
  sqlite3_extended_result_codes(raw, 1);
  sqlite3_busy_timeout(raw, PlayerPrefs::busyTimeoutMs);

  // Inspect before changing anything, so a file we reject is kept exactly as it was found.
  auto appId = QueryText(raw, "PRAGMA application_id", rc);
  if (!appId) return Fail(raw, rc, "read header");
  auto version = QueryText(raw, "PRAGMA user_version", rc);
  if (!version) return Fail(raw, rc, "read header");
  auto objects = QueryText(raw, "SELECT count(*) FROM sqlite_master", rc);
  if (!objects) return Fail(raw, rc, "read schema");
  const bool fresh = *objects == "0" && *appId == "0" && *version == "0";
  if (!fresh) {
    if (*appId != std::to_string(kApplicationId) || *version != std::to_string(kSchemaVersion))
      return {EOpen::Broken, fmt::format("not a preference store (application id {}, version {})", *appId, *version)};
    auto check = QueryText(raw, "PRAGMA quick_check", rc);
    if (!check) return Fail(raw, rc, "integrity check");
    if (*check != "ok") return {EOpen::Broken, "integrity check: " + check->substr(0, check->find('\n'))};
  }

  auto mode = QueryText(raw, "PRAGMA journal_mode=WAL", rc);
  if (!mode) return Fail(raw, rc, "set WAL journal");
  if (*mode != "wal") return {EOpen::Unavailable, "journal mode stays " + *mode};
  if (sqlite3_exec(raw, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr) != SQLITE_OK)
    return Fail(raw, sqlite3_errcode(raw), "set synchronous");

  if (fresh) {
    static const std::string create = fmt::format(
        "BEGIN IMMEDIATE;"
        "CREATE TABLE prefs (key TEXT NOT NULL PRIMARY KEY, type INTEGER NOT NULL, value);"
        "PRAGMA application_id={};PRAGMA user_version={};COMMIT;",
        kApplicationId, kSchemaVersion);
    if (sqlite3_exec(raw, create.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
      OpenResult r = Fail(raw, sqlite3_errcode(raw), "create schema");
      sqlite3_exec(raw, "ROLLBACK", nullptr, nullptr, nullptr);
      return r;
    }
  }

  std::map<std::string, Value, std::less<>> values;
  Stmt select = Prepare(raw, "SELECT key, type, value FROM prefs", rc);
  if (rc != SQLITE_OK) return {EOpen::Broken, fmt::format("wrong schema: {}", sqlite3_errmsg(raw))};
  while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
    std::string key = ColumnString(select.get(), 0);
    switch (sqlite3_column_int(select.get(), 1)) {
      case 0:
        values.insert_or_assign(std::move(key), Value(sqlite3_column_int(select.get(), 2)));
        break;
      case 1:
        values.insert_or_assign(std::move(key), Value(sqlite3_column_int(select.get(), 2) != 0));
        break;
      case 2:
        values.insert_or_assign(std::move(key), Value(ColumnString(select.get(), 2)));
        break;
      default:
        Log::Warn("preference store {}: key \"{}\" has an unknown type; ignored", path.string(), key);
    }
  }
  if (rc != SQLITE_DONE) return Fail(raw, rc, "read values");
  select.reset();

  Stmt upsert = Prepare(raw,
                        "INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3) "
                        "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value",
                        rc);
  if (rc != SQLITE_OK) return Fail(raw, rc, "prepare");
  Stmt erase = Prepare(raw, "DELETE FROM prefs WHERE key = ?1", rc);
  if (rc != SQLITE_OK) return Fail(raw, rc, "prepare");
  Stmt eraseAll = Prepare(raw, "DELETE FROM prefs", rc);
  if (rc != SQLITE_OK) return Fail(raw, rc, "prepare");

  st.db = std::move(db);
  st.upsert = std::move(upsert);
  st.erase = std::move(erase);
  st.eraseAll = std::move(eraseAll);
  st.values = std::move(values);
  return {EOpen::Ok, {}};
}

// Renames the store and its journal files to "prefs.db.broken-N", the first N not taken.
bool MoveAside(const fs::path& path, fs::path& movedTo) {
  std::error_code ec;
  for (int n = 1;; ++n) {
    movedTo = path;
    movedTo += ".broken-" + std::to_string(n);
    if (!fs::exists(fs::symlink_status(movedTo, ec))) break;
  }
  fs::rename(path, movedTo, ec);
  if (ec) return false;
  // A stale journal next to a new store would be replayed into it, so it goes with its file.
  for (const char* suffix : {"-wal", "-shm", "-journal"}) {
    fs::path from = path, to = movedTo;
    from += suffix;
    to += suffix;
    std::error_code ignored;
    if (fs::exists(fs::symlink_status(from, ignored))) fs::rename(from, to, ec);
    if (ec) return false;
  }
  return true;
}

template <typename T>
const T* Find(std::string_view key) {
  auto& values = S().values;
  auto it = values.find(key);
  return it == values.end() ? nullptr : std::get_if<T>(&it->second);
}

void Put(std::string_view key, Value v) {
  Store& st = S();
  st.pending.insert_or_assign(std::string(key), v);
  st.values.insert_or_assign(std::string(key), std::move(v));
}

bool Step(sqlite3_stmt* s) {
  const int rc = sqlite3_step(s);
  sqlite3_reset(s);
  sqlite3_clear_bindings(s);
  return rc == SQLITE_DONE;
}

bool WritePending(Store& st) {
  if (st.clearAll && !Step(st.eraseAll.get())) return false;
  for (const auto& [key, value] : st.pending) {
    sqlite3_stmt* s = value ? st.upsert.get() : st.erase.get();
    sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (value) {
      sqlite3_bind_int(s, 2, static_cast<int>(value->index()));
      if (const auto* str = std::get_if<std::string>(&*value))
        sqlite3_bind_text(s, 3, str->data(), static_cast<int>(str->size()), SQLITE_STATIC);
      else if (const auto* b = std::get_if<bool>(&*value))
        sqlite3_bind_int(s, 3, *b ? 1 : 0);
      else
        sqlite3_bind_int(s, 3, std::get<int>(*value));
    }
    if (!Step(s)) return false;
  }
  return true;
}

}  // namespace

bool PlayerPrefs::Open(const fs::path& dir) {
  Close();
  Store& st = S();
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (ec) {
    Log::Error("preference store: cannot create data folder {}: {}; saving is off for this session", dir.string(),
               ec.message());
    st.warnedMemoryOnly = true;
    return false;
  }
  const fs::path path = dir / kFileName;
  OpenResult r = TryOpen(path, st);
  if (r.kind == EOpen::Broken && !fs::exists(fs::symlink_status(path, ec)))
    r.kind = EOpen::Unavailable;  // nothing to move
  if (r.kind == EOpen::Broken) {
    fs::path movedTo;
    if (!MoveAside(path, movedTo)) {
      Log::Error("preference store {} is unreadable ({}) and cannot be moved aside; saving is off for this session",
                 path.string(), r.reason);
      st.warnedMemoryOnly = true;
      return false;
    }
    Log::Error("preference store {} is unreadable ({}); kept as {}, starting a fresh store", path.string(), r.reason,
               movedTo.filename().string());
    r = TryOpen(path, st);
  }
  if (r.kind != EOpen::Ok) {
    Log::Error("preference store {}: {}; the file is left as it is and saving is off for this session", path.string(),
               r.reason);
    st.warnedMemoryOnly = true;  // said once, here
    return false;
  }
  st.path = path;
  return true;
}

fs::path PlayerPrefs::OpenTemporary() {
  std::string pattern = (fs::temp_directory_path() / "stormfang-prefs-XXXXXX").string();
  if (!mkdtemp(pattern.data())) {
    Log::Error("preference store: cannot create a temporary folder; running in memory");
    Close();
    return {};
  }
  Open(pattern);
  S().tempDir = pattern;
  return pattern;
}

void PlayerPrefs::Close() {
  Store& st = S();
  if (st.db) Save();
  st.upsert.reset();
  st.erase.reset();
  st.eraseAll.reset();
  st.db.reset();  // the last connection closing folds the WAL back into the file and removes it
  if (!st.tempDir.empty()) {
    std::error_code ec;
    fs::remove_all(st.tempDir, ec);
  }
  st = Store{};
}

bool PlayerPrefs::IsOpen() { return S().db != nullptr; }

fs::path PlayerPrefs::StorePath() { return S().path; }

fs::path PlayerPrefs::DefaultDataDir() {
  // The XDG base-directory rules ignore relative values.
  if (const char* xdg = getenv("XDG_DATA_HOME"); xdg && *xdg && fs::path(xdg).is_absolute())
    return fs::path(xdg) / "stormfang";
  fs::path home;
  if (const char* h = getenv("HOME"); h && *h)
    home = h;
  else if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir)
    home = pw->pw_dir;
  else
    home = fs::current_path();
  return home / ".local" / "share" / "stormfang";
}

int PlayerPrefs::GetInt(std::string_view key, int def) {
  const int* v = Find<int>(key);
  return v ? *v : def;
}
void PlayerPrefs::SetInt(std::string_view key, int value) { Put(key, value); }

bool PlayerPrefs::GetBool(std::string_view key, bool def) {
  const bool* v = Find<bool>(key);
  return v ? *v : def;
}
void PlayerPrefs::SetBool(std::string_view key, bool value) { Put(key, value); }

std::string PlayerPrefs::GetString(std::string_view key, std::string_view def) {
  const std::string* v = Find<std::string>(key);
  return v ? *v : std::string(def);
}
void PlayerPrefs::SetString(std::string_view key, std::string_view value) { Put(key, std::string(value)); }

bool PlayerPrefs::HasKey(std::string_view key) { return S().values.contains(key); }

void PlayerPrefs::DeleteKey(std::string_view key) {
  Store& st = S();
  if (auto it = st.values.find(key); it != st.values.end()) st.values.erase(it);
  st.pending.insert_or_assign(std::string(key), std::nullopt);
}

void PlayerPrefs::DeleteAll() {
  Store& st = S();
  st.values.clear();
  st.pending.clear();
  st.clearAll = true;
}

bool PlayerPrefs::Save() {
  Store& st = S();
  if (!st.db) {
    if (!st.warnedMemoryOnly) Log::Warn("preference store is not open; changes are kept in memory only");
    st.warnedMemoryOnly = true;
    return false;
  }
  if (st.pending.empty() && !st.clearAll) return true;
  sqlite3* db = st.db.get();
  if (sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK && WritePending(st) &&
      sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK) {
    st.pending.clear();
    st.clearAll = false;
#ifdef __EMSCRIPTEN__
    Browser::SyncStorage();  // the page's storage keeps only what reaches IndexedDB
#endif
    return true;
  }
  Log::Error("preference store {}: save failed: {}; changes stay pending", st.path.string(), sqlite3_errmsg(db));
  if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
  return false;
}

}  // namespace eng
