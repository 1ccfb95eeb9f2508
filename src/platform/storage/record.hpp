#pragma once
// Saved records: plain structs that list their fields, written to and read from JSON text.
//
//   struct Sub { int n = 0; template <class V> void fields(V& v) { v("n", n); } };
//
// A field is an int, bool, float, double, std::string, Vec2, an enum (stored as its number), a
// nested record, or a std::vector of any of these. Members are written in field-list order.
// Reading keeps a field's current value when its member is missing and ignores unknown members;
// bad syntax or a value of the wrong type fails the whole read.
#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/math.hpp"

namespace platform {

// The output side of a record: the JSON form lives behind it, in record.cpp.
class RecordWriter {
 public:
  virtual ~RecordWriter() = default;
  virtual void begin_object() = 0;
  virtual void member(std::string_view name) = 0;  // names the next value of the open object
  virtual void end_object() = 0;
  virtual void begin_array() = 0;
  virtual void end_array() = 0;
  virtual void write_int(int v) = 0;
  virtual void write_bool(bool v) = 0;
  virtual void write_float(float v) = 0;
  virtual void write_double(double v) = 0;
  virtual void write_string(std::string_view v) = 0;
};

// The input side: a cursor on one value of the parsed text. Each read returns false, leaving its
// output alone, when the value has the wrong type.
class RecordReader {
 public:
  virtual ~RecordReader() = default;
  virtual bool begin_object() = 0;                        // false unless the value is an object
  virtual bool enter_member(std::string_view name) = 0;  // false when absent; the cursor stays
  virtual void end_object() = 0;
  virtual bool begin_array(std::size_t& size) = 0;       // false unless the value is an array
  virtual void enter_element(std::size_t index) = 0;
  virtual void end_array() = 0;
  virtual void leave() = 0;  // back from a member or element to its container
  virtual bool read_int(int& v) = 0;  // integral numbers within int only
  virtual bool read_bool(bool& v) = 0;
  virtual bool read_float(float& v) = 0;  // any number
  virtual bool read_double(double& v) = 0;
  virtual bool read_string(std::string& v) = 0;
};

namespace record_detail {
struct AnyFieldVisitor {
  template <class F>
  void operator()(std::string_view, F&) {}
};
template <class T>
struct is_vector : std::false_type {};
template <class T, class A>
struct is_vector<std::vector<T, A>> : std::true_type {};
template <class>
inline constexpr bool unsupported = false;
}  // namespace record_detail

template <class T>
concept HasFields = requires(T& t, record_detail::AnyFieldVisitor& v) { t.fields(v); };

namespace record_detail {

template <class T>
void write_value(RecordWriter& w, const T& v);
template <class T>
bool read_value(RecordReader& r, T& v);

struct FieldWriter {
  RecordWriter& w;
  template <class F>
  void operator()(std::string_view name, const F& f) {
    w.member(name);
    write_value(w, f);
  }
};

struct FieldReader {
  RecordReader& r;
  bool ok = true;
  template <class F>
  void operator()(std::string_view name, F& f) {
    if (!ok || !r.enter_member(name)) return;  // a missing member keeps its value
    ok = read_value(r, f);
    r.leave();
  }
};

template <class E>
constexpr bool enum_fits_int() {
  using U = std::underlying_type_t<E>;
  return sizeof(U) < sizeof(int) || (sizeof(U) == sizeof(int) && std::is_signed_v<U>);
}

template <class T>
void write_value(RecordWriter& w, const T& v) {
  if constexpr (std::is_same_v<T, bool>) {
    w.write_bool(v);
  } else if constexpr (std::is_same_v<T, int>) {
    w.write_int(v);
  } else if constexpr (std::is_same_v<T, float>) {
    w.write_float(v);
  } else if constexpr (std::is_same_v<T, double>) {
    w.write_double(v);
  } else if constexpr (std::is_same_v<T, std::string>) {
    w.write_string(v);
  } else if constexpr (std::is_same_v<T, Vec2>) {
    w.begin_object();
    w.member("x");
    w.write_float(v.x);
    w.member("y");
    w.write_float(v.y);
    w.end_object();
  } else if constexpr (std::is_enum_v<T>) {
    static_assert(enum_fits_int<T>(), "an enum in a record must fit in int");
    w.write_int(static_cast<int>(v));
  } else if constexpr (is_vector<T>::value) {
    w.begin_array();
    for (const auto& e : v) write_value(w, static_cast<const typename T::value_type&>(e));
    w.end_array();
  } else if constexpr (HasFields<T>) {
    w.begin_object();
    FieldWriter fw{w};
    // The field list is one template for reading and writing, so it takes a non-const record;
    // the writer only reads through it.
    const_cast<T&>(v).fields(fw);
    w.end_object();
  } else {
    static_assert(unsupported<T>, "this type cannot be a record field");
  }
}

template <class T>
bool read_value(RecordReader& r, T& v) {
  if constexpr (std::is_same_v<T, bool>) {
    return r.read_bool(v);
  } else if constexpr (std::is_same_v<T, int>) {
    return r.read_int(v);
  } else if constexpr (std::is_same_v<T, float>) {
    return r.read_float(v);
  } else if constexpr (std::is_same_v<T, double>) {
    return r.read_double(v);
  } else if constexpr (std::is_same_v<T, std::string>) {
    return r.read_string(v);
  } else if constexpr (std::is_same_v<T, Vec2>) {
    if (!r.begin_object()) return false;
    for (auto [name, out] : {std::pair{"x", &v.x}, std::pair{"y", &v.y}}) {
      if (!r.enter_member(name)) continue;
      bool ok = r.read_float(*out);
      r.leave();
      if (!ok) return false;
    }
    r.end_object();
    return true;
  } else if constexpr (std::is_enum_v<T>) {
    static_assert(enum_fits_int<T>(), "an enum in a record must fit in int");
    using U = std::underlying_type_t<T>;
    int n = 0;
    if (!r.read_int(n)) return false;
    // Numbers without an enumerator are kept: the game's tables have rows for "any other value".
    if (n < static_cast<long long>(std::numeric_limits<U>::min()) ||
        n > static_cast<long long>(std::numeric_limits<U>::max()))
      return false;
    v = static_cast<T>(n);
    return true;
  } else if constexpr (is_vector<T>::value) {
    std::size_t size = 0;
    if (!r.begin_array(size)) return false;
    T items;
    items.reserve(size);
    for (std::size_t i = 0; i < size; ++i) {
      typename T::value_type item{};  // each element starts from its own defaults
      r.enter_element(i);
      bool ok = read_value(r, item);
      r.leave();
      if (!ok) return false;
      items.push_back(std::move(item));
    }
    r.end_array();
    v = std::move(items);
    return true;
  } else if constexpr (HasFields<T>) {
    if (!r.begin_object()) return false;
    FieldReader fr{r};
    v.fields(fr);
    r.end_object();
    return fr.ok;
  } else {
    static_assert(unsupported<T>, "this type cannot be a record field");
    return false;
  }
}

// The JSON side, in record.cpp. Neither throws.
using WriteFn = void (*)(RecordWriter&, const void*);
using ReadFn = bool (*)(RecordReader&, void*);
std::string write_json(const void* record, WriteFn write);
bool read_json(std::string_view text, void* record, ReadFn read);

}  // namespace record_detail

// Compact JSON text of a record (or a std::vector of records). Non-finite numbers are written as
// 0, and "|", "@" and "*" only ever appear escaped, so joined lists of records split safely.
// Returns "" only if the text could not be made at all (logged).
template <class T>
std::string write_record(const T& record) {
  return record_detail::write_json(&record, [](RecordWriter& w, const void* p) {
    record_detail::write_value(w, *static_cast<const T*>(p));
  });
}

// Reads text over out; false on any failure, and out is then untouched.
template <class T>
bool read_record(std::string_view text, T& out) {
  try {
    T copy = out;
    if (!record_detail::read_json(text, &copy, [](RecordReader& r, void* p) {
          return record_detail::read_value(r, *static_cast<T*>(p));
        }))
      return false;
    out = std::move(copy);
    return true;
  } catch (...) {
    return false;
  }
}

// Reads text over a default T.
template <class T>
std::optional<T> parse_record(std::string_view text) {
  try {
    std::optional<T> value{std::in_place};
    if (record_detail::read_json(text, &*value, [](RecordReader& r, void* p) {
          return record_detail::read_value(r, *static_cast<T*>(p));
        }))
      return value;
  } catch (...) {
  }
  return std::nullopt;
}

}  // namespace platform
