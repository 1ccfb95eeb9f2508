#include "platform/storage/sqlite_pref_store.hpp"

#include <sqlite3.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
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

struct StoredValue {
  bool is_int = false;
  long long int_value = 0;
  std::string text;
};

// One row of a damaged file, when its value is one this store could have written.
bool read_row(sqlite3_stmt* stmt, int key_col, std::string& key, StoredValue& value) {
  const char* k = reinterpret_cast<const char*>(sqlite3_column_text(stmt, key_col));
  key.assign(k ? k : "", static_cast<size_t>(sqlite3_column_bytes(stmt, key_col)));
  int type = sqlite3_column_type(stmt, key_col + 1);
  if (type == SQLITE_INTEGER) {
    value.is_int = true;
    value.int_value = sqlite3_column_int64(stmt, key_col + 1);
    return true;
  }
  if (type != SQLITE_TEXT) return false;
  value.is_int = false;
  const char* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, key_col + 1));
  value.text.assign(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(stmt, key_col + 1)));
  return true;
}

struct Salvage {
  std::map<std::string, StoredValue> rows;
  std::vector<std::string> lost;  // keys the key index lists whose rows do not read
  int damaged_stretches = 0;      // runs of rows that could not be read
  bool index_read = false;        // the key index read to its end, so lost names every lost key
};

// Every row of the prefs table of a damaged database that still reads. A full scan stops at the
// first damaged page, so the rows are read in rowid order and a damaged stretch is jumped over in
// growing steps; then the rows the key index lists are looked up one by one, which reaches the
// rows on sound pages that the jumps passed over.
Salvage salvage_rows(sqlite3* db) {
  Salvage out;
  std::map<long long, bool> seen;
  sqlite3_stmt* scan = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT rowid, key, value FROM prefs WHERE rowid >= ?1 ORDER BY rowid", -1, &scan,
                         nullptr) == SQLITE_OK) {
    long long next = LLONG_MIN, jump = 1;
    bool after_rows = true;  // the last probe read rows (or none was made yet)
    for (;;) {
      sqlite3_bind_int64(scan, 1, next);
      int rc;
      bool any = false;
      while ((rc = sqlite3_step(scan)) == SQLITE_ROW) {
        const long long rowid = sqlite3_column_int64(scan, 0);
        std::string key;
        StoredValue value;
        if (read_row(scan, 1, key, value)) out.rows[key] = std::move(value);
        seen[rowid] = true;
        any = true;
        if (rowid == LLONG_MAX) break;
        next = rowid + 1;
      }
      sqlite3_reset(scan);
      if (rc == SQLITE_DONE || rc == SQLITE_ROW) break;  // the end, or the largest rowid read
      if (any || after_rows) {
        ++out.damaged_stretches;
        jump = 1;
      } else if (jump > LLONG_MAX / 2) {
        break;
      } else {
        jump *= 2;
      }
      after_rows = false;
      if (next > LLONG_MAX - jump) break;
      next += jump;
    }
  }
  sqlite3_finalize(scan);

  sqlite3_stmt* index = nullptr;
  sqlite3_stmt* by_rowid = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT rowid, key FROM prefs INDEXED BY sqlite_autoindex_prefs_1 ORDER BY key", -1,
                         &index, nullptr) == SQLITE_OK &&
      sqlite3_prepare_v2(db, "SELECT key, value FROM prefs WHERE rowid = ?1", -1, &by_rowid, nullptr) == SQLITE_OK) {
    int rc;
    while ((rc = sqlite3_step(index)) == SQLITE_ROW) {
      const long long rowid = sqlite3_column_int64(index, 0);
      if (seen.count(rowid)) continue;
      const char* k = reinterpret_cast<const char*>(sqlite3_column_text(index, 1));
      std::string indexed(k ? k : "", static_cast<size_t>(sqlite3_column_bytes(index, 1)));
      sqlite3_bind_int64(by_rowid, 1, rowid);
      std::string key;
      StoredValue value;
      if (sqlite3_step(by_rowid) == SQLITE_ROW && read_row(by_rowid, 0, key, value)) out.rows[key] = std::move(value);
      else if (!out.rows.count(indexed)) out.lost.push_back(std::move(indexed));
      sqlite3_reset(by_rowid);
    }
    out.index_read = rc == SQLITE_DONE;
  }
  sqlite3_finalize(index);
  sqlite3_finalize(by_rowid);
  return out;
}

