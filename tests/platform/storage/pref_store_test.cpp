#include <gtest/gtest.h>
#include <sqlite3.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/log.hpp"
#include "platform/storage/memory_pref_store.hpp"
#include "platform/storage/sqlite_pref_store.hpp"

namespace fs = std::filesystem;
using platform::Log;
using platform::MemoryPrefStore;
using platform::PrefStore;
using platform::SqlitePrefStore;

namespace {

class TempDir {
 public:
  TempDir() {
    std::string pattern = (fs::temp_directory_path() / "aq-prefs-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
  }
  ~TempDir() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// Collects log lines for the life of the object.
class LogCapture {
 public:
  struct Line {
    std::string level, text;
  };
  LogCapture() {
    Log::set_enabled(true);
    Log::set_sink([this](std::string_view level, std::string_view text) {
      lines.push_back({std::string(level), std::string(text)});
    });
  }
  ~LogCapture() { Log::set_sink({}); }
  std::vector<Line> at(std::string_view level) const {
    std::vector<Line> out;
    for (const Line& l : lines)
      if (l.level == level) out.push_back(l);
    return out;
  }
  std::vector<Line> lines;
};

std::string read_file(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write_file(const fs::path& p, const std::string& bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::vector<fs::path> files_matching(const fs::path& dir, const std::regex& name) {
  std::vector<fs::path> out;
  for (const auto& e : fs::directory_iterator(dir))
    if (std::regex_match(e.path().filename().string(), name)) out.push_back(e.path());
  return out;
}

// The key and value table: bytes that break naive SQL, C strings, or quoting.
const std::string k20KB = [] {
  std::string s;
  while (s.size() < 20 * 1024) s += "£∞•'\"|@*∞™∞ ";
  return s;
}();

const std::vector<std::string>& opaque_texts() {
  static const std::vector<std::string> texts = {
      "£∞•",
      "Ann£∞•ab12CTotalBKe",
      "it's",
      "say \"hi\"",
      "∞™∞",
      "",
      std::string("nul\0inside", 10),
      "'); DROP TABLE prefs; --",
      "?1 %s %n",
      k20KB,
  };
  return texts;
}

// The SQLite store writing on its own thread, as the game runs it.
struct BackgroundSqlite {
  static SqlitePrefStore::Options options() {
    SqlitePrefStore::Options o;
    o.background_writes = true;
    return o;
  }
};

// The typed tests run against every store; reopen() is a no-op for memory and a real reopen of
// the file for SQLite, so the same checks also cover what reaches the disk.
template <class Store>
class PrefStoreContract : public ::testing::Test {
 protected:
  void SetUp() override { open(); }
  // A store that quietly fell back to memory would pass every check above without a file.
  void TearDown() override {
    if constexpr (!std::is_same_v<Store, MemoryPrefStore>) {
      EXPECT_TRUE(static_cast<SqlitePrefStore&>(*store_).persistent());
    }
  }
  void open() {
    if constexpr (std::is_same_v<Store, SqlitePrefStore>) {
      store_.reset();
      store_ = std::make_unique<SqlitePrefStore>((dir_.path() / "prefs.db").string());
    } else if constexpr (std::is_same_v<Store, BackgroundSqlite>) {
      store_.reset();
      store_ = std::make_unique<SqlitePrefStore>((dir_.path() / "prefs.db").string(), BackgroundSqlite::options());
    } else if (!store_) {
      store_ = std::make_unique<MemoryPrefStore>();
    }
  }
  PrefStore& store() { return *store_; }

  TempDir dir_;
  std::unique_ptr<PrefStore> store_;
};

using Stores = ::testing::Types<MemoryPrefStore, SqlitePrefStore, BackgroundSqlite>;
TYPED_TEST_SUITE(PrefStoreContract, Stores);

TYPED_TEST(PrefStoreContract, AbsentKeysReadAsTheDefault) {
  PrefStore& s = this->store();
  EXPECT_EQ(s.get_int("missing"), 0);
  EXPECT_EQ(s.get_int("missing", 500), 500);
  EXPECT_EQ(s.get_string("missing"), "");
  EXPECT_EQ(s.get_string("missing", "fresh"), "fresh");
  EXPECT_FALSE(s.has("missing"));
  EXPECT_TRUE(s.entries().empty());
}

TYPED_TEST(PrefStoreContract, ASetOfTheOtherTypeReplacesTheValue) {
  this->store().set_int("k", 5);
  EXPECT_EQ(this->store().get_string("k", "def"), "def");
  this->store().set_string("k", "five");
  this->open();
  EXPECT_EQ(this->store().get_int("k", -1), -1);
  EXPECT_EQ(this->store().get_string("k"), "five");

  this->store().set_int("k", 6);
  this->open();
  PrefStore& s = this->store();
  EXPECT_EQ(s.get_int("k"), 6);
  EXPECT_EQ(s.get_string("k", "def"), "def");
  std::vector<PrefStore::Entry> e = s.entries();
  ASSERT_EQ(e.size(), 1u);
  EXPECT_TRUE(e[0].is_int);
  EXPECT_EQ(e[0].int_value, 6);
  EXPECT_EQ(e[0].string_value, "");
}

TYPED_TEST(PrefStoreContract, DeleteRemovesOnlyItsKey) {
  PrefStore& s = this->store();
  s.set_int("a", 1);
  s.set_string("b", "two");
  s.delete_key("a");
  s.delete_key("never-set");
  this->open();
  EXPECT_FALSE(this->store().has("a"));
  EXPECT_EQ(this->store().get_int("a", 9), 9);
  EXPECT_EQ(this->store().get_string("b"), "two");

  this->store().delete_all();
  this->open();
  EXPECT_TRUE(this->store().entries().empty());
  this->store().set_int("a", 3);
  EXPECT_EQ(this->store().get_int("a"), 3);
}

TYPED_TEST(PrefStoreContract, KeysAndValuesAreOpaque) {
  const auto& texts = opaque_texts();
  // Each key holds a different row's text, so keys and values mix every awkward byte.
  for (size_t i = 0; i < texts.size(); ++i) this->store().set_string(texts[i], texts[(i + 3) % texts.size()]);
  this->open();
  PrefStore& s = this->store();
  for (size_t i = 0; i < texts.size(); ++i) {
    SCOPED_TRACE("key row " + std::to_string(i));
    EXPECT_TRUE(s.has(texts[i]));
    EXPECT_EQ(s.get_string(texts[i], "absent"), texts[(i + 3) % texts.size()]);
  }
  EXPECT_FALSE(s.has(std::string("nul", 3)));  // the embedded NUL is part of the key
  std::vector<PrefStore::Entry> entries = s.entries();
  ASSERT_EQ(entries.size(), texts.size());
  for (const PrefStore::Entry& e : entries) {
    auto row = std::find(texts.begin(), texts.end(), e.key);
    ASSERT_NE(row, texts.end());
    EXPECT_EQ(e.string_value, texts[(size_t(row - texts.begin()) + 3) % texts.size()]);
  }

  // An empty view may carry a null pointer; it is still the empty key or the empty value.
  s.set_string(std::string_view{}, "null key");
  this->open();
  EXPECT_EQ(this->store().get_string(""), "null key");
  this->store().set_string("", std::string_view{});
  this->open();
  EXPECT_TRUE(this->store().has(""));
  EXPECT_EQ(this->store().get_string("", "absent"), "");
}

TYPED_TEST(PrefStoreContract, EntriesAreSortedByKeyBytesWithTheirTypes) {
  PrefStore& s = this->store();
  s.set_int("b", INT_MIN);
  s.set_string("é", "accent");  // bytes above 0x7f sort after ASCII
  s.set_int("a", INT_MAX);
  s.set_string("", "empty key");
  s.set_int("ab", -1);
  s.set_string("A", "");
  this->open();
  std::vector<PrefStore::Entry> e = this->store().entries();
  ASSERT_EQ(e.size(), 6u);
  std::vector<std::string> keys;
  for (const auto& x : e) keys.push_back(x.key);
  EXPECT_EQ(keys, (std::vector<std::string>{"", "A", "a", "ab", "b", "é"}));
  EXPECT_FALSE(e[0].is_int);
  EXPECT_EQ(e[0].string_value, "empty key");
  EXPECT_FALSE(e[1].is_int);
  EXPECT_EQ(e[1].string_value, "");
  EXPECT_TRUE(e[2].is_int);
  EXPECT_EQ(e[2].int_value, INT_MAX);
  EXPECT_EQ(e[3].int_value, -1);
  EXPECT_EQ(e[4].int_value, INT_MIN);
  EXPECT_EQ(e[5].string_value, "accent");
}

class SqlitePrefStoreTest : public ::testing::Test {
 protected:
  std::string db() const { return (dir_.path() / "prefs.db").string(); }
  std::vector<fs::path> corrupt_copies() const {
    return files_matching(dir_.path(), std::regex(R"(prefs\.db\.corrupt-\d+)"));
  }
  TempDir dir_;
  LogCapture log_;
};

TEST_F(SqlitePrefStoreTest, WritesReachTheFileBeforeTheCallReturns) {
  SqlitePrefStore a(db());
  a.set_int("coins", 5);
  a.set_string("name", "Ann");
  {
    SqlitePrefStore b(db());  // opened while a is still open
    EXPECT_EQ(b.get_int("coins"), 5);
    EXPECT_EQ(b.get_string("name"), "Ann");
    b.set_int("coins", 6);
    b.delete_key("name");
  }
  EXPECT_EQ(a.get_int("coins"), 6);  // no stale copy in a
  EXPECT_FALSE(a.has("name"));
  a.set_string("name", "Bo");

  SqlitePrefStore c(db());
  EXPECT_EQ(c.get_string("name"), "Bo");
  EXPECT_TRUE(c.persistent());
  EXPECT_TRUE(corrupt_copies().empty());  // a healthy file is never taken for a bad one
  EXPECT_TRUE(log_.at("warn").empty());
  EXPECT_TRUE(log_.at("error").empty());
}

TEST_F(SqlitePrefStoreTest, UsesTheWriteAheadLog) {
  SqlitePrefStore store(db());
  store.set_int("k", 1);
  sqlite3* raw = nullptr;
  ASSERT_EQ(sqlite3_open_v2(db().c_str(), &raw, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  sqlite3_stmt* stmt = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(raw, "PRAGMA journal_mode", -1, &stmt, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)), "wal");
  sqlite3_finalize(stmt);
  sqlite3_close(raw);
}

// A real database with enough rows to span many pages, as bytes: one written by the store (WAL)
// and one by plain SQLite in its default rollback-journal mode, whose header the store would
// rewrite on switching to WAL.
std::string sample_database(const fs::path& where, bool wal) {
  sqlite3* raw = nullptr;
  EXPECT_EQ(sqlite3_open(where.string().c_str(), &raw), SQLITE_OK);
  std::string sql = wal ? "PRAGMA journal_mode=WAL;" : "";
  sql += "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value); BEGIN;";
  for (int i = 0; i < 200; ++i)
    sql += "INSERT INTO prefs VALUES ('key" + std::to_string(i) + "', '" +
           std::string(1000, char('a' + i % 26)) + "');";
  sql += "COMMIT;";
  EXPECT_EQ(sqlite3_exec(raw, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(raw);  // the last close folds the log into the file
  std::string bytes = read_file(where);
  fs::remove(where);
  return bytes;
}

TEST(SqlitePrefStoreCorruption, UnreadableFileIsMovedAsideAndAFreshStoreMade) {
  std::string database, rollback;
  {
    TempDir scratch;
    database = sample_database(scratch.path() / "wal.db", true);
    rollback = sample_database(scratch.path() / "rollback.db", false);
  }
  ASSERT_GT(database.size(), 100000u);
  ASSERT_GT(rollback.size(), 100000u);
  std::mt19937 rng(7);
  std::string noise(8192, '\0');
  for (char& c : noise) c = static_cast<char>(rng());

  // Whatever still reads is salvaged: at least min_kept of the 200 rows, each with its own value.
  struct Case {
    const char* name;
    std::string bytes;
    std::size_t min_kept;
  } cases[] = {
      {"text file", "MusicConfig=1\nSoundConfig=0\n", 0},
      {"random bytes", noise, 0},
      {"zero page", std::string(4096, '\0'), 0},
      {"header only", database.substr(0, 100), 0},
      {"truncated to half", database.substr(0, database.size() / 2), 60},
      {"first page only", database.substr(0, 4096), 0},
      {"truncated rollback-journal database", rollback.substr(0, rollback.size() / 2), 60},
      {"damaged page in a rollback-journal database",
       rollback.substr(0, 8192) + noise.substr(0, 4096) + rollback.substr(12288), 190},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    LogCapture log;
    fs::path db = dir.path() / "prefs.db";
    write_file(db, c.bytes);
    {
      SqlitePrefStore store(db.string());
      EXPECT_TRUE(store.persistent());
      std::vector<PrefStore::Entry> kept = store.entries();
      EXPECT_GE(kept.size(), c.min_kept);
      for (const PrefStore::Entry& e : kept) {
        ASSERT_EQ(e.key.rfind("key", 0), 0u) << e.key;
        const int i = std::stoi(e.key.substr(3));
        EXPECT_EQ(e.string_value, std::string(1000, char('a' + i % 26))) << e.key;
      }
      store.set_int("MusicConfig", 0);
    }
    auto copies = files_matching(dir.path(), std::regex(R"(prefs\.db\.corrupt-\d+)"));
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(read_file(copies[0]), c.bytes);  // kept byte for byte
    ASSERT_GE(log.at("warn").size(), 1u);
    EXPECT_NE(log.at("warn")[0].text.find(copies[0].filename().string()), std::string::npos);
    for (const auto& line : log.at("error")) EXPECT_EQ(line.text.rfind("preferences: salvaged", 0), 0u) << line.text;

    // The fresh store is a real file: it reopens without being moved aside again.
    SqlitePrefStore again(db.string());
    EXPECT_EQ(again.get_int("MusicConfig", 1), 0);
    EXPECT_EQ(files_matching(dir.path(), std::regex(R"(prefs\.db\.corrupt-[\d.]+)")).size(), 1u);
  }
}

TEST_F(SqlitePrefStoreTest, AFileWithOneDamagedPageKeepsEveryKeyThatStillReads) {
  // A save of many small keys, as the game's profiles and records make.
  std::map<std::string, std::string> saved;
  {
    SqlitePrefStore store(db());
    for (int i = 0; i < 3000; ++i) {
      std::string key = "Ann£∞•ab12C" + std::to_string(i);
      saved[key] = "value " + std::to_string(i * 7);
      store.set_string(key, saved[key]);
    }
  }
  // Noise over one leaf page of the table in the middle of the file, and the rowid of each key.
  sqlite3* raw = nullptr;
  ASSERT_EQ(sqlite3_open(db().c_str(), &raw), SQLITE_OK);
  auto ints = [&](const char* sql) {
    std::vector<long long> out;
    sqlite3_stmt* stmt = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(raw, sql, -1, &stmt, nullptr), SQLITE_OK) << sqlite3_errmsg(raw);
    while (sqlite3_step(stmt) == SQLITE_ROW) out.push_back(sqlite3_column_int64(stmt, 0));
    sqlite3_finalize(stmt);
    return out;
  };
  std::vector<long long> leaves = ints("SELECT pageno FROM dbstat WHERE name = 'prefs' AND pagetype = 'leaf'");
  ASSERT_GT(leaves.size(), 10u);
  sqlite3_close(raw);
  const long long page = leaves[leaves.size() / 2];
  std::string bytes = read_file(db());
  for (std::size_t i = 0; i < 4096; ++i) bytes[(page - 1) * 4096 + i] = static_cast<char>(i * 131 + 17);
  write_file(db(), bytes);

  // Which keys still read straight from the damaged file, one row at a time.
  std::vector<std::string> readable;
  ASSERT_EQ(sqlite3_open_v2(db().c_str(), &raw, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  for (const auto& [key, value] : saved) {
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(raw, "SELECT value FROM prefs WHERE key = ?1", -1, &stmt, nullptr);
    sqlite3_bind_text(stmt, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (sqlite3_step(stmt) == SQLITE_ROW &&
        reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)) == value)
      readable.push_back(key);
    sqlite3_finalize(stmt);
  }
  sqlite3_close(raw);
  ASSERT_LT(readable.size(), saved.size());
  ASSERT_GT(readable.size(), saved.size() * 9 / 10);

  SqlitePrefStore store(db());
  EXPECT_TRUE(store.persistent());
  for (const std::string& key : readable) EXPECT_EQ(store.get_string(key), saved[key]) << key;
  std::size_t kept = 0;
  for (const auto& [key, value] : saved) kept += store.get_string(key) == value;
  EXPECT_GE(kept, readable.size());
  // The log names what was lost.
  ASSERT_EQ(log_.at("error").size(), 1u);
  const std::string line = log_.at("error")[0].text;
  EXPECT_NE(line.find("salvaged " + std::to_string(kept)), std::string::npos) << line;
  EXPECT_NE(line.find("could not read " + std::to_string(saved.size() - kept) + " key(s)"), std::string::npos) << line;
  for (const auto& [key, value] : saved)
    if (store.get_string(key) != value) {
      EXPECT_NE(line.find(key), std::string::npos) << line;
      break;
    }
  EXPECT_EQ(corrupt_copies().size(), 1u);
}

TEST_F(SqlitePrefStoreTest, ALogBesideAnUnreadableFileGoesAsideWithIt) {
  write_file(db(), "not a database");
  write_file(db() + "-wal", "stale log");
  SqlitePrefStore store(db());
  store.set_int("k", 2);
  auto copies = corrupt_copies();
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(read_file(copies[0].string() + "-wal"), "stale log");
  EXPECT_EQ(SqlitePrefStore(db()).get_int("k"), 2);
}

TEST_F(SqlitePrefStoreTest, AFileThatCannotBeOpenedFallsBackToMemory) {
  write_file(dir_.path() / "blocker", "a file where a folder should be");
  fs::create_directory(dir_.path() / "folder.db");
  for (fs::path path : {dir_.path() / "blocker" / "prefs.db", dir_.path() / "folder.db"}) {
    SCOPED_TRACE(path.string());
    log_.lines.clear();
    SqlitePrefStore store(path.string());
    EXPECT_FALSE(store.persistent());
    ASSERT_EQ(log_.at("error").size(), 1u);
    EXPECT_NE(log_.at("error")[0].text.find("memory"), std::string::npos);
    store.set_int("coins", 7);
    store.set_string("name", "Ann");
    EXPECT_EQ(store.get_int("coins"), 7);
    EXPECT_EQ(store.get_string("name"), "Ann");
    EXPECT_EQ(store.entries().size(), 2u);
  }
  EXPECT_EQ(read_file(dir_.path() / "blocker"), "a file where a folder should be");
  EXPECT_TRUE(fs::is_directory(dir_.path() / "folder.db"));
}

// Another connection of this process holding a lock on the file, taken and let go on its own
// thread, as another program would.
class LockHolder {
 public:
  LockHolder(const std::string& path, const char* begin, std::chrono::milliseconds hold) {
    std::promise<void> taken;
    auto taken_future = taken.get_future();
    thread_ = std::thread([this, path, begin, hold, &taken] {
      sqlite3* other = nullptr;
      sqlite3_open(path.c_str(), &other);
      ok_ = sqlite3_exec(other, begin, nullptr, nullptr, nullptr) == SQLITE_OK;
      taken.set_value();
      std::unique_lock lock(mutex_);
      released_.wait_for(lock, hold, [this] { return release_; });
      sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
      sqlite3_close(other);
    });
    taken_future.wait();
  }
  ~LockHolder() { release(); }
  bool ok() const { return ok_; }
  void release() {
    {
      std::lock_guard lock(mutex_);
      release_ = true;
    }
    released_.notify_all();
    if (thread_.joinable()) thread_.join();
  }

 private:
  std::thread thread_;
  std::mutex mutex_;
  std::condition_variable released_;
  bool release_ = false;
  bool ok_ = false;
};

TEST_F(SqlitePrefStoreTest, AFileLockedForThreeSecondsAtStartStillSavesTheSession) {
  {
    // A database in the default rollback-journal mode, as another tool leaves it: its exclusive
    // lock keeps out readers and writers alike.
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(db().c_str(), &raw), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(raw, "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value);"
                                "INSERT INTO prefs VALUES ('TotalBKe', 900);",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(raw);
  }
  {
    LockHolder lock(db(), "BEGIN EXCLUSIVE", std::chrono::seconds(3));
    ASSERT_TRUE(lock.ok());
    SqlitePrefStore store(db());
    EXPECT_TRUE(store.persistent());
    EXPECT_EQ(store.get_int("TotalBKe"), 900);
    store.set_int("TotalBKe", 950);
    store.set_string("GameManagerData-0", "{\"money\":300}");
    EXPECT_FALSE(store.has_unsaved_writes());
  }
  SqlitePrefStore again(db());
  EXPECT_EQ(again.get_int("TotalBKe"), 950);
  EXPECT_EQ(again.get_string("GameManagerData-0"), "{\"money\":300}");
  EXPECT_TRUE(log_.at("error").empty());
}

TEST_F(SqlitePrefStoreTest, AFailedWriteWaitsForTheNextOneAndTheNewestValueWins) {
  SqlitePrefStore::Options quick;
  quick.busy_timeout_ms = 50;
  SqlitePrefStore store(db(), quick);
  store.set_int("coins", 5);
  store.set_string("name", "Ann");
  store.set_string("gone", "soon");
  {
    // Held past the busy time-out: every write of this stretch fails.
    LockHolder lock(db(), "BEGIN IMMEDIATE", std::chrono::seconds(30));
    ASSERT_TRUE(lock.ok());
    store.set_int("coins", 6);
    store.set_int("coins", 7);
    store.delete_key("gone");
    store.set_string("level", "{}");
    EXPECT_TRUE(store.persistent());
    EXPECT_TRUE(store.has_unsaved_writes());
    // The game reads what it set, as if the writes had gone through.
    EXPECT_EQ(store.get_int("coins"), 7);
    EXPECT_FALSE(store.has("gone"));
    EXPECT_EQ(store.get_string("level"), "{}");
    ASSERT_EQ(store.entries().size(), 3u);
    EXPECT_EQ(store.entries()[0].key, "coins");
    EXPECT_EQ(SqlitePrefStore(db(), quick).get_int("coins"), 5);  // the file keeps its last good state
    ASSERT_EQ(log_.at("error").size(), 1u);  // said once, not at every write
  }
  store.set_string("name", "Bo");  // the next write takes everything waiting along
  EXPECT_FALSE(store.has_unsaved_writes());
  SqlitePrefStore other(db());
  EXPECT_EQ(other.get_int("coins"), 7);
  EXPECT_EQ(other.get_string("name"), "Bo");
  EXPECT_FALSE(other.has("gone"));
  EXPECT_EQ(other.get_string("level"), "{}");
  EXPECT_EQ(log_.at("error").size(), 1u);
}

TEST_F(SqlitePrefStoreTest, WritesStillWaitingAreTriedOnceMoreWhenTheStoreCloses) {
  SqlitePrefStore::Options quick;
  quick.busy_timeout_ms = 50;
  {
    SqlitePrefStore store(db(), quick);
    LockHolder lock(db(), "BEGIN IMMEDIATE", std::chrono::seconds(30));
    store.set_int("coins", 8);
    EXPECT_TRUE(store.has_unsaved_writes());
    lock.release();
  }
  EXPECT_EQ(SqlitePrefStore(db()).get_int("coins"), 8);
}

SqlitePrefStore::Options in_background(int busy_timeout_ms) {
  SqlitePrefStore::Options o;
  o.background_writes = true;
  o.busy_timeout_ms = busy_timeout_ms;
  return o;
}

TEST_F(SqlitePrefStoreTest, ABackgroundWriteLeavesTheCallAtOnceAndReadsSeeItMeanwhile) {
  SqlitePrefStore store(db(), in_background(60000));
  store.set_int("coins", 5);
  ASSERT_TRUE(store.flush());
  const std::string record(30000, 'r');
  {
    // A write made in the call would wait here for the lock, for as long as it is held.
    LockHolder lock(db(), "BEGIN IMMEDIATE", std::chrono::seconds(60));
    ASSERT_TRUE(lock.ok());
    store.set_string("GameManagerData-0", record);
    store.set_int("coins", 6);
    EXPECT_TRUE(store.has_unsaved_writes());
    EXPECT_EQ(store.get_string("GameManagerData-0"), record);
    EXPECT_EQ(store.get_int("coins"), 6);
    EXPECT_EQ(store.entries().size(), 2u);
    lock.release();
  }
  EXPECT_TRUE(store.flush());
  EXPECT_FALSE(store.has_unsaved_writes());
  SqlitePrefStore other(db());
  EXPECT_EQ(other.get_string("GameManagerData-0"), record);
  EXPECT_EQ(other.get_int("coins"), 6);
  EXPECT_TRUE(log_.lines.empty());
}

TEST_F(SqlitePrefStoreTest, WhatTheBackgroundWriterHasToSayIsLoggedOnTheCallingThread) {
  std::vector<std::thread::id> threads;
  Log::set_sink([&](std::string_view level, std::string_view text) {
    log_.lines.push_back({std::string(level), std::string(text)});
    threads.push_back(std::this_thread::get_id());
  });
  SqlitePrefStore store(db(), in_background(50));
  {
    LockHolder lock(db(), "BEGIN IMMEDIATE", std::chrono::seconds(30));
    store.set_int("coins", 7);
    EXPECT_FALSE(store.flush());  // the writer tried and failed
    EXPECT_EQ(store.get_int("coins"), 7);
    store.set_int("coins", 8);
    EXPECT_FALSE(store.flush());
    ASSERT_EQ(log_.at("error").size(), 1u);  // said once
  }
  store.set_string("name", "Ann");
  EXPECT_TRUE(store.flush());
  EXPECT_EQ(SqlitePrefStore(db()).get_int("coins"), 8);
  ASSERT_EQ(log_.at("warn").size(), 1u);  // and once that it went through
  for (std::thread::id id : threads) EXPECT_EQ(id, std::this_thread::get_id());
}

TEST_F(SqlitePrefStoreTest, ABackgroundStoreNoticesWhatAnotherConnectionWrote) {
  SqlitePrefStore store(db(), in_background(10000));
  store.set_int("coins", 5);
  ASSERT_TRUE(store.flush());
  EXPECT_EQ(store.get_int("coins"), 5);  // now known without reading the file
  SqlitePrefStore(db()).set_int("coins", 6);
  // The writer looks for such changes a few times a second.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (store.get_int("coins") != 6 && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_EQ(store.get_int("coins"), 6);
}

// The value written at step i, long enough to span several pages of the file.
std::string step_record(int i) { return "{\"step\":" + std::to_string(i) + ",\"fill\":\"" + std::string(20000, 'f') + "\"}"; }

TEST_F(SqlitePrefStoreTest, AKillAtAnyMomentLosesOnlyTheLastWritesAndNeverHalfAValue) {
  // The kill moments count from the child's first write on disk, so a busy machine that is slow to
  // start the child cannot make a kill land before anything was saved.
  for (int delay_ms : {0, 30, 90, 170}) {
    SCOPED_TRACE(delay_ms);
    fs::remove(db());
    fs::remove(db() + "-wal");
    fs::remove(db() + "-shm");
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // The game saving as fast as it can, until it is killed.
      close(ready[0]);
      Log::set_sink([](std::string_view, std::string_view) {});
      SqlitePrefStore store(db(), in_background(10000));
      for (int i = 1;; ++i) {
        store.set_string("GameManagerData-0", step_record(i));
        store.set_int("steps", i);
        if (i == 1) {
          if (!store.flush()) _exit(3);
          const char byte = 1;
          if (write(ready[1], &byte, 1) != 1) _exit(4);
          close(ready[1]);
        }
      }
    }
    close(ready[1]);
    char byte = 0;
    const bool started = read(ready[0], &byte, 1) == 1;
    close(ready[0]);
    if (started) std::this_thread::sleep_for(std::chrono::milliseconds(delay_ms));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(started) << "the saving child never wrote its first step";

    SqlitePrefStore store(db());
    EXPECT_TRUE(store.persistent());
    EXPECT_TRUE(corrupt_copies().empty());
    const int steps = store.get_int("steps");
    // The first step was on disk before the kill.
    EXPECT_GT(steps, 0);
    // A batch holds every value waiting, so the record is the one of the last step counted, or of
    // the step after it when the kill came between the two writes.
    const std::string record = store.get_string("GameManagerData-0");
    EXPECT_TRUE(record == step_record(steps) || record == step_record(steps + 1)) << record.substr(0, 40);
  }
}

// Sets or clears an environment variable for one scope.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) setenv(name, value->c_str(), 1);
    else unsetenv(name);
  }
  ~ScopedEnv() {
    if (old_) setenv(name_, old_->c_str(), 1);
    else unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(DefaultDataDir, FollowsXdgDataHomeThenHomeAndCreatesTheFolder) {
  TempDir dir;
  const fs::path xdg = dir.path() / "xdg";
  const fs::path home = dir.path() / "home";
  struct Case {
    std::optional<std::string> xdg_value;
    fs::path expected;
  } cases[] = {
      {xdg.string(), xdg / "aquarium"},
      {std::nullopt, home / ".local" / "share" / "aquarium"},
      {"", home / ".local" / "share" / "aquarium"},
      {"relative/data", home / ".local" / "share" / "aquarium"},  // XDG says ignore it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.xdg_value.value_or("(unset)"));
    ScopedEnv h("HOME", home.string());
    ScopedEnv x("XDG_DATA_HOME", c.xdg_value);
    EXPECT_EQ(fs::path(platform::default_data_dir()), c.expected);
    EXPECT_TRUE(fs::is_directory(c.expected));
  }
}

}  // namespace
