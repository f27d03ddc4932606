/*
 * Checks the PlayerPrefs key-value store, which keeps its entries in a SQLite file named prefs.db.
 * Tests change values through the static interface, then read them back through it, from a second
 * connection or from the raw file bytes, which separates what is in memory from what is on disk.
 * The store is shared by the whole process, so the fixture gives each test its own folder and
 * closes the store afterwards. Tests of a killed process or of file permissions do that part in a
 * forked child and judge it by its exit status.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"

namespace fs = std::filesystem;
using eng::PlayerPrefs;

namespace {

// Reads in binary mode so the bytes can be compared exactly. A file that cannot be opened gives an
// empty string.
std::string ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// The temporary stream closes at the end of the statement, so the bytes are in the file before the
// function returns. Existing content is replaced.
void WriteFile(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }

// What another reader of the file sees right now: key -> value as text.
std::map<std::string, std::string> DiskValues(const fs::path& dir) {
  std::map<std::string, std::string> out;
  sqlite3* db = nullptr;
  // Read-only mode does not create a missing file. EXPECT is used because ASSERT would need a
  // function returning void.
  EXPECT_EQ(sqlite3_open_v2((dir / "prefs.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  sqlite3_stmt* s = nullptr;
  // The cast lets integers and texts share one map type: a stored 40 comes back as "40". If
  // preparing fails, s stays null and the loop below is skipped.
  EXPECT_EQ(sqlite3_prepare_v2(db, "SELECT key, CAST(value AS TEXT) FROM prefs", -1, &s, nullptr), SQLITE_OK);
  auto text = [&](int col) {
    const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(s, col));
    // The length comes from SQLite and not from a terminating zero, so keys such as "a\0b" arrive
    // whole.
    return std::string(t ? t : "", static_cast<std::size_t>(sqlite3_column_bytes(s, col)));
  };
  while (s && sqlite3_step(s) == SQLITE_ROW) out[text(0)] = text(1);
  // The statement has to go first, because sqlite3_close refuses to close a connection that still
  // has one.
  sqlite3_finalize(s);
  sqlite3_close(db);
  return out;
}

// Runs SQL on a separate connection to build files the store must cope with.
void ExecOn(const fs::path& file, const char* sql) {
  sqlite3* db = nullptr;
  // A failed ASSERT leaves this helper but not the calling test.
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

// Gives each test a fresh folder and gathers error lines from the log. The derived parameterised
// fixture reuses all of it.
class PlayerPrefsTest : public testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the final name over the six X characters in place, so the pattern must be a
    // modifiable string.
    std::string pattern = (fs::temp_directory_path() / "prefs-test-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir = fs::path(pattern) / "data";  // not yet there: Open must create it
    token = eng::Log::OnLine().Subscribe([this](eng::ELogLevel level, const std::string& text) {
      if (level == eng::ELogLevel::Error) errors.push_back(text);
    });
  }
  void TearDown() override {
    // Closes before the folder is removed, so that the database is no longer in use, and while the
    // log is still subscribed.
    PlayerPrefs::Close();
    // The timeout is static and one test lowers it, so it is put back for the next.
    PlayerPrefs::busyTimeoutMs = 2000;
    eng::Log::OnLine().Unsubscribe(token);
    // The parent is the folder made by mkdtemp; removing dir alone would leave it behind.
    fs::remove_all(dir.parent_path());
  }
  // After this call values can come from the file alone, which is what makes the later reads a
  // test of persistence.
  void Reopen() {
    PlayerPrefs::Close();
    ASSERT_TRUE(PlayerPrefs::Open(dir));
  }

  fs::path dir;
  std::vector<std::string> errors;
  eng::Event<eng::ELogLevel, const std::string&>::Token token{};
};

TEST_F(PlayerPrefsTest, ValuesAndTheirTypesSurviveCloseAndReopen) {
  ASSERT_TRUE(PlayerPrefs::Open(dir));
  EXPECT_EQ(PlayerPrefs::StorePath(), dir / "prefs.db");
  PlayerPrefs::SetInt("min", INT_MIN);
  PlayerPrefs::SetInt("max", INT_MAX);
  PlayerPrefs::SetBool("on", true);
  PlayerPrefs::SetBool("off", false);
  PlayerPrefs::SetString("text", "Stormfang \xED\x95\x9C\xEA\xB8\x80");
  PlayerPrefs::SetString("empty", "");
  PlayerPrefs::SetInt("retyped", 5);
  ASSERT_TRUE(PlayerPrefs::Save());
  // Replaces an integer already saved under the same key, so the store must change the type along
  // with the value.
  PlayerPrefs::SetString("retyped", "now text");
  PlayerPrefs::SetInt("afterSave", 9);  // written by Close alone
  Reopen();

  EXPECT_EQ(PlayerPrefs::GetInt("min", 0), INT_MIN);
  EXPECT_EQ(PlayerPrefs::GetInt("max", 0), INT_MAX);
  EXPECT_TRUE(PlayerPrefs::GetBool("on", false));
  EXPECT_FALSE(PlayerPrefs::GetBool("off", true));
  EXPECT_EQ(PlayerPrefs::GetString("text", "?"), "Stormfang \xED\x95\x9C\xEA\xB8\x80");
  EXPECT_EQ(PlayerPrefs::GetString("empty", "?"), "");
  EXPECT_EQ(PlayerPrefs::GetString("retyped", "?"), "now text");
  // Text under the key does not count as an integer, so the default comes back.
  EXPECT_EQ(PlayerPrefs::GetInt("retyped", -1), -1);
  EXPECT_EQ(PlayerPrefs::GetInt("afterSave", 0), 9);
  EXPECT_FALSE(PlayerPrefs::GetBool("text", false));
  EXPECT_TRUE(errors.empty());
}

TEST_F(PlayerPrefsTest, WritesAreVisibleAtOnceAndReachTheDiskOnlyAtSave) {
  ASSERT_TRUE(PlayerPrefs::Open(dir));
  PlayerPrefs::SetInt("HighScore", 40);
  PlayerPrefs::SetString("MyData", "abc");
  EXPECT_EQ(PlayerPrefs::GetInt("HighScore", 1), 40);
  // The second connection sees no rows although GetInt above already returned 40: unsaved changes
  // live in memory.
  EXPECT_TRUE(DiskValues(dir).empty());

  ASSERT_TRUE(PlayerPrefs::Save());
  EXPECT_EQ(DiskValues(dir), (std::map<std::string, std::string>{{"HighScore", "40"}, {"MyData", "abc"}}));

  PlayerPrefs::SetInt("HighScore", 41);
  EXPECT_EQ(DiskValues(dir)["HighScore"], "40");
  ASSERT_TRUE(PlayerPrefs::Save());
  EXPECT_EQ(DiskValues(dir)["HighScore"], "41");
}

TEST_F(PlayerPrefsTest, KilledProcessLosesOnlyUnsavedChanges) {
  // The fork comes before Open, so the child makes its own connection; an SQLite connection must
  // not be carried across a fork.
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    // The child must never return into the test runner.
    if (!PlayerPrefs::Open(dir)) _exit(3);
    PlayerPrefs::SetInt("saved", 1);
    PlayerPrefs::SetString("savedText", "kept");
    if (!PlayerPrefs::Save()) _exit(4);
    PlayerPrefs::SetBool("second", true);
    if (!PlayerPrefs::Save()) _exit(4);
    // Three kinds of unsaved change follow: an overwrite, a new key and a deletion. The parent
    // expects to find none of them.
    PlayerPrefs::SetInt("saved", 2);
    PlayerPrefs::SetInt("unsaved", 3);
    PlayerPrefs::DeleteKey("savedText");
    // SIGKILL cannot be caught, so neither Close nor a destructor gets to write anything.
    raise(SIGKILL);
    // Reached if raise fails; the parent then sees a normal exit instead of the signal and stops.
    _exit(5);
  }
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child status " << status;
  // Without a clean close the saves are still in the journal, so reopening must recover them.
  ASSERT_TRUE(fs::exists(dir / "prefs.db-wal"));

  ASSERT_TRUE(PlayerPrefs::Open(dir));
  EXPECT_EQ(PlayerPrefs::GetInt("saved", 0), 1);
  EXPECT_EQ(PlayerPrefs::GetString("savedText", "?"), "kept");
  EXPECT_TRUE(PlayerPrefs::GetBool("second", false));
  EXPECT_FALSE(PlayerPrefs::HasKey("unsaved"));
  // A journal left behind by a killed process is not damage, so the store must not be moved aside.
  EXPECT_FALSE(fs::exists(dir / "prefs.db.broken-1"));
  EXPECT_TRUE(errors.empty());
}

struct BrokenCase {
  const char* name;
  // Puts an unusable store in place; returns the bytes expected in the moved-aside file, if any.
  std::optional<std::string> (*make)(const fs::path& file);
};
// gtest prints a parameter by its bytes unless told otherwise; name the case instead.
void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.name; }

class PlayerPrefsBrokenTest : public PlayerPrefsTest, public testing::WithParamInterface<BrokenCase> {};

TEST_P(PlayerPrefsBrokenTest, IsMovedAsideAndAFreshStoreWorks) {
  // The broken store is planted before Open has had a chance to create the folder.
  fs::create_directories(dir);
  const fs::path file = dir / "prefs.db";
  const std::optional<std::string> bytes = GetParam().make(file);

  ASSERT_TRUE(PlayerPrefs::Open(dir));
  const fs::path aside = dir / "prefs.db.broken-1";
  ASSERT_TRUE(fs::exists(aside));
  // The directory case has no bytes to compare and returns nullopt.
  if (bytes) {
    EXPECT_EQ(ReadFile(aside), *bytes);
  }
  // The count is asserted because errors[0] is read next.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("prefs.db.broken-1"), std::string::npos) << errors[0];
  EXPECT_FALSE(PlayerPrefs::HasKey("HighScore"));

  PlayerPrefs::SetInt("HighScore", 12);
  // Opening a second time shows that the replacement is itself accepted: no broken-2 appears and
  // no further error is logged.
  Reopen();
  EXPECT_EQ(PlayerPrefs::GetInt("HighScore", 1), 12);
  EXPECT_FALSE(fs::exists(dir / "prefs.db.broken-2"));
  EXPECT_EQ(errors.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    PlayerPrefs, PlayerPrefsBrokenTest,
    testing::Values(
        BrokenCase{"GarbageBytes",
                   [](const fs::path& f) -> std::optional<std::string> {
                     std::string junk(5000, '\0');
                     // The pattern starts 11, 48, 85, which is not how an SQLite file begins, and
                     // the cast wraps larger numbers to one byte.
                     for (std::size_t i = 0; i < junk.size(); ++i) junk[i] = static_cast<char>(i * 37 + 11);
                     WriteFile(f, junk);
                     return junk;
                   }},
        BrokenCase{"TruncatedHeader",
                   [](const fs::path& f) -> std::optional<std::string> {
                     // These 15 characters lack the closing zero of SQLite's 16-byte signature and
                     // the rest of its 100-byte header.
                     WriteFile(f, "SQLite format 3");
                     return "SQLite format 3";
                   }},
        BrokenCase{"ForeignDatabase",
                   [](const fs::path& f) -> std::optional<std::string> {
                     // A healthy database without a prefs table: SQLite opens it without
                     // complaint, so the store has to notice the wrong content.
                     ExecOn(f, "CREATE TABLE scores (name TEXT, points INTEGER); INSERT INTO scores VALUES ('a', 1);");
                     return ReadFile(f);
                   }},
        BrokenCase{"DamagedPages",
                   [](const fs::path& f) -> std::optional<std::string> {
                     EXPECT_TRUE(PlayerPrefs::Open(f.parent_path()));
                     // 200 values of 100 characters make over 20000 bytes of text, enough to pass
                     // the 12288-byte check below.
                     for (int i = 0; i < 200; ++i)
                       PlayerPrefs::SetString("k" + std::to_string(i), std::string(100, 'v'));
                     // Closing writes the entries out, so the file read next holds them.
                     PlayerPrefs::Close();
                     std::string bytes = ReadFile(f);
                     EXPECT_GT(bytes.size(), 3 * 4096u);
                     // The first 4096 bytes stay intact, so the file still begins as a valid
                     // database and the damage lies further in.
                     for (std::size_t i = 4096; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 13);
                     WriteFile(f, bytes);
                     return bytes;
                   }},
        BrokenCase{"DirectoryInThePlace",
                   [](const fs::path& f) -> std::optional<std::string> {
                     // The inner folder makes the directory non-empty, so a plain remove would not
                     // clear it away.
                     fs::create_directories(f / "inner");
                     return std::nullopt;
                   }}),
    [](const testing::TestParamInfo<BrokenCase>& info) { return info.param.name; });

TEST_F(PlayerPrefsTest, MovedAsideStoresAreNeverOverwrittenAndTakeTheirJournal) {
  fs::create_directories(dir);
  WriteFile(dir / "prefs.db", "first broken store");
  ASSERT_TRUE(PlayerPrefs::Open(dir));
  // The fresh store has to be closed before its file is overwritten with the second broken one.
  PlayerPrefs::Close();
  WriteFile(dir / "prefs.db", "second broken store");
  // SQLite looks for a journal under the database's name plus "-wal", so this one would sit beside
  // the replacement if it were not moved too.
  WriteFile(dir / "prefs.db-wal", "its journal");
  ASSERT_TRUE(PlayerPrefs::Open(dir));

  EXPECT_EQ(ReadFile(dir / "prefs.db.broken-1"), "first broken store");
  // The number goes up to 2 because broken-1 is taken, and the first file keeps its content.
  EXPECT_EQ(ReadFile(dir / "prefs.db.broken-2"), "second broken store");
  EXPECT_EQ(ReadFile(dir / "prefs.db.broken-2-wal"), "its journal");
  EXPECT_EQ(errors.size(), 2u);
  PlayerPrefs::SetBool("ok", true);
  EXPECT_TRUE(PlayerPrefs::Save());
}

TEST_F(PlayerPrefsTest, StoreLockedByAnotherProcessIsLeftInPlace) {
  ASSERT_TRUE(PlayerPrefs::Open(dir));
  PlayerPrefs::SetInt("coins", 70);
  PlayerPrefs::Close();

  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open((dir / "prefs.db").c_str(), &other), SQLITE_OK);
  // With a write-ahead journal, BEGIN EXCLUSIVE alone would still let readers in; the exclusive
  // locking mode shuts them out. The SELECT makes the connection access the table under that mode.
  ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; SELECT count(*) FROM prefs;", nullptr,
                         nullptr, nullptr),
            SQLITE_OK);
  // Keeps the wait for the lock short; TearDown restores 2000.
  PlayerPrefs::busyTimeoutMs = 50;
  EXPECT_FALSE(PlayerPrefs::Open(dir));
  EXPECT_FALSE(PlayerPrefs::IsOpen());
  // A busy store is intact, so it must not be treated as a broken one.
  EXPECT_FALSE(fs::exists(dir / "prefs.db.broken-1"));
  EXPECT_EQ(errors.size(), 1u);
  PlayerPrefs::SetInt("coins", 1);  // memory only: must not reach the locked file
  EXPECT_FALSE(PlayerPrefs::Save());
  sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(other);

  Reopen();
  // The 1 set while the file was locked is gone, and the saved 70 is still there.
  EXPECT_EQ(PlayerPrefs::GetInt("coins", 0), 70);
}

// A store the process may not open is no broken store: it is left alone, saving is off (said
// once), and once the permission is back the next start finds it as it was.
TEST_F(PlayerPrefsTest, AStoreThatCannotBeOpenedIsLeftAloneWithSavingOff) {
  ASSERT_TRUE(PlayerPrefs::Open(dir));
  PlayerPrefs::SetInt("coins", 13435);
  PlayerPrefs::Close();
  const fs::path file = dir / "prefs.db";
  const std::string before = ReadFile(file);
  // mkdtemp gives access to the owner alone. The child's other user needs the execute bit here to
  // reach the folder inside.
  fs::permissions(dir.parent_path(), fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
  struct Case {
    const char* what;
    fs::perms folder, store;
  };
  const Case cases[] = {
      {"no permission on the file", fs::perms::all, fs::perms::none},
      {"no permission to write in the folder", fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec,
       fs::perms::all},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::permissions(dir, c.folder);
    fs::permissions(file, c.store);
    // Permissions bind root only through another user: the check runs in a child as "nobody".
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      // The group goes first, because after giving up root the process may no longer change it.
      if (getuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(10);
      errors.clear();
      if (PlayerPrefs::Open(dir)) _exit(11);
      if (PlayerPrefs::IsOpen()) _exit(12);
      PlayerPrefs::SetInt("coins", 0);
      if (PlayerPrefs::Save()) _exit(13);
      PlayerPrefs::Close();
      // One message in total: the failed Save must not add a second. The child works on its own
      // copy of errors, so the parent's list stays as it was.
      if (errors.size() != 1 || errors[0].find("saving is off") == std::string::npos) _exit(14);
      // Each check exits with its own code. On Linux the raw status printed by the parent is that
      // code times 256, so 2816 means 11.
      _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child status " << status;
    // Access is restored before the file is read, for the next case and for the clean-up in
    // TearDown.
    fs::permissions(dir, fs::perms::owner_all);
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(ReadFile(file), before) << "left exactly as it was";
    EXPECT_FALSE(fs::exists(dir / "prefs.db.broken-1"));
  }
  Reopen();
  EXPECT_EQ(PlayerPrefs::GetInt("coins", 0), 13435);
}

// Stores 0, false and "1" and reads each key as all three types. The defaults differ from the
// stored values, so a returned default cannot pass for a hit, and "1" must not turn into a number
// or a bool.
TEST_F(PlayerPrefsTest, DefaultsAndTypesAreKeptApart) {
  ASSERT_TRUE(PlayerPrefs::Open(dir));
  PlayerPrefs::SetInt("i", 0);
  PlayerPrefs::SetBool("b", false);
  PlayerPrefs::SetString("s", "1");

  struct Read {
    const char* key;
    std::optional<int> i;          // expected GetInt(key, -7), nullopt = the default
    std::optional<bool> b;         // expected GetBool(key, true)
    std::optional<std::string> s;  // expected GetString(key, "def")
  };
  // An empty optional means the default is expected, so the "missing" row expects -7, true and
  // "def".
  for (const Read& r :
       {Read{"i", 0, {}, {}}, Read{"b", {}, false, {}}, Read{"s", {}, {}, "1"}, Read{"missing", {}, {}, {}}}) {
    SCOPED_TRACE(r.key);
    EXPECT_EQ(PlayerPrefs::GetInt(r.key, -7), r.i.value_or(-7));
    EXPECT_EQ(PlayerPrefs::GetBool(r.key, true), r.b.value_or(true));
    EXPECT_EQ(PlayerPrefs::GetString(r.key, "def"), r.s.value_or("def"));
    EXPECT_EQ(PlayerPrefs::HasKey(r.key), std::string(r.key) != "missing");
  }
  EXPECT_EQ(PlayerPrefs::GetInt("missing"), 0);
  EXPECT_FALSE(PlayerPrefs::GetBool("missing"));
  EXPECT_EQ(PlayerPrefs::GetString("missing"), "");
}

TEST_F(PlayerPrefsTest, DeleteKeyAndDeleteAllArePersisted) {
  ASSERT_TRUE(PlayerPrefs::Open(dir));
  PlayerPrefs::SetInt("a", 1);
  PlayerPrefs::SetInt("b", 2);
  PlayerPrefs::SetInt("c", 3);
  ASSERT_TRUE(PlayerPrefs::Save());

  PlayerPrefs::DeleteKey("a");
  EXPECT_FALSE(PlayerPrefs::HasKey("a"));
  // The deletion is pending, so the row is still on disk until Save.
  EXPECT_EQ(DiskValues(dir).count("a"), 1u);
  ASSERT_TRUE(PlayerPrefs::Save());
  EXPECT_EQ(DiskValues(dir), (std::map<std::string, std::string>{{"b", "2"}, {"c", "3"}}));

  // One change before DeleteAll and one after it: the first must vanish and the second survive, so
  // the order of pending changes matters.
  PlayerPrefs::SetInt("pendingBeforeClear", 4);
  PlayerPrefs::DeleteAll();
  PlayerPrefs::SetInt("d", 5);
  EXPECT_FALSE(PlayerPrefs::HasKey("b"));
  EXPECT_FALSE(PlayerPrefs::HasKey("pendingBeforeClear"));
  // Still the rows b and c from the last save.
  EXPECT_EQ(DiskValues(dir).size(), 2u);
  ASSERT_TRUE(PlayerPrefs::Save());
  EXPECT_EQ(DiskValues(dir), (std::map<std::string, std::string>{{"d", "5"}}));

  PlayerPrefs::DeleteAll();  // persisted by the clean close alone
  Reopen();
  EXPECT_FALSE(PlayerPrefs::HasKey("d"));
  EXPECT_TRUE(DiskValues(dir).empty());
}

TEST_F(PlayerPrefsTest, KeysAndValuesWithQuotesAndSqlRoundTrip) {
  using namespace std::string_literals;
  // The keys hold quotes, SQL and parameter marks that would alter a statement built by joining
  // text. "a" and "a\0b" differ only after the zero byte, so they would collide if keys were cut
  // there; the s suffix keeps the full length.
  const std::vector<std::string> keys = {
      "it's", "\"quoted\"",  "'); DROP TABLE prefs; --", "x' OR '1'='1", "?1 :name @a $b", "%s%n\\", "a", "a\0b"s,
      "",     "\xED\x82\xA4"};
  ASSERT_TRUE(PlayerPrefs::Open(dir));
  for (const std::string& k : keys) PlayerPrefs::SetString(k, "v:" + k + "'; DELETE FROM prefs; --");
  PlayerPrefs::SetInt("'); DROP TABLE prefs; --#n", 3);
  Reopen();

  for (const std::string& k : keys) EXPECT_EQ(PlayerPrefs::GetString(k, "?"), "v:" + k + "'; DELETE FROM prefs; --");
  EXPECT_EQ(PlayerPrefs::GetInt("'); DROP TABLE prefs; --#n", 0), 3);
  // Ten keys and the integer key make eleven rows; fewer would mean that two keys had merged.
  EXPECT_EQ(DiskValues(dir).size(), keys.size() + 1) << "each key is its own row";
}

struct DataDirCase {
  const char* xdg;  // nullptr = unset
  const char* home;
  const char* expected;
};

TEST(PlayerPrefsDataDir, FollowsXdgDataHomeElseHome) {
  const char* savedXdg = getenv("XDG_DATA_HOME");
  const char* savedHome = getenv("HOME");
  // The values are copied before setenv, which may invalidate the pointers from getenv.
  const std::optional<std::string> xdg0 = savedXdg ? std::optional<std::string>(savedXdg) : std::nullopt;
  const std::optional<std::string> home0 = savedHome ? std::optional<std::string>(savedHome) : std::nullopt;

  // An absolute XDG_DATA_HOME is used; an unset, empty or relative one falls back to .local/share
  // under HOME.
  for (const DataDirCase& c : {DataDirCase{"/data/xdg", "/home/p", "/data/xdg/stormfang"},
                               DataDirCase{nullptr, "/home/p", "/home/p/.local/share/stormfang"},
                               DataDirCase{"", "/home/p", "/home/p/.local/share/stormfang"},
                               DataDirCase{"relative/dir", "/home/p", "/home/p/.local/share/stormfang"}}) {
    SCOPED_TRACE(c.xdg ? c.xdg : "(unset)");
    if (c.xdg)
      setenv("XDG_DATA_HOME", c.xdg, 1);
    else
      unsetenv("XDG_DATA_HOME");
    setenv("HOME", c.home, 1);
    EXPECT_EQ(PlayerPrefs::DefaultDataDir(), fs::path(c.expected));
  }
  if (xdg0)
    setenv("XDG_DATA_HOME", xdg0->c_str(), 1);
  else
    unsetenv("XDG_DATA_HOME");
  if (home0)
    setenv("HOME", home0->c_str(), 1);
  else
    unsetenv("HOME");
}

TEST(PlayerPrefsTemporary, OpensAnEmptyStoreAndRemovesItsFolderOnClose) {
  const fs::path tmp = PlayerPrefs::OpenTemporary();
  ASSERT_TRUE(PlayerPrefs::IsOpen());
  EXPECT_EQ(PlayerPrefs::StorePath(), tmp / "prefs.db");
  EXPECT_FALSE(PlayerPrefs::HasKey("HighScore"));
  PlayerPrefs::SetInt("HighScore", 3);
  EXPECT_TRUE(PlayerPrefs::Save());
  EXPECT_TRUE(fs::exists(tmp / "prefs.db"));

  // Opening a second temporary store while the first is open closes the first and deletes its
  // folder.
  const fs::path second = PlayerPrefs::OpenTemporary();
  EXPECT_NE(second, tmp);
  EXPECT_FALSE(fs::exists(tmp));
  EXPECT_FALSE(PlayerPrefs::HasKey("HighScore"));
  PlayerPrefs::Close();
  EXPECT_FALSE(fs::exists(second));
  EXPECT_FALSE(PlayerPrefs::IsOpen());
}

}  // namespace
