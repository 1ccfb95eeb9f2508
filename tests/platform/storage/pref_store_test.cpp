#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <random>
#include <regex>
#include <string>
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

// The typed tests run against both stores; reopen() is a no-op for memory and a real reopen of
// the file for SQLite, so the same checks also cover what reaches the disk.
template <class Store>
class PrefStoreContract : public ::testing::Test {
 protected:
  void SetUp() override { open(); }
  // A store that quietly fell back to memory would pass every check above without a file.
  void TearDown() override {
    if constexpr (std::is_same_v<Store, SqlitePrefStore>) {
      EXPECT_TRUE(static_cast<SqlitePrefStore&>(*store_).persistent());
    }
  }
  void open() {
    if constexpr (std::is_same_v<Store, SqlitePrefStore>) {
      store_.reset();
      store_ = std::make_unique<SqlitePrefStore>((dir_.path() / "prefs.db").string());
    } else if (!store_) {
      store_ = std::make_unique<MemoryPrefStore>();
    }
  }
  PrefStore& store() { return *store_; }

  TempDir dir_;
  std::unique_ptr<PrefStore> store_;
};

using Stores = ::testing::Types<MemoryPrefStore, SqlitePrefStore>;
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

  struct Case {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"text file", "MusicConfig=1\nSoundConfig=0\n"},
      {"random bytes", noise},
      {"zero page", std::string(4096, '\0')},
      {"header only", database.substr(0, 100)},
      {"truncated to half", database.substr(0, database.size() / 2)},
      {"first page only", database.substr(0, 4096)},
      {"truncated rollback-journal database", rollback.substr(0, rollback.size() / 2)},
      {"damaged page in a rollback-journal database",
       rollback.substr(0, 8192) + noise.substr(0, 4096) + rollback.substr(12288)},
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
      EXPECT_TRUE(store.entries().empty());
      store.set_int("MusicConfig", 0);
    }
    auto copies = files_matching(dir.path(), std::regex(R"(prefs\.db\.corrupt-\d+)"));
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(read_file(copies[0]), c.bytes);  // kept byte for byte
    ASSERT_EQ(log.at("warn").size(), 1u);
    EXPECT_NE(log.at("warn")[0].text.find(copies[0].filename().string()), std::string::npos);
    EXPECT_TRUE(log.at("error").empty());

    // The fresh store is a real file: it reopens without being moved aside again.
    SqlitePrefStore again(db.string());
    EXPECT_EQ(again.get_int("MusicConfig", 1), 0);
    EXPECT_EQ(files_matching(dir.path(), std::regex(R"(prefs\.db\.corrupt-[\d.]+)")).size(), 1u);
  }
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

TEST_F(SqlitePrefStoreTest, AFailedWriteGoesOnInMemoryWithEveryValue) {
  SqlitePrefStore store(db());
  store.set_int("coins", 5);
  store.set_string("name", "Ann");
  // Another connection holding the write lock past the busy time-out makes the write fail.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(db().c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  store.set_int("coins", 6);
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);

  EXPECT_FALSE(store.persistent());
  ASSERT_EQ(log_.at("error").size(), 1u);
  EXPECT_EQ(store.get_int("coins"), 6);
  EXPECT_EQ(store.get_string("name"), "Ann");
  EXPECT_EQ(SqlitePrefStore(db()).get_int("coins"), 5);  // the file keeps its last good state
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