// A file URI of a path, for opening options that only a URI can carry.
std::string file_uri(const std::string& path, const char* query) {
  std::string uri = "file:";
  for (unsigned char c : path) {
    if (c == '?' || c == '#' || c == '%' || c < 0x20) {
      static constexpr char kHex[] = "0123456789ABCDEF";
      uri += '%';
      uri += kHex[c >> 4];
      uri += kHex[c & 15];
    } else {
      uri += static_cast<char>(c);
    }
  }
  return uri + "?" + query;
}
}  // namespace

SqlitePrefStore::SqlitePrefStore(const std::string& file_path, Options options)
    : path_(file_path), options_(options) {
  std::error_code ec;
  fs::path parent = fs::path(path_).parent_path();
  if (!parent.empty()) fs::create_directories(parent, ec);

  std::string error;
  const bool plainly_damaged = plainly_not_a_database(path_);
  OpenResult result = plainly_damaged ? OpenResult::corrupt : open_file(error);
  if (result == OpenResult::corrupt) {
    // Closing would fold the log into the damaged file; it goes aside as it is instead.
    if (db_) sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    close_file();
    std::string aside;
    if (!move_aside(aside)) {
      fall_back_to_memory("the unreadable database " + path_ + " could not be moved aside");
      return;
    }
    result = open_file(error);
    if (result == OpenResult::ok && !plainly_damaged) salvage_from(aside);
  }
  if (result != OpenResult::ok) {
    close_file();
    fall_back_to_memory("cannot open " + path_ + " (" + error + ")");
    return;
  }
  if (options_.background_writes) start_writer();
}

SqlitePrefStore::~SqlitePrefStore() {
  stop_writer();
  if (db_ && has_unsaved_writes() && !write_pending())
    Log::error("preferences: " + std::to_string(pending_.size()) + " value(s) could not be written to " + path_ +
               " and are lost");
  poll();
  close_file();
}

SqlitePrefStore::OpenResult SqlitePrefStore::open_file(std::string& error) {
  int rc = sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  auto fail = [&](int code) {
    error = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
    return is_corruption(code) ? OpenResult::corrupt : OpenResult::failed;
  };
  if (rc != SQLITE_OK) return fail(rc);
  sqlite3_extended_result_codes(db_, 1);
  // Another copy of the game or a backup tool may hold the file for a moment.
  sqlite3_busy_timeout(db_, options_.busy_timeout_ms);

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
      {&all_, "SELECT key, value FROM prefs ORDER BY key"},
  };
  for (auto& s : statements) {
    rc = sqlite3_prepare_v3(db_, s.sql, -1, SQLITE_PREPARE_PERSISTENT, s.stmt, nullptr);
    if (rc != SQLITE_OK) return fail(rc);
  }
  if (!prepare_writer(db_, main_writer_)) return fail(sqlite3_errcode(db_));
  return OpenResult::ok;
}

bool SqlitePrefStore::prepare_writer(sqlite3* db, Writer& w) {
  w.db = db;
  struct { sqlite3_stmt** stmt; const char* sql; } statements[] = {
      {&w.upsert, "INSERT OR REPLACE INTO prefs (key, value) VALUES (?1, ?2)"},
      {&w.erase, "DELETE FROM prefs WHERE key = ?1"},
      {&w.erase_all, "DELETE FROM prefs"},
      // IMMEDIATE takes the write lock at once, so a busy file fails before anything is written.
      {&w.begin, "BEGIN IMMEDIATE"},
      {&w.commit, "COMMIT"},
      {&w.rollback, "ROLLBACK"},
  };
  for (auto& s : statements)
    if (sqlite3_prepare_v3(db, s.sql, -1, SQLITE_PREPARE_PERSISTENT, s.stmt, nullptr) != SQLITE_OK) return false;
  return true;
}

