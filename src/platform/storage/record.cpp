#include "platform/storage/record.hpp"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <exception>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/core/log.hpp"

namespace platform::record_detail {
namespace {
using ordered_json = nlohmann::ordered_json;
using json = nlohmann::json;

// Builds the document in place; the stack holds the open objects and arrays, innermost last.
class JsonWriter final : public RecordWriter {
 public:
  ordered_json root;
  int non_finite = 0;

  void begin_object() override { open_.push_back(&place(ordered_json::object())); }
  void member(std::string_view name) override { key_.assign(name.data(), name.size()); }
  void end_object() override { open_.pop_back(); }
  void begin_array() override { open_.push_back(&place(ordered_json::array())); }
  void end_array() override { open_.pop_back(); }
  void write_int(int v) override { place(v); }
  void write_bool(bool v) override { place(v); }
  void write_double(double v) override { place(finite(v)); }
  void write_string(std::string_view v) override { place(std::string(v)); }

  // The shortest text that reads back as the same float, not the float widened to double
  // (0.1f would otherwise be written 0.10000000149011612).
  void write_float(float v) override {
    if (!std::isfinite(v)) {
      place(finite(v));
      return;
    }
    char buf[32];
    auto written = std::to_chars(buf, buf + sizeof buf, v);
    double d = v;
    std::from_chars(buf, written.ptr, d);
    place(d);
  }

 private:
  double finite(double v) {
    if (std::isfinite(v)) return v;
    ++non_finite;
    return 0.0;
  }

  // Only the innermost container grows, so the pointers to the outer ones stay valid.
  ordered_json& place(ordered_json v) {
    if (open_.empty()) {
      root = std::move(v);
      return root;
    }
    ordered_json& top = *open_.back();
    if (top.is_array()) {
      top.push_back(std::move(v));
      return top.back();
    }
    ordered_json& slot = top[key_];
    slot = std::move(v);
    return slot;
  }

  std::vector<ordered_json*> open_;
  std::string key_;
};

class JsonReader final : public RecordReader {
 public:
  explicit JsonReader(const json& root) { path_.push_back(&root); }

  bool begin_object() override { return cur().is_object(); }
  bool enter_member(std::string_view name) override {
    const json& obj = cur();
    auto it = obj.find(name);
    if (it == obj.end()) return false;
    path_.push_back(&*it);
    return true;
  }
  void end_object() override {}
  bool begin_array(std::size_t& size) override {
    if (!cur().is_array()) return false;
    size = cur().size();
    return true;
  }
  void enter_element(std::size_t index) override { path_.push_back(&cur()[index]); }
  void end_array() override {}
  void leave() override { path_.pop_back(); }

  bool read_int(int& v) override {
    const json& j = cur();
    switch (j.type()) {
      case json::value_t::number_integer: {
        auto n = j.get<std::int64_t>();
        if (n < INT_MIN || n > INT_MAX) return false;
        v = static_cast<int>(n);
        return true;
      }
      case json::value_t::number_unsigned: {
        auto n = j.get<std::uint64_t>();
        if (n > static_cast<std::uint64_t>(INT_MAX)) return false;
        v = static_cast<int>(n);
        return true;
      }
      case json::value_t::number_float: {
        // 200.0 is an int; 1.5 and anything outside int are not.
        double d = j.get<double>();
        if (!(d >= -2147483648.0 && d <= 2147483647.0) || d != std::trunc(d)) return false;
        v = static_cast<int>(d);
        return true;
      }
      default:
        return false;
    }
  }
  bool read_bool(bool& v) override {
    if (!cur().is_boolean()) return false;
    v = cur().get<bool>();
    return true;
  }
  bool read_float(float& v) override {
    double d = 0;
    if (!read_double(d)) return false;
    // A number beyond float range saturates rather than turning into infinity.
    constexpr double max = std::numeric_limits<float>::max();
    v = static_cast<float>(d > max ? max : d < -max ? -max : d);
    return true;
  }
  bool read_double(double& v) override {
    if (!cur().is_number()) return false;
    v = cur().get<double>();
    return true;
  }
  bool read_string(std::string& v) override {
    if (!cur().is_string()) return false;
    v = cur().get_ref<const std::string&>();
    return true;
  }

 private:
  const json& cur() const { return *path_.back(); }
  std::vector<const json*> path_;
};

// "|", "@" and "*" can only occur inside JSON strings, where a \u escape reads back the same.
std::string escape_separators(const std::string& text) {
  std::string out;
  out.reserve(text.size() + 16);
  for (char c : text) {
    switch (c) {
      case '|': out += "\\u007c"; break;
      case '@': out += "\\u0040"; break;
      case '*': out += "\\u002a"; break;
      default: out += c;
    }
  }
  return out;
}
}  // namespace

std::string write_json(const void* record, WriteFn write) {
  try {
    JsonWriter writer;
    write(writer, record);
    if (writer.non_finite > 0)
      Log::warn("record: " + std::to_string(writer.non_finite) + " non-finite number(s) written as 0");
    // Invalid UTF-8 in a string becomes U+FFFD rather than an exception.
    return escape_separators(writer.root.dump(-1, ' ', false, ordered_json::error_handler_t::replace));
  } catch (const std::exception& e) {
    Log::error(std::string("record: cannot write: ") + e.what());
  } catch (...) {
    Log::error("record: cannot write");
  }
  return {};
}

bool read_json(std::string_view text, void* record, ReadFn read) {
  try {
    json doc = json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded()) return false;
    JsonReader reader(doc);
    return read(reader, record);
  } catch (...) {
    return false;
  }
}

}  // namespace platform::record_detail
