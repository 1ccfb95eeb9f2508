#include "platform/storage/sqlite_pref_store.hpp"

#include <sqlite3.h>

#include <climits>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "platform/core/log.hpp"

namespace platform {
namespace {
namespace fs = std::filesystem;

// SQLite binds a null pointer as SQL NULL, and an empty string_view may carry one.
const char* text_ptr(std::string_view s) { return s.data() ? s.data() : ""; }

// False for a text beyond SQLite's size limit (a billion bytes), which then binds as NULL.
bool bind_text(sqlite3_stmt* stmt, int index, std::string_view s) {
  // SQLITE_STATIC: the bytes outlive the step, and the bindings are cleared after it.
  return sqlite3_bind_text64(stmt, index, text_ptr(s), s.size(), SQLITE_STATIC, SQLITE_UTF8) == SQLITE_OK;
}

bool is_corruption(int code) {
  int primary = code & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// Runs a statement that answers with one text row.
int query_text(sqlite3* db, const char* sql, std::string& out) {
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
  if (rc == SQLITE_OK) {
    rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW) {
      const unsigned char* text = sqlite3_column_text(stmt, 0);
      out = text ? reinterpret_cast<const char*>(text) : "";
      rc = SQLITE_OK;
    }
  }
  sqlite3_finalize(stmt);
  return rc;
}

// Resets a cached statement for its next use, whatever happened in this one.
struct StmtReset {
  sqlite3_stmt* stmt;
  ~StmtReset() {
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
  }
};

// SQLite resets a log it cannot use as it opens the database, so a file that is plainly not a
// database is set aside before SQLite sees it, together with its log as it was. An empty or
// missing file is a new database.
bool plainly_not_a_database(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  char header[16] = {};
  in.read(header, sizeof header);
  if (in.gcount() == 0) return false;
  return in.gcount() < 16 || std::memcmp(header, "SQLite format 3", 16) != 0;
}

// WAL, its index and a rollback journal belong to the database file and go aside with it.
constexpr const char* kCompanions[] = {"-wal", "-shm", "-journal"};
}  // namespace

SqlitePrefStore::SqlitePrefStore(const std::string& file_path) : path_(file_path) {
  std::error_code ec;
  fs::path parent = fs::path(path_).parent_path();
  if (!parent.empty()) fs::create_directories(parent, ec);

  std::string error;
  OpenResult result = plainly_not_a_database(path_) ? OpenResult::corrupt : open_file(error);
  if (result == OpenResult::corrupt) {
    // Closing would fold the log into the damaged file; it goes aside as it is instead.
    if (db_) sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    close_file();
    if (!move_aside()) {
      fall_back_to_memory("the unreadable database " + path_ + " could not be moved aside");
      return;
    }
    result = open_file(error);
  }
  if (result != OpenResult::ok) {
    close_file();
    fall_back_to_memory("cannot open " + path_ + " (" + error + ")");
  }
}

SqlitePrefStore::~SqlitePrefStore() { close_file(); }

SqlitePrefStore::OpenResult SqlitePrefStore::open_file(std::string& error) {
  int rc = sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  auto fail = [&](int code) {
    error = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
    return is_corruption(code) ? OpenResult::corrupt : OpenResult::failed;
  };
  if (rc != SQLITE_OK) return fail(rc);
  sqlite3_extended_result_codes(db_, 1);
  sqlite3_busy_timeout(db_, 2000);

  // The first read of the file. A truncated or damaged file can open cleanly, so the check reads
  // every page of it; the store is small, so this costs little at start-up.
  std::string check;
  rc = query_text(db_, "PRAGMA quick_check", check);
  if (rc != SQLITE_OK) return fail(rc);
  if (check != "ok") {
    error = "integrity check: " + check;
    return OpenResult::corrupt;
  }

  // Only a file known to be good is written to: switching to WAL rewrites its header.
  std::string mode;
  rc = query_text(db_, "PRAGMA journal_mode=WAL", mode);
  if (rc != SQLITE_OK) return fail(rc);
  if (mode != "wal") Log::warn("preferences: " + path_ + " cannot use WAL (journal mode " + mode + ")");

  // In WAL mode a commit that reached the log survives a crash of the game; NORMAL skips the
  // fsync per write, so a power cut can lose only the last few writes, never the file.
  // The value column has no declared type, so an int stays an int and text stays text.
  const char* setup =
      "PRAGMA synchronous=NORMAL;"
      "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value);";
  rc = sqlite3_exec(db_, setup, nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return fail(rc);

  struct { sqlite3_stmt** stmt; const char* sql; } statements[] = {
      {&select_, "SELECT value FROM prefs WHERE key = ?1"},
      {&upsert_, "INSERT OR REPLACE INTO prefs (key, value) VALUES (?1, ?2)"},
      {&delete_, "DELETE FROM prefs WHERE key = ?1"},
      {&delete_all_, "DELETE FROM prefs"},
      {&all_, "SELECT key, value FROM prefs ORDER BY key"},
  };
  for (auto& s : statements) {
    rc = sqlite3_prepare_v3(db_, s.sql, -1, SQLITE_PREPARE_PERSISTENT, s.stmt, nullptr);
    if (rc != SQLITE_OK) return fail(rc);
  }
  return OpenResult::ok;
}

void SqlitePrefStore::close_file() {
  for (sqlite3_stmt** stmt : {&select_, &upsert_, &delete_, &delete_all_, &all_}) {
    sqlite3_finalize(*stmt);
    *stmt = nullptr;
  }
  if (db_) sqlite3_close(db_);
  db_ = nullptr;
}

bool SqlitePrefStore::move_aside() {
  const std::string base = path_ + ".corrupt-" + std::to_string(static_cast<long long>(std::time(nullptr)));
  // Two failures within one second must not overwrite the first copy.
  std::string aside = base;
  std::error_code ec;
  for (int n = 1; fs::exists(aside, ec); ++n) aside = base + "." + std::to_string(n);
  fs::rename(path_, aside, ec);
  if (ec) {
    Log::error("preferences: cannot move " + path_ + " aside: " + ec.message());
    return false;
  }
  for (const char* suffix : kCompanions) {
    std::error_code companion_ec;
    if (!fs::exists(path_ + suffix, companion_ec)) continue;
    fs::rename(path_ + suffix, aside + suffix, companion_ec);
    if (companion_ec)
      Log::error("preferences: cannot move " + path_ + suffix + " aside: " + companion_ec.message());
  }
  Log::warn("preferences: " + path_ + " was not a readable database; moved it to " + aside +
            " and started a fresh store");
  return true;
}

void SqlitePrefStore::fall_back_to_memory(const std::string& why) {
  // Keep what the file still holds, so this run goes on with the values it had.
  if (db_) {
    for (Entry& e : entries()) {
      if (e.is_int) memory_.set_int(e.key, e.int_value);
      else memory_.set_string(e.key, e.string_value);
    }
  }
  close_file();
  Log::error("preferences: " + why + "; keeping preferences in memory for this run, they will not be saved");
}

int SqlitePrefStore::lookup(std::string_view key, long long& int_value, std::string* string_value) const {
  StmtReset reset{select_};
  if (!bind_text(select_, 1, key)) return 0;  // too large to be a stored key
  int rc = sqlite3_step(select_);
  if (rc == SQLITE_DONE) return 0;
  if (rc != SQLITE_ROW) {
    Log::error(std::string("preferences: read failed: ") + sqlite3_errmsg(db_));
    return 0;
  }
  int type = sqlite3_column_type(select_, 0);
  if (type == SQLITE_INTEGER) {
    int_value = sqlite3_column_int64(select_, 0);
  } else if (type == SQLITE_TEXT && string_value) {
    const char* text = reinterpret_cast<const char*>(sqlite3_column_text(select_, 0));
    string_value->assign(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(select_, 0)));
  }
  return type;
}

bool SqlitePrefStore::write(sqlite3_stmt* stmt, bool bound, const char* what) {
  int rc;
  std::string message;
  {
    StmtReset reset{stmt};
    rc = bound ? sqlite3_step(stmt) : SQLITE_TOOBIG;
    message = bound ? sqlite3_errmsg(db_) : "a key or value too large";
  }
  if (rc == SQLITE_DONE) return true;
  // Going on in memory keeps every later read consistent with what the game set.
  fall_back_to_memory(std::string(what) + " failed (" + message + ")");
  return false;
}

int SqlitePrefStore::get_int(std::string_view key, int def) const {
  if (!db_) return memory_.get_int(key, def);
  long long v = 0;
  // Only ints this store wrote are ints; anything else in the file reads as absent.
  if (lookup(key, v, nullptr) != SQLITE_INTEGER || v < INT_MIN || v > INT_MAX) return def;
  return static_cast<int>(v);
}

std::string SqlitePrefStore::get_string(std::string_view key, std::string_view def) const {
  if (!db_) return memory_.get_string(key, def);
  long long unused = 0;
  std::string v;
  if (lookup(key, unused, &v) != SQLITE_TEXT) return std::string(def);
  return v;
}

bool SqlitePrefStore::has(std::string_view key) const {
  if (!db_) return memory_.has(key);
  long long v = 0;
  int type = lookup(key, v, nullptr);
  return type == SQLITE_TEXT || (type == SQLITE_INTEGER && v >= INT_MIN && v <= INT_MAX);
}

void SqlitePrefStore::set_int(std::string_view key, int value) {
  if (db_) {
    bool bound = bind_text(upsert_, 1, key) && sqlite3_bind_int(upsert_, 2, value) == SQLITE_OK;
    if (write(upsert_, bound, "a write")) return;
  }
  memory_.set_int(key, value);
}

void SqlitePrefStore::set_string(std::string_view key, std::string_view value) {
  if (db_) {
    bool bound = bind_text(upsert_, 1, key) && bind_text(upsert_, 2, value);
    if (write(upsert_, bound, "a write")) return;
  }
  memory_.set_string(key, value);
}

void SqlitePrefStore::delete_key(std::string_view key) {
  if (db_) {
    if (write(delete_, bind_text(delete_, 1, key), "a delete")) return;
  }
  memory_.delete_key(key);
}

void SqlitePrefStore::delete_all() {
  if (db_ && write(delete_all_, true, "deleting all")) return;
  memory_.delete_all();
}

std::vector<PrefStore::Entry> SqlitePrefStore::entries() const {
  if (!db_) return memory_.entries();
  std::vector<Entry> out;
  StmtReset reset{all_};
  int rc;
  while ((rc = sqlite3_step(all_)) == SQLITE_ROW) {
    const char* key = reinterpret_cast<const char*>(sqlite3_column_text(all_, 0));
    Entry e{std::string(key ? key : "", static_cast<size_t>(sqlite3_column_bytes(all_, 0))), false, 0, {}};
    int type = sqlite3_column_type(all_, 1);
    if (type == SQLITE_INTEGER) {
      long long v = sqlite3_column_int64(all_, 1);
      if (v < INT_MIN || v > INT_MAX) continue;
      e.is_int = true;
      e.int_value = static_cast<int>(v);
    } else if (type == SQLITE_TEXT) {
      const char* text = reinterpret_cast<const char*>(sqlite3_column_text(all_, 1));
      e.string_value.assign(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(all_, 1)));
    } else {
      continue;  // not written by this store; get_* reads it as absent too
    }
    out.push_back(std::move(e));
  }
  if (rc != SQLITE_DONE) Log::error(std::string("preferences: listing failed: ") + sqlite3_errmsg(db_));
  return out;
}

}  // namespace platform
