/*
 * Gathers key and value pairs for a dump, in the order the keys were first added. Each add
 * overload converts its argument to one of the variant's types and hands it to put.
 */
#pragma once
// Named values an object shows in a headless dump; kept free of any JSON library.
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

class DumpFields {
 public:
  using Value = std::variant<bool, long long, double, std::string, std::vector<std::string>>;
  void add(std::string_view key, bool v) { put(key, v); }
  void add(std::string_view key, int v) { put(key, static_cast<long long>(v)); }
  void add(std::string_view key, long long v) { put(key, v); }
  void add(std::string_view key, float v) { put(key, static_cast<double>(v)); }
  void add(std::string_view key, double v) { put(key, v); }
  void add(std::string_view key, std::string_view v) { put(key, std::string(v)); }
  // Without this overload a string literal would convert to bool. The pointer must not be null.
  void add(std::string_view key, const char* v) { put(key, std::string(v)); }
  void add(std::string_view key, std::vector<std::string> v) { put(key, std::move(v)); }
  const std::vector<std::pair<std::string, Value>>& items() const { return items_; }
  bool empty() const { return items_.empty(); }

 private:
  // A repeated key replaces the value but keeps its place. The search is linear, which suits a
  // handful of fields.
  void put(std::string_view key, Value v) {
    for (auto& [k, val] : items_)
      if (k == key) {
        val = std::move(v);
        return;
      }
    items_.emplace_back(std::string(key), std::move(v));
  }
  std::vector<std::pair<std::string, Value>> items_;
};

}  // namespace platform