void SqlitePrefStore::finalize_writer(Writer& w) {
  for (sqlite3_stmt** stmt : {&w.upsert, &w.erase, &w.erase_all, &w.begin, &w.commit, &w.rollback}) {
    sqlite3_finalize(*stmt);
    *stmt = nullptr;
  }
}

void SqlitePrefStore::close_file() {
  for (sqlite3_stmt** stmt : {&select_, &all_}) {
    sqlite3_finalize(*stmt);
    *stmt = nullptr;
  }
  finalize_writer(main_writer_);
  if (db_) sqlite3_close(db_);
  db_ = nullptr;
  main_writer_.db = nullptr;
}

bool SqlitePrefStore::move_aside(std::string& aside) {
  const std::string base = path_ + ".corrupt-" + std::to_string(static_cast<long long>(std::time(nullptr)));
  // Two failures within one second must not overwrite the first copy.
  aside = base;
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

// A file cut short still claims its full size in its header (or ends inside a page), and SQLite
// reads the missing bytes as zeros: a value running onto them would come back damaged without an
// error. A copy of the whole pages whose header claims just those makes every reference past the
// end an error instead.
// Empty when the file is whole (or has a log, which decides its size itself).
std::string copy_with_true_size(const std::string& path) {
  std::error_code ec;
  const auto log_size = fs::file_size(path + "-wal", ec);
  if (!ec && log_size > 0) return {};
  std::ifstream in(path, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (bytes.size() < 100) return {};
  auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
  std::size_t page_size = (byte(16) << 8) | byte(17);
  if (page_size == 1) page_size = 65536;
  if (page_size < 512) return {};
  const std::uint32_t claimed = (std::uint32_t(byte(28)) << 24) | (byte(29) << 16) | (byte(30) << 8) | byte(31);
  const std::uint32_t present = static_cast<std::uint32_t>(bytes.size() / page_size);
  if (present == 0 || (claimed <= present && bytes.size() % page_size == 0)) return {};
  // The size, and the change counter copied to where it marks the size as valid.
  for (int i = 0; i < 4; ++i) {
    bytes[28 + i] = static_cast<char>((present >> (24 - 8 * i)) & 0xff);
    bytes[92 + i] = bytes[24 + i];
  }
  bytes.resize(std::size_t(present) * page_size);
  const std::string copy = path + ".salvage";
  std::ofstream out(copy, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return out ? copy : std::string();
}

void SqlitePrefStore::salvage_from(const std::string& aside) {
  const std::string trimmed = copy_with_true_size(aside);
  const std::string source = trimmed.empty() ? aside : trimmed;
  // Read only, so the copy set aside stays as it was found. A database in WAL mode may need an
  // index file that a read-only connection cannot make; then the main file alone is read.
  sqlite3* old = nullptr;
  auto open_old = [&](const std::string& name, int flags) {
    sqlite3_close(old);
    old = nullptr;
    if (sqlite3_open_v2(name.c_str(), &old, flags, nullptr) != SQLITE_OK) return false;
    // A truncated file fails the check of its schema as a whole; the tables still read.
    sqlite3_exec(old, "PRAGMA writable_schema=ON", nullptr, nullptr, nullptr);
    return sqlite3_exec(old, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) == SQLITE_OK ||
           (sqlite3_errcode(old) & 0xff) == SQLITE_CORRUPT;
  };
  auto remove_trimmed = [&] {
    std::error_code ec;
    if (!trimmed.empty()) fs::remove(trimmed, ec);
  };
  if (!open_old(source, SQLITE_OPEN_READONLY) &&
      !open_old(file_uri(source, "immutable=1"), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI)) {
    Log::error("preferences: nothing could be salvaged from " + aside + " (" +
               (old ? sqlite3_errmsg(old) : "cannot open") + ")");
    sqlite3_close(old);
    remove_trimmed();
    return;
  }
  Salvage found = salvage_rows(old);
  sqlite3_close(old);
  remove_trimmed();

  int copied = 0;
  for (auto& [key, value] : found.rows) {
    // Only what this store would read back is copied; anything else was never the game's.
    if (value.is_int && (value.int_value < INT_MIN || value.int_value > INT_MAX)) continue;
    Pending& p = pending_[key];
    p.version = ++next_version_;
    if (value.is_int) p.value = Value(static_cast<int>(value.int_value));
    else p.value = Value(std::move(value.text));
    ++copied;
  }
  if (copied > 0) write_pending();
  std::string line = "preferences: salvaged " + std::to_string(copied) + " key(s) from " + aside;
  if (found.lost.empty() && found.damaged_stretches == 0 && found.index_read) {
    Log::warn(line + "; every key read");
    return;
  }
  line += "; could not read";
  if (!found.lost.empty()) {
    line += " " + std::to_string(found.lost.size()) + " key(s):";
    constexpr std::size_t kNamed = 20;
    for (std::size_t i = 0; i < found.lost.size() && i < kNamed; ++i)
      line += (i ? ", \"" : " \"") + found.lost[i] + "\"";
    if (found.lost.size() > kNamed) line += ", ...";
  }
  if (!found.index_read) {
    line += found.lost.empty() ? " " : "; and ";
    line += "the key index, so the keys of " + std::to_string(found.damaged_stretches) +
            " damaged stretch(es) of rows are unknown";
  } else if (found.lost.empty()) {
    line += " " + std::to_string(found.damaged_stretches) + " damaged stretch(es) of rows";
  }
  Log::error(line);
}

void SqlitePrefStore::fall_back_to_memory(const std::string& why) {
  close_file();
  Log::error("preferences: " + why + "; keeping preferences in memory for this run, they will not be saved");
}

void SqlitePrefStore::read_value(std::string_view key, std::optional<Value>& out) const {
  long long v = 0;
  std::string text;
  const int type = lookup(key, v, &text);
  if (type < 0) {  // a failed read says nothing to remember
    out.reset();
    return;
  }
  // Only ints this store wrote are ints; anything else in the file reads as absent.
  if (type == SQLITE_INTEGER && v >= INT_MIN && v <= INT_MAX) out = Value(static_cast<int>(v));
  else if (type == SQLITE_TEXT) out = Value(std::move(text));
  else out.reset();
  remember(key, out);
}

int SqlitePrefStore::lookup(std::string_view key, long long& int_value, std::string* string_value) const {
  StmtReset reset{select_};
  if (!bind_text(select_, 1, key)) return 0;  // too large to be a stored key
  int rc = sqlite3_step(select_);
  if (rc == SQLITE_DONE) return 0;
  if (rc != SQLITE_ROW) {
    Log::error(std::string("preferences: read failed: ") + sqlite3_errmsg(db_));
    return -1;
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

// --- values waiting for the file

bool SqlitePrefStore::pending_value(std::string_view key, std::optional<Value>& out) const {
  std::lock_guard lock(mutex_);
  auto it = pending_.find(key);
  if (it != pending_.end()) {
    out = it->second.value;
    return true;
  }
  if (!pending_clear_all_) return false;
  out.reset();
  return true;
}

bool SqlitePrefStore::has_unsaved_writes() const {
  std::lock_guard lock(mutex_);
  return !pending_.empty() || pending_clear_all_;
}

void SqlitePrefStore::put(std::string_view key, std::optional<Value> value) {
  const bool background = writer_.joinable();
  if (background) remember(key, value);
  {
    std::lock_guard lock(mutex_);
    auto it = pending_.find(key);
    if (it == pending_.end()) it = pending_.emplace(std::string(key), Pending{}).first;
    // The old value goes after the lock is let go: freeing a large text takes a moment.
    std::swap(it->second.value, value);
    it->second.version = ++next_version_;
    it->second.too_large = false;
    // Not woken: waking a sleeping thread costs the caller more than the whole save. The writer
    // looks every few milliseconds.
    if (background) kicked_ = true;
  }
  if (!background) write_pending();
}

SqlitePrefStore::Batch SqlitePrefStore::take_batch() const {
  Batch batch;
  batch.clear_all = pending_clear_all_;
  batch.clear_version = clear_version_;
  batch.entries.reserve(pending_.size());
  for (const auto& [key, p] : pending_)
    if (!p.too_large) batch.entries.emplace_back(key, p);
  return batch;
}

// Everything waiting goes in one transaction: all of it reaches the file or none of it.
bool SqlitePrefStore::write_batch(Writer& w, const Batch& batch, std::string& failure,
                                  std::vector<std::string>& too_large) {
  auto step = [&](sqlite3_stmt* stmt) {
    StmtReset reset{stmt};
    int rc = sqlite3_step(stmt);
    if (rc != SQLITE_DONE && failure.empty()) failure = sqlite3_errmsg(w.db);
    return rc == SQLITE_DONE;
  };
  bool ok = step(w.begin);
  if (ok && batch.clear_all) ok = step(w.erase_all);
  for (auto it = batch.entries.begin(); ok && it != batch.entries.end(); ++it) {
    const std::string& key = it->first;
    const std::optional<Value>& value = it->second.value;
    sqlite3_stmt* stmt = value ? w.upsert : w.erase;
    bool bound = bind_text(stmt, 1, key);
    if (bound && value) {
      if (const int* i = std::get_if<int>(&*value)) bound = sqlite3_bind_int(stmt, 2, *i) == SQLITE_OK;
      else bound = bind_text(stmt, 2, std::get<std::string>(*value));
    }
    if (!bound) {
      // Beyond SQLite's size limit: it can never be written, and must not hold back the rest.
      StmtReset reset{stmt};
      too_large.push_back(key);
      continue;
    }
    ok = step(stmt);
  }
  if (ok) ok = step(w.commit);
  if (!ok && !sqlite3_get_autocommit(w.db)) step(w.rollback);
  return ok;
}

void SqlitePrefStore::settle(const Batch& batch, bool ok, const std::string& failure,
                             const std::vector<std::string>& too_large) {
  if (!ok) {
    if (!write_failing_)
      report(true, "preferences: a write to " + path_ + " failed (" + failure + "); " +
                       std::to_string(pending_.size()) + " value(s) kept and tried again with the next write");
    write_failing_ = true;
    return;
  }
  // Only what this batch wrote is forgotten: a value set meanwhile is newer and still waits.
  for (const auto& [key, p] : batch.entries) {
    auto it = pending_.find(key);
    if (it != pending_.end() && it->second.version == p.version) pending_.erase(it);
  }
  for (const std::string& key : too_large) {
    auto it = pending_.find(key);
    if (it != pending_.end()) it->second.too_large = true;
  }
  if (!too_large.empty())
    report(true, "preferences: " + std::to_string(too_large.size()) +
                     " value(s) too large to be saved; kept for this run only");
  if (batch.clear_all && clear_version_ == batch.clear_version) pending_clear_all_ = false;
  if (write_failing_) report(false, "preferences: the writes kept waiting reached " + path_);
  write_failing_ = false;
}

bool SqlitePrefStore::write_pending() {
  std::unique_lock lock(mutex_);
  if (pending_.empty() && !pending_clear_all_) return true;
  Batch batch = take_batch();
  lock.unlock();
  std::string failure;
  std::vector<std::string> too_large;
  const bool ok = write_batch(main_writer_, batch, failure, too_large);
  lock.lock();
  settle(batch, ok, failure, too_large);
  lock.unlock();
  poll();
  return ok && too_large.empty();
}

bool SqlitePrefStore::flush() {
  poll();
  if (!db_) return true;
  if (!writer_.joinable()) return !has_unsaved_writes() || write_pending();
  std::unique_lock lock(mutex_);
  if (pending_.empty() && !pending_clear_all_) return true;
  // A pass already under way may have started before the newest values: wait for the next one.
  const std::uint64_t until = passes_ + (writing_ ? 2 : 1);
  kicked_ = true;
  wake_.notify_one();
  passed_.wait(lock, [&] { return passes_ >= until; });
  const bool done = pending_.empty() && !pending_clear_all_;
  lock.unlock();
  poll();
  return done;
}

void SqlitePrefStore::report(bool error, std::string line) {
  reports_.emplace_back(error, std::move(line));
  has_reports_ = true;
}

void SqlitePrefStore::poll() const {
  if (!has_reports_.load(std::memory_order_acquire)) return;
  std::vector<std::pair<bool, std::string>> lines;
  {
    std::lock_guard lock(mutex_);
    lines.swap(reports_);
    has_reports_ = false;
  }
  for (const auto& [error, line] : lines) {
    if (error) Log::error(line);
    else Log::warn(line);
  }
}

// --- the background writer

// How often the writer looks for values to write: a kill loses at most this much.
constexpr std::chrono::milliseconds kWriterLook{10};

void SqlitePrefStore::start_writer() {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path_.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK ||
      !prepare_writer(db, background_writer_)) {
    Log::warn("preferences: no background writer for " + path_ + " (" + (db ? sqlite3_errmsg(db) : "cannot open") +
              "); writes are made in place");
    finalize_writer(background_writer_);
    sqlite3_close(db);
    background_writer_.db = nullptr;
    return;
  }
  sqlite3_extended_result_codes(db, 1);
  sqlite3_busy_timeout(db, options_.busy_timeout_ms);
  sqlite3_exec(db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
  writer_ = std::thread([this] { writer_loop(); });
}

void SqlitePrefStore::stop_writer() {
  if (!writer_.joinable()) return;
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    kicked_ = true;  // one last pass for what waits
  }
  wake_.notify_one();
  writer_.join();
  finalize_writer(background_writer_);
  sqlite3_close(background_writer_.db);
  background_writer_.db = nullptr;
}

void SqlitePrefStore::writer_loop() {
  std::unique_lock lock(mutex_);
  int idle = 0;
  for (;;) {
    const bool woken = wake_.wait_for(lock, kWriterLook, [&] { return kicked_ || stopping_; });
    // A quarter of a second between looks for another connection's changes.
    if (woken || ++idle * kWriterLook >= std::chrono::milliseconds(250)) {
      idle = 0;
      lock.unlock();
      check_foreign_changes();
      lock.lock();
    }
    if (!woken) continue;
    if (!kicked_) break;
    kicked_ = false;
    if (!pending_.empty() || pending_clear_all_) {
      Batch batch = take_batch();
      writing_ = true;
      lock.unlock();
      std::string failure;
      std::vector<std::string> too_large;
      const bool ok = write_batch(background_writer_, batch, failure, too_large);
      lock.lock();
      writing_ = false;
      settle(batch, ok, failure, too_large);
    }
    ++passes_;
    passed_.notify_all();
    if (stopping_ && !kicked_) break;
  }
}

// Another connection's commit changes the writer's data version (its own commits do not): what
// the main loop keeps from earlier reads may then be out of date.
void SqlitePrefStore::check_foreign_changes() {
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(background_writer_.db, "PRAGMA data_version", -1, &stmt, nullptr) != SQLITE_OK) return;
  if (sqlite3_step(stmt) == SQLITE_ROW) {
    const long long version = sqlite3_column_int64(stmt, 0);
    if (writer_data_version_ >= 0 && version != writer_data_version_) cache_stale_ = true;
    writer_data_version_ = version;
  }
  sqlite3_finalize(stmt);
}

bool SqlitePrefStore::cached_value(std::string_view key, std::optional<Value>& out) const {
  if (!writer_.joinable()) return false;
  if (cache_stale_.exchange(false)) cache_.clear();
  auto it = cache_.find(key);
  if (it == cache_.end()) return false;
  out = it->second;
  return true;
}

void SqlitePrefStore::remember(std::string_view key, std::optional<Value> value) const {
  if (!writer_.joinable()) return;
  auto it = cache_.find(key);
  if (it == cache_.end()) cache_.emplace(std::string(key), std::move(value));
  else it->second = std::move(value);
}

// --- the store's operations

int SqlitePrefStore::get_int(std::string_view key, int def) const {
  poll();
  if (!db_) return memory_.get_int(key, def);
  std::optional<Value> p;
  if (!pending_value(key, p) && !cached_value(key, p)) read_value(key, p);
  const int* i = p ? std::get_if<int>(&*p) : nullptr;
  return i ? *i : def;
}

std::string SqlitePrefStore::get_string(std::string_view key, std::string_view def) const {
  poll();
  if (!db_) return memory_.get_string(key, def);
  std::optional<Value> p;
  if (!pending_value(key, p) && !cached_value(key, p)) read_value(key, p);
  std::string* s = p ? std::get_if<std::string>(&*p) : nullptr;
  return s ? std::move(*s) : std::string(def);
}

bool SqlitePrefStore::has(std::string_view key) const {
  poll();
  if (!db_) return memory_.has(key);
  std::optional<Value> p;
  if (!pending_value(key, p) && !cached_value(key, p)) read_value(key, p);
  return p.has_value();
}

void SqlitePrefStore::set_int(std::string_view key, int value) {
  poll();
  if (!db_) return memory_.set_int(key, value);
  put(key, Value(value));
}

void SqlitePrefStore::set_string(std::string_view key, std::string_view value) {
  poll();
  if (!db_) return memory_.set_string(key, value);
  put(key, Value(std::string(value)));
}

void SqlitePrefStore::delete_key(std::string_view key) {
  poll();
  if (!db_) return memory_.delete_key(key);
  put(key, std::nullopt);
}

void SqlitePrefStore::delete_all() {
  poll();
  if (!db_) return memory_.delete_all();
  cache_.clear();
  {
    std::lock_guard lock(mutex_);
    pending_.clear();
    pending_clear_all_ = true;
    clear_version_ = ++next_version_;
    if (writer_.joinable()) {
      kicked_ = true;
      return;
    }
  }
  write_pending();
}

std::vector<PrefStore::Entry> SqlitePrefStore::entries() const {
  poll();
  if (!db_) return memory_.entries();
  // What waits is taken first: a value the writer puts in the file meanwhile is then read twice,
  // never missed.
  PendingMap pending;
  bool clear_all;
  {
    std::lock_guard lock(mutex_);
    pending = pending_;
    clear_all = pending_clear_all_;
  }
  std::vector<Entry> out;
  if (!clear_all) {
    StmtReset reset{all_};
    int rc;
    while ((rc = sqlite3_step(all_)) == SQLITE_ROW) {
      const char* key = reinterpret_cast<const char*>(sqlite3_column_text(all_, 0));
      Entry e{std::string(key ? key : "", static_cast<size_t>(sqlite3_column_bytes(all_, 0))), false, 0, {}};
      if (pending.count(e.key)) continue;  // its newest value follows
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
  }
  if (pending.empty()) return out;
  for (const auto& [key, p] : pending) {
    if (!p.value) continue;
    if (const int* i = std::get_if<int>(&*p.value)) out.push_back({key, true, *i, {}});
    else out.push_back({key, false, 0, std::get<std::string>(*p.value)});
  }
  std::sort(out.begin(), out.end(), [](const Entry& a, const Entry& b) { return a.key < b.key; });
  return out;
}

}  // namespace platform
