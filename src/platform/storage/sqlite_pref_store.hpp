#pragma once
// The preference store kept in an SQLite database file (WAL). Every write is one transaction.
//
// A write that cannot reach the file (the database stays locked past the busy time-out, the
// disk is full) is kept and tried again with the next write, the newest value of each key
// winning; reads see it meanwhile, so the game never notices. Only a folder or file that cannot
// be opened at all makes the store keep its values in memory for the run (persistent() false).
// A damaged file is moved aside and every key that still reads is salvaged into a fresh one.
//
// With background writes the file is written by a thread of the store's own, which looks for new
// values every few milliseconds, so a long write (a large record, a busy disk) never holds up a
// frame. Reads still see every value the moment it is set; each batch of writes is one
// transaction, so a kill loses at most the writes of the last few milliseconds and never leaves a
// value half written; what the writer has to say is logged on the
// calling thread, by poll() (called by every operation and once a frame by the game). Values
// read are then kept in memory too: the file changes only through this store, and a change made
// by anything else is noticed by the writer within a quarter of a second and the copies dropped.
// Every operation belongs to one thread, the main loop's.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <variant>

#include "platform/storage/memory_pref_store.hpp"
#include "platform/storage/pref_store.hpp"

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

class SqlitePrefStore final : public PrefStore {
 public:
  struct Options {
    // How long a write or the opening waits for another connection's lock.
    int busy_timeout_ms = 10000;
    // Writes go to the file on the store's own thread instead of inside the call.
    bool background_writes = false;
  };

  // Opens or creates the database file; never throws for a bad file. A file that is not a
  // readable database is moved aside to "<file>.corrupt-<unix seconds>", a fresh one made and
  // every readable key copied into it; when no file can be used at all the store keeps its
  // values in memory for this run.
  explicit SqlitePrefStore(const std::string& file_path) : SqlitePrefStore(file_path, Options{}) {}
  SqlitePrefStore(const std::string& file_path, Options options);
  // Tries the writes still waiting once more; what still fails is logged.
  ~SqlitePrefStore() override;
  SqlitePrefStore(const SqlitePrefStore&) = delete;
  SqlitePrefStore& operator=(const SqlitePrefStore&) = delete;

  int get_int(std::string_view key, int def = 0) const override;
  void set_int(std::string_view key, int value) override;
  std::string get_string(std::string_view key, std::string_view def = {}) const override;
  void set_string(std::string_view key, std::string_view value) override;
  bool has(std::string_view key) const override;
  void delete_key(std::string_view key) override;
  void delete_all() override;
  std::vector<Entry> entries() const override;

  // False when the file could not be opened and the values live in memory for this run.
  bool persistent() const { return db_ != nullptr; }
  // Values set but not yet in the file (a write failed and waits for the next one, or the
  // background writer has not reached them yet).
  bool has_unsaved_writes() const;
  // Writes what waits now (with background writes: waits for the writer); true when nothing is
  // left waiting.
  bool flush();
  // Logs what the background writer reported since the last call.
  void poll() const;

 private:
  using Value = std::variant<int, std::string>;
  // A key's newest value not yet in the file (none for a deleted key), numbered so that the
  // writer forgets only what it wrote, not a newer value set meanwhile.
  struct Pending {
    std::optional<Value> value;
    std::uint64_t version = 0;
    bool too_large = false;  // beyond SQLite's limits: kept for this run only
  };
  using PendingMap = std::map<std::string, Pending, std::less<>>;
  // What one write takes to the file.
  struct Batch {
    bool clear_all = false;
    std::uint64_t clear_version = 0;
    std::vector<std::pair<std::string, Pending>> entries;
  };
  // A connection's statements for writing.
  struct Writer {
    sqlite3* db = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* erase = nullptr;
    sqlite3_stmt* erase_all = nullptr;
    sqlite3_stmt* begin = nullptr;
    sqlite3_stmt* commit = nullptr;
    sqlite3_stmt* rollback = nullptr;
  };

  enum class OpenResult { ok, corrupt, failed };
  OpenResult open_file(std::string& error);
  bool prepare_writer(sqlite3* db, Writer& w);
  static void finalize_writer(Writer& w);
  void close_file();
  bool move_aside(std::string& aside);
  void salvage_from(const std::string& aside);
  void fall_back_to_memory(const std::string& why);
  // The stored value of a key: its SQLite column type (0 when absent, -1 when the read failed)
  // and the value.
  int lookup(std::string_view key, long long& int_value, std::string* string_value) const;
  // The value of a key in the file; absent for one of a type this store does not write.
  void read_value(std::string_view key, std::optional<Value>& out) const;
  // The newest value of a key not yet in the file; false when the file decides.
  bool pending_value(std::string_view key, std::optional<Value>& out) const;
  void put(std::string_view key, std::optional<Value> value);
  Batch take_batch() const;  // under mutex_
  // Writes a batch in one transaction; too_large gets the keys that can never be written.
  bool write_batch(Writer& w, const Batch& batch, std::string& failure, std::vector<std::string>& too_large);
  // After a batch: forgets what reached the file, reports a failure once. Under mutex_.
  void settle(const Batch& batch, bool ok, const std::string& failure, const std::vector<std::string>& too_large);
  bool write_pending();  // on the calling thread
  void start_writer();
  void stop_writer();
  void writer_loop();
  void report(bool error, std::string line);  // under mutex_
  // With background writes: the value of a key known without reading the file; false when it
  // must be read (and then remember() keeps what was read).
  bool cached_value(std::string_view key, std::optional<Value>& out) const;
  void remember(std::string_view key, std::optional<Value> value) const;
  void check_foreign_changes();  // on the writer's thread

  std::string path_;
  Options options_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* select_ = nullptr;
  sqlite3_stmt* all_ = nullptr;
  Writer main_writer_;        // on db_, for writes on the calling thread
  Writer background_writer_;  // its own connection, used by the writer thread only

  mutable std::mutex mutex_;  // guards everything below
  PendingMap pending_;
  bool pending_clear_all_ = false;  // every key of the file is deleted, then pending_ applies
  std::uint64_t clear_version_ = 0;
  std::uint64_t next_version_ = 0;
  bool write_failing_ = false;  // the last write failed; said once until one succeeds
  mutable std::vector<std::pair<bool, std::string>> reports_;  // (error, line) for poll()
  mutable std::atomic<bool> has_reports_{false};
  std::thread writer_;
  std::condition_variable wake_, passed_;
  bool kicked_ = false, stopping_ = false, writing_ = false;
  std::uint64_t passes_ = 0;
  long long writer_data_version_ = -1;  // the writer's view of changes by other connections

  // What reads found and writes set, with background writes only; the main loop's own.
  mutable std::map<std::string, std::optional<Value>, std::less<>> cache_;
  mutable std::atomic<bool> cache_stale_{false};

  MemoryPrefStore memory_;  // used only while db_ is null
};

}  // namespace platform
