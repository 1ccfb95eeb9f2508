#include "platform/storage/record.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <exception>
#include <limits>
#include <memory>
#include <string>
#include <vector>
#include <nlohmann/json.hpp>

#include "platform/core/log.hpp"

namespace platform::record_detail {
namespace {
using json = nlohmann::json;

// How each byte is written inside a string: len 0 copies it (flagging the bytes of multi-byte
// characters), otherwise the len bytes of text. Separators get \u escapes, so the game's
// joined lists never meet a raw "|", "@" or "*" at any depth of nesting.
struct Escape {
  std::uint8_t len = 0;
  bool multibyte = false;
  char text[6] = {};
};
constexpr std::array<Escape, 256> kEscapes = [] {
  std::array<Escape, 256> table{};
  constexpr char kHex[] = "0123456789abcdef";
  auto unicode = [&](int c) {
    Escape e;
    e.len = 6;
    const char t[6] = {'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 15]};
    for (int i = 0; i < 6; ++i) e.text[i] = t[i];
    return e;
  };
  auto pair = [](char second) {
    Escape e;
    e.len = 2;
    e.text[0] = '\\';
    e.text[1] = second;
    return e;
  };
  for (int c = 0; c < 0x20; ++c) table[c] = unicode(c);
  for (int c : {'|', '@', '*'}) table[c] = unicode(c);
  table['"'] = pair('"');
  table['\\'] = pair('\\');
  table['\b'] = pair('b');
  table['\t'] = pair('t');
  table['\n'] = pair('n');
  table['\f'] = pair('f');
  table['\r'] = pair('r');
  for (int c = 0x80; c < 0x100; ++c) table[c].multibyte = true;
  return table;
}();

// Writes the JSON text straight into one string, in the form the game's saves have always had:
// compact, members in field order, numbers as nlohmann's dump writes them, and "|", "@" and "*"
// inside strings as \u escapes. Saves read back byte for byte as before, without a document
// tree being built and printed and without a second pass over the text.
class JsonTextWriter final : public RecordWriter {
 public:
  std::string out;
  int non_finite = 0;

  JsonTextWriter() {
    out.reserve(256);
    open_.reserve(8);
  }

  void begin_object() override {
    before_value();
    out += '{';
    open_.push_back({false, true});
  }
  void member(std::string_view name) override {
    Open& o = open_.back();
    if (!o.first) out += ',';
    o.first = false;
    write_escaped(name);
    out += ':';
  }
  void end_object() override {
    out += '}';
    open_.pop_back();
  }
  void begin_array() override {
    before_value();
    out += '[';
    open_.push_back({true, true});
  }
  void end_array() override {
    out += ']';
    open_.pop_back();
  }
  void write_int(int v) override {
    before_value();
    char buf[16];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, r.ptr);
  }
  void write_bool(bool v) override {
    before_value();
    if (v) out.append("true", 4);
    else out.append("false", 5);
  }
  void write_double(double v) override {
    before_value();
    put_double(v);
  }
  // The shortest text that reads back as the same float, not the float widened to double
  // (0.1f would otherwise be written 0.10000000149011612).
  void write_float(float v) override {
    before_value();
    if (!std::isfinite(v)) {
      put_double(v);
      return;
    }
    char buf[32];
    auto written = std::to_chars(buf, buf + sizeof buf, v);
    double d = v;
    std::from_chars(buf, written.ptr, d);
    put_double(d);
  }
  void write_string(std::string_view v) override {
    before_value();
    write_escaped(v);
  }

 private:
  struct Open {
    bool array;
    bool first;
  };

  void before_value() {
    if (open_.empty() || !open_.back().array) return;
    if (!open_.back().first) out += ',';
    open_.back().first = false;
  }

  void put_double(double v) {
    if (!std::isfinite(v)) {
      ++non_finite;
      v = 0.0;
    }
    char buf[64];
    char* end = nlohmann::detail::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, end);
  }

