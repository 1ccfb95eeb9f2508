#pragma once
// The preference store: a flat table of keys holding either an int or a string. Keys and values
// are opaque bytes (UTF-8 by convention); nothing about them is ever interpreted.
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class PrefStore {
 public:
  virtual ~PrefStore() = default;
  // A key that is absent or holds the other type reads as the default.
  virtual int get_int(std::string_view key, int def = 0) const = 0;
  virtual void set_int(std::string_view key, int value) = 0;
  virtual std::string get_string(std::string_view key, std::string_view def = {}) const = 0;
  virtual void set_string(std::string_view key, std::string_view value) = 0;
  virtual bool has(std::string_view key) const = 0;
  // Deleting an absent key is harmless.
  virtual void delete_key(std::string_view key) = 0;
  virtual void delete_all() = 0;
  // int_value is 0 for a string entry and string_value empty for an int entry.
  struct Entry {
    std::string key;
    bool is_int;
    int int_value;
    std::string string_value;
  };
  // Sorted by key, byte by byte, for the headless dump.
  virtual std::vector<Entry> entries() const = 0;
};

// The user's data folder: $XDG_DATA_HOME/aquarium, else $HOME/.local/share/aquarium, created if
// missing. A failure to create it is logged; the store then falls back to memory.
std::string default_data_dir();

}  // namespace platform