  void write_escaped(std::string_view s) {
    const std::size_t mark = out.size();
    // Written through a pointer into a buffer with room for the worst case, kept between calls
    // so that it is neither zeroed nor allocated per text, then copied once.
    thread_local std::unique_ptr<char[]> buffer;
    thread_local std::size_t room = 0;
    const std::size_t worst = 2 + 6 * s.size();
    if (room < worst) {
      room = std::max(worst, 2 * room);
      buffer.reset(new char[room]);
    }
    char* const start = buffer.get();
    char* dst = start;
    *dst++ = '"';
    bool multibyte = false;
    auto one = [&](unsigned char c) {
      const Escape& e = kEscapes[c];
      if (e.len == 0) {
        *dst++ = static_cast<char>(c);
        multibyte |= e.multibyte;
      } else {
        std::memcpy(dst, e.text, 6);
        dst += e.len;
      }
    };
    // Eight characters at a time while none of them needs an escape (a control character, a
    // quote, a backslash, "|", "@" or "*"); a block with one goes a character at a time.
    constexpr std::uint64_t kOnes = 0x0101010101010101ull, kHighs = 0x8080808080808080ull;
    auto has_zero = [](std::uint64_t x) { return (x - kOnes) & ~x & kHighs; };
    const char* p = s.data();
    const char* const end = p + s.size();
    while (end - p >= 8) {
      std::uint64_t v;
      std::memcpy(&v, p, 8);
      const std::uint64_t special = ((v - kOnes * 0x20) & ~v & kHighs) | has_zero(v ^ (kOnes * '"')) |
                                    has_zero(v ^ (kOnes * '\\')) | has_zero(v ^ (kOnes * '|')) |
                                    has_zero(v ^ (kOnes * '@')) | has_zero(v ^ (kOnes * '*'));
      if (special == 0) {
        multibyte |= (v & kHighs) != 0;
        std::memcpy(dst, p, 8);
        dst += 8;
      } else {
        for (int i = 0; i < 8; ++i) one(static_cast<unsigned char>(p[i]));
      }
      p += 8;
    }
    for (; p != end; ++p) one(static_cast<unsigned char>(*p));
    *dst++ = '"';
    out.append(start, static_cast<std::size_t>(dst - start));
    // Text that is not UTF-8 is written as the JSON library writes it, with U+FFFD for each bad
    // sequence; that path is rare and keeps the saved form what it always was.
    if (multibyte && !valid_utf8(s)) {
      out.resize(mark);
      const std::string dumped = json(std::string(s)).dump(-1, ' ', false, json::error_handler_t::replace);
      for (unsigned char c : dumped) {
        if (c == '|' || c == '@' || c == '*') out.append(kEscapes[c].text, 6);
        else out += static_cast<char>(c);
      }
    }
  }

  // Well-formed UTF-8 as the JSON library checks it: no overlong forms, no surrogates, nothing
  // past U+10FFFF.
  static bool valid_utf8(std::string_view s) {
    std::size_t i = 0;
    const std::size_t n = s.size();
    auto at = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    while (i < n) {
      const unsigned char c = at(i);
      if (c < 0x80) {
        ++i;
        continue;
      }
      std::size_t len;
      unsigned char lo = 0x80, hi = 0xBF;
      if (c >= 0xC2 && c <= 0xDF) {
        len = 2;
      } else if (c >= 0xE0 && c <= 0xEF) {
        len = 3;
        if (c == 0xE0) lo = 0xA0;
        if (c == 0xED) hi = 0x9F;
      } else if (c >= 0xF0 && c <= 0xF4) {
        len = 4;
        if (c == 0xF0) lo = 0x90;
        if (c == 0xF4) hi = 0x8F;
      } else {
        return false;
      }
      if (i + len > n) return false;
      if (at(i + 1) < lo || at(i + 1) > hi) return false;
      for (std::size_t k = 2; k < len; ++k)
        if (at(i + k) < 0x80 || at(i + k) > 0xBF) return false;
      i += len;
    }
    return true;
  }

  std::vector<Open> open_;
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

}  // namespace

std::string write_json(const void* record, WriteFn write) {
  try {
    JsonTextWriter writer;
    write(writer, record);
    if (writer.non_finite > 0)
      Log::warn("record: " + std::to_string(writer.non_finite) + " non-finite number(s) written as 0");
    return std::move(writer.out);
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
