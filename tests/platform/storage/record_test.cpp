/*
 * Checks that records turn into compact JSON text and back without losing anything. A record type
 * lists its members once in a fields() template, and write_record, read_record and parse_record
 * all work from that list. The early tests compare against hand-written text, the middle ones feed
 * in bad, partial or extreme input, and the last one compares random records with a second writer
 * built on the JSON library. The log sink is shared by the whole process, so the tests that
 * replace it reset it before they end.
 */
#include "platform/storage/record.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/log.hpp"

using platform::parse_record;
using platform::read_record;
using platform::Vec2;
using platform::write_record;

namespace {

// Written as its number, not its name: Kind::B appears in the text as 1.
enum class Kind { A = 0, B = 1 };

// Serves both as a nested object (Example::one) and as a list element (Example::subs), so both
// paths use the same type.
struct Sub {
  int n = 0;
  // A template, because the visitor's type differs between uses. Members are handed over by
  // reference, which lets a reading visitor assign to them.
  template <class V>
  void fields(V& v) {
    v("n", n);
  }
  bool operator==(const Sub&) const = default;
};

// The non-zero defaults of money and speed let a test tell a member that kept its default from one
// that was zeroed.
struct Example {
  int money = 200;
  bool flag = false;
  float speed = 1.5f;
  double big = 0;
  std::string name;
  Vec2 pos;
  Kind kind = Kind::A;
  Sub one;
  std::vector<Sub> subs;
  std::vector<int> ints;
  std::vector<std::string> names;
  // The order of these calls is the order of members in the text. Moving or renaming one changes
  // the saved form and breaks kFilledText and the expected strings below.
  template <class V>
  void fields(V& v) {
    v("money", money);
    v("flag", flag);
    v("speed", speed);
    v("big", big);
    v("name", name);
    v("pos", pos);
    v("kind", kind);
    v("one", one);
    v("subs", subs);
    v("ints", ints);
    v("names", names);
  }
  // Compares member by member, so one EXPECT_EQ on a whole record notices a difference in any
  // field.
  bool operator==(const Example&) const = default;
};

// Sets each member to something other than its default, so a member that is skipped when writing
// or reading shows up in a comparison. Keep that true when adding a member to Example.
Example filled() {
  Example e;
  e.money = -35;
  e.flag = true;
  e.speed = 0.1f;
  e.big = 1234567.125;
  e.name = "Nemo \"JR.\" ∞";
  e.pos = {-2.5f, 3.25f};
  e.kind = Kind::B;
  e.one = {7};
  e.subs = {{1}, {2}};
  e.ints = {3, -4};
  e.names = {"a", "b"};
  return e;
}

// The text of filled(), written by hand; the two must change together. The raw literals join
// without whitespace because the output is compact.
constexpr const char* kFilledText =
    R"({"money":-35,"flag":true,"speed":0.1,"big":1234567.125,"name":"Nemo \"JR.\" ∞",)"
    R"("pos":{"x":-2.5,"y":3.25},"kind":1,"one":{"n":7},"subs":[{"n":1},{"n":2}],"ints":[3,-4],)"
    R"("names":["a","b"]})";

TEST(Record, WritesMembersInFieldOrderAsCompactJson) {
  // Empty strings and lists are still written rather than left out, and whole floating-point
  // values keep a ".0", which sets them apart from integers such as money.
  EXPECT_EQ(write_record(Example{}),
            R"({"money":200,"flag":false,"speed":1.5,"big":0.0,"name":"","pos":{"x":0.0,"y":0.0},)"
            R"("kind":0,"one":{"n":0},"subs":[],"ints":[],"names":[]})");
  EXPECT_EQ(write_record(filled()), kFilledText);
}

TEST(Record, RoundTripsThroughText) {
  std::optional<Example> back = parse_record<Example>(write_record(filled()));
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, filled());

  // Reads the hand-written text as well, since the round trip above would also pass if writer and
  // reader shared the same mistake.
  Example into;
  ASSERT_TRUE(read_record(kFilledText, into));
  EXPECT_EQ(into, filled());
}

// One member only, so the whole text is {"f":...} and the printed number can be compared exactly.
struct OneFloat {
  float f = 0;
  template <class V>
  void fields(V& v) {
    v("f", f);
  }
};

struct OneDouble {
  double d = 0;
  template <class V>
  void fields(V& v) {
    v("d", d);
  }
};

TEST(Record, FloatsUseTheShortestTextThatReadsBack) {
  constexpr float inf = std::numeric_limits<float>::infinity();
  // Most rows hold the shortest digits that still give the same float. 16777217 is 2^24 + 1, which
  // a float cannot hold, so the literal is already 16777216 before it is written. The last three
  // rows are not finite and have no JSON number, so zero stands in for them.
  struct Case {
    float value;
    const char* text;
  } cases[] = {
      {0.1f, "0.1"},
      {1.5f, "1.5"},
      {1e-7f, "1e-07"},
      {3.4e38f, "3.4e+38"},
      {200.f, "200.0"},
      {0.3f, "0.3"},
      {-0.0f, "-0.0"},
      {FLT_MAX, "3.4028235e+38"},
      {FLT_TRUE_MIN, "1e-45"},
      {16777217.f, "16777216.0"},
      {std::numeric_limits<float>::quiet_NaN(), "0.0"},
      {inf, "0.0"},
      {-inf, "0.0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::string text = write_record(OneFloat{c.value});
    EXPECT_EQ(text, std::string(R"({"f":)") + c.text + "}");
    auto back = parse_record<OneFloat>(text);
    ASSERT_TRUE(back);
    float expected = std::isfinite(c.value) ? c.value : 0.f;
    // Compares bits because == treats -0.0 and 0.0 as equal and would miss a lost sign.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(back->f), std::bit_cast<std::uint32_t>(expected));
  }
}

TEST(Record, EveryFiniteFloatAndDoubleReadsBackBitForBit) {
  // A fixed seed makes a failure repeat on the next run. Taking random bits as a float, rather
  // than a random number in a range, reaches tiny, huge and subnormal values alike.
  std::mt19937 rng(20240601);
  for (int i = 0; i < 20000; ++i) {
    float f = std::bit_cast<float>(static_cast<std::uint32_t>(rng()));
    // NaN and infinity are skipped because they are written as 0.0 and cannot come back.
    if (!std::isfinite(f)) continue;
    auto back = parse_record<OneFloat>(write_record(OneFloat{f}));
    ASSERT_TRUE(back);
    ASSERT_EQ(std::bit_cast<std::uint32_t>(back->f), std::bit_cast<std::uint32_t>(f)) << write_record(OneFloat{f});
  }
  // A double needs 64 random bits, and std::mt19937 gives 32 per call.
  std::mt19937_64 rng64(20240601);
  for (int i = 0; i < 5000; ++i) {
    double d = std::bit_cast<double>(static_cast<std::uint64_t>(rng64()));
    if (!std::isfinite(d)) continue;
    auto back = parse_record<OneDouble>(write_record(OneDouble{d}));
    ASSERT_TRUE(back);
    ASSERT_EQ(std::bit_cast<std::uint64_t>(back->d), std::bit_cast<std::uint64_t>(d)) << write_record(OneDouble{d});
  }
}

TEST(Record, NonFiniteNumbersAreWrittenAsZeroWithAWarning) {
  std::vector<std::string> warnings;
  platform::Log::set_enabled(true);
  // The sink gets views, so the text is copied into warnings instead of keeping a view past the
  // call.
  platform::Log::set_sink([&](std::string_view level, std::string_view line) {
    if (level == "warn") warnings.emplace_back(line);
  });
  // Two members are not finite, one of them inside the nested pos, yet a single warning is
  // expected: the warning counts per written record, not per value.
  Example e;
  e.pos = {std::nanf(""), 1.f};
  e.big = -std::numeric_limits<double>::infinity();
  std::string text = write_record(e);
  // The sink refers to the local warnings vector, so it has to be removed before the test returns.
  platform::Log::set_sink({});
  EXPECT_NE(text.find(R"("big":0.0)"), std::string::npos);
  EXPECT_NE(text.find(R"("pos":{"x":0.0,"y":1.0})"), std::string::npos);
  EXPECT_EQ(warnings.size(), 1u);
  EXPECT_TRUE(parse_record<Example>(text));
}

TEST(Record, ListSeparatorsNeverAppearRawInTheText) {
  Example e;
  e.name = "a|b@c*d";
  e.names = {"|", "@@", "*|*", "\\|"};  // a backslash before a separator must stay a backslash
  std::string text = write_record(e);
  EXPECT_EQ(text.find_first_of("|@*"), std::string::npos) << text;
  EXPECT_NE(text.find(R"("a\u007cb\u0040c\u002ad")"), std::string::npos) << text;
  auto back = parse_record<Example>(text);
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, e);

  // What the separators are for: records joined with "|" split back into whole records.
  std::string joined = text + "|" + write_record(filled());
  // Since no record's text holds a raw bar, the first one found must be the joining one; the
  // assertion after it confirms there is no second.
  size_t bar = joined.find('|');
  ASSERT_EQ(joined.find('|', bar + 1), std::string::npos);
  EXPECT_EQ(parse_record<Example>(joined.substr(0, bar)), e);
  EXPECT_EQ(parse_record<Example>(joined.substr(bar + 1)), filled());
}

TEST(Record, InvalidUtf8IsReplacedInsteadOfThrowing) {
  Example e;
  // The byte 0xFF never occurs in UTF-8. Replacing it is one-way: the name read back holds the
  // replacement character, not the original byte.
  e.name = "fish\xff";
  std::string text = write_record(e);
  auto back = parse_record<Example>(text);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->name, "fish\xEF\xBF\xBD");  // U+FFFD
}

TEST(Record, AFailedReadLeavesTheRecordUntouched) {
  // Members after a good one, so a read that stops half-way would show.
  auto member = [](const std::string& m) { return R"({"money":5,"name":"new",)" + m + "}"; };
  std::string truncated = kFilledText;
  // Drops only the final brace, so every member has been seen and is good by the time the error
  // appears.
  truncated.pop_back();
  // Both texts have balanced brackets and are well-formed JSON, but an array stands where an
  // object is needed. The refusal has to come without the 20000 levels exhausting the stack.
  const std::string deep_array = std::string(20000, '[') + std::string(20000, ']');
  const std::string deep_member = R"({"one":)" + std::string(20000, '[') + std::string(20000, ']') + "}";
  // Goes from broken syntax through wrong top-level values to members of the wrong type or range.
  // Cases that name money or name again form a duplicate key, as in
  // {"money":5,"name":"new","money":"200"}, and must still fail. 2147483648 is one above INT_MAX,
  // and 4294967296 is 2^32, which would turn into Kind::A if it were cut to 32 bits.
  const std::vector<std::string> texts = {
      "",
      "   ",
      "{",
      R"({"money":)",
      R"({"money":5,})",
      R"({"money":5} extra)",
      R"({'money':5})",
      "not json",
      truncated,
      std::string(20000, '['),
      deep_array,
      deep_member,
      "[]",
      "null",
      "5",
      R"("text")",
      member(R"("money":"200")"),
      member(R"("money":1.5)"),
      member(R"("money":2147483648)"),
      member(R"("money":-2147483649)"),
      member(R"("money":1e10)"),
      member(R"("money":true)"),
      member(R"("money":null)"),
      member(R"("flag":1)"),
      member(R"("flag":"true")"),
      member(R"("flag":null)"),
      member(R"("speed":"fast")"),
      member(R"("speed":true)"),
      member(R"("speed":[1])"),
      member(R"("big":"0")"),
      member(R"("name":5)"),
      member(R"("name":null)"),
      member(R"("name":["a"])"),
      member(R"("pos":[1,2])"),
      member(R"("pos":5)"),
      member(R"("pos":{"x":"1"})"),
      member(R"("pos":{"x":1,"y":true})"),
      member(R"("kind":1.5)"),
      member(R"("kind":"A")"),
      member(R"("kind":4294967296)"),
      member(R"("one":5)"),
      member(R"("one":[])"),
      member(R"("one":{"n":"1"})"),
      member(R"("one":{"n":2.5})"),
      member(R"("subs":{})"),
      member(R"("subs":null)"),
      member(R"("subs":[5])"),
      member(R"("subs":[{"n":1},{"n":"x"}])"),
      member(R"("ints":5)"),
      member(R"("ints":[1,2.5])"),
      member(R"("ints":[1,"2"])"),
      member(R"("ints":[2147483648])"),
      member(R"("names":"a")"),
      member(R"("names":["a",1])"),
      member(R"("names":[null])"),
  };
  for (const std::string& text : texts) {
    // Some texts run to 40000 characters, so the trace shows only the start.
    SCOPED_TRACE(text.substr(0, 80));
    // Starts from a fresh filled() each time, whose money and name differ from the 5 and "new" in
    // the texts, so a partial write cannot go unnoticed.
    Example out = filled();
    EXPECT_FALSE(read_record(text, out));
    EXPECT_EQ(out, filled());
    EXPECT_FALSE(parse_record<Example>(text));
  }
}

TEST(Record, ReadsEveryNumberThatFitsTheField) {
  // Each text names one member, and the other columns hold Example's defaults. An int accepts 7.0
  // and 1e3 because they are whole. A float out of range stops at the limit, so -1e300 gives
  // -FLT_MAX and not minus infinity. 12345678901234567890 is too big for a signed 64-bit integer
  // but still reads as a double.
  struct Case {
    const char* text;
    int money;
    float speed;
    double big;
    Kind kind;
  } cases[] = {
      {R"({"money":-2147483648})", INT_MIN, 1.5f, 0, Kind::A},
      {R"({"money":2147483647})", INT_MAX, 1.5f, 0, Kind::A},
      {R"({"money":7.0})", 7, 1.5f, 0, Kind::A},
      {R"({"money":1e3})", 1000, 1.5f, 0, Kind::A},
      {R"({"money":-0})", 0, 1.5f, 0, Kind::A},
      {R"({"speed":3})", 200, 3.f, 0, Kind::A},
      {R"({"speed":-1e300})", 200, -FLT_MAX, 0, Kind::A},
      {R"({"big":12345678901234567890})", 200, 1.5f, 12345678901234567890.0, Kind::A},
      {R"({"kind":5})", 200, 1.5f, 0, Kind(5)},  // a number without an enumerator is kept
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    auto e = parse_record<Example>(c.text);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->money, c.money);
    EXPECT_EQ(e->speed, c.speed);
    EXPECT_EQ(e->big, c.big);
    EXPECT_EQ(e->kind, c.kind);
  }
}

TEST(Record, MissingMembersKeepTheirValueAndUnknownOnesAreIgnored) {
  // An empty object is a valid record, unlike the empty text refused above.
  EXPECT_EQ(parse_record<Example>("{}"), Example{});

  Example out = filled();
  // The unknown member holds nested arrays and objects, so skipping it means stepping over a whole
  // subtree and then still finding pos.
  ASSERT_TRUE(read_record(R"({"money":5,"extra":{"deep":[1,{"a":"b"}]},"pos":{"y":2}})", out));
  Example expected = filled();
  expected.money = 5;
  expected.pos.y = 2;  // x kept
  EXPECT_EQ(out, expected);
}

// The defaults 7 and 8 differ from zero and from the values the test puts in the old elements, so
// the source of each number in the result is clear.
struct Item {
  int n = 7;
  int m = 8;
  template <class V>
  void fields(V& v) {
    v("n", n);
    v("m", m);
  }
  bool operator==(const Item&) const = default;
};

struct Holder {
  std::vector<Item> items;
  Item single;
  template <class V>
  void fields(V& v) {
    v("items", items);
    v("single", single);
  }
};

TEST(Record, ArraysReplaceTheirContentAndElementsStartFromDefaults) {
  Holder h;
  h.items = {{1, 1}, {2, 2}, {3, 3}};
  h.single = {5, 6};
  // Three old elements become two. The first reads n as 1 and takes m from the default, 8, not
  // from the old element's 1; the empty object becomes {7, 8}.
  ASSERT_TRUE(read_record(R"({"items":[{"n":1},{}],"single":{"m":3}})", h));
  EXPECT_EQ(h.items, (std::vector<Item>{{1, 8}, {7, 8}}));
  EXPECT_EQ(h.single, (Item{5, 3}));  // a nested object reads over the value it had
}

TEST(Record, ATopLevelVectorOfRecordsIsAnArray) {
  std::vector<Sub> subs = {{1}, {2}};
  EXPECT_EQ(write_record(subs), R"([{"n":1},{"n":2}])");
  EXPECT_EQ(parse_record<std::vector<Sub>>(R"([{"n":3}])"), (std::vector<Sub>{{3}}));
  EXPECT_EQ(parse_record<std::vector<Sub>>("[]"), std::vector<Sub>{});
  // A lone object is not taken as a list of one, and in the next check a single bad element fails
  // the whole list.
  EXPECT_FALSE(parse_record<std::vector<Sub>>(R"({"n":3})"));
  EXPECT_FALSE(parse_record<std::vector<Sub>>(R"([{"n":3},4])"));
}

enum class Small : std::uint8_t { Zero = 0 };

// Covers lists of the element types Example lacks, lists within lists, and a one-byte enum.
// std::vector<bool> matters most here: its elements are proxies that cannot be bound to a bool&,
// so code written for other vectors does not fit it.
struct Wide {
  std::vector<bool> bools;
  std::vector<float> floats;
  std::vector<double> doubles;
  std::vector<Vec2> points;
  std::vector<Kind> kinds;
  std::vector<std::vector<int>> grid;
  Small small = Small::Zero;
  template <class V>
  void fields(V& v) {
    v("bools", bools);
    v("floats", floats);
    v("doubles", doubles);
    v("points", points);
    v("kinds", kinds);
    v("grid", grid);
    v("small", small);
  }
  bool operator==(const Wide&) const = default;
};

TEST(Record, VectorsOfEveryFieldKindRoundTrip) {
  // The inner empty list checks that grid keeps its shape, and Small(255) is the largest number
  // its type holds although no enumerator has it.
  Wide w{{true, false},          {0.1f, -2.f},       {0.1, 1e300},
         {{1.f, 2.f}, {0.5f, -0.25f}}, {Kind::B, Kind::A}, {{1, 2}, {}, {3}},
         Small(255)};
  std::string text = write_record(w);
  EXPECT_EQ(text,
            R"({"bools":[true,false],"floats":[0.1,-2.0],"doubles":[0.1,1e+300],)"
            R"("points":[{"x":1.0,"y":2.0},{"x":0.5,"y":-0.25}],"kinds":[1,0],"grid":[[1,2],[],[3]],"small":255})");
  EXPECT_EQ(parse_record<Wide>(text), w);
  // An enum's number must fit its underlying type.
  EXPECT_FALSE(parse_record<Wide>(R"({"small":256})"));
  // A plain cast would turn 256 into 0 and -1 into 255, and both would look valid.
  EXPECT_FALSE(parse_record<Wide>(R"({"small":-1})"));
}

}  // namespace

// --- the saved form stays byte for byte what stored saves hold

namespace {

// The form every save so far was written in: a document built with the JSON library, printed
// compactly, and the separators escaped over the printed text.
class ReferenceWriter final : public platform::RecordWriter {
 public:
  // An ordered document keeps members in the order they were added; the library's default type
  // would sort them by name and the texts would not match.
  nlohmann::ordered_json root;
  // Keeps a pointer to the object where it now sits in the tree, not to the temporary, so later
  // members land in the final document.
  void begin_object() override { open_.push_back(&place(nlohmann::ordered_json::object())); }
  // Holds the name until its value arrives. A nested object uses it up when it is placed, before
  // its own members overwrite it.
  void member(std::string_view name) override { key_.assign(name); }
  void end_object() override { open_.pop_back(); }
  void begin_array() override { open_.push_back(&place(nlohmann::ordered_json::array())); }
  void end_array() override { open_.pop_back(); }
  void write_int(int v) override { place(v); }
  void write_bool(bool v) override { place(v); }
  // The library would print a non-finite number as null, so zero is put in its place first.
  void write_double(double v) override { place(std::isfinite(v) ? v : 0.0); }
  void write_string(std::string_view v) override { place(std::string(v)); }
  // Goes through the shortest text of the float. Widening 0.1f directly would print
  // 0.10000000149011612, while parsing "0.1" as a double prints 0.1 again.
  void write_float(float v) override {
    if (!std::isfinite(v)) {
      place(0.0);
      return;
    }
    char buf[32];
    auto written = std::to_chars(buf, buf + sizeof buf, v);
    double d = v;
    std::from_chars(buf, written.ptr, d);
    place(d);
  }
  // Prints without whitespace, leaves non-ASCII characters as they are and replaces broken UTF-8
  // instead of throwing.
  std::string text() const {
    std::string dumped = root.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    std::string out;
    for (char c : dumped) {
      if (c == '|') out += "\\u007c";
      else if (c == '@') out += "\\u0040";
      else if (c == '*') out += "\\u002a";
      else out += c;
    }
    return out;
  }

 private:
  // Puts a value into the innermost open container, or makes it the root when none is open, and
  // returns where it is stored. Adding may move the container's earlier children in memory, but
  // those are closed by then, so no pointer in open_ refers to them.
  nlohmann::ordered_json& place(nlohmann::ordered_json v) {
    if (open_.empty()) return root = std::move(v);
    nlohmann::ordered_json& top = *open_.back();
    if (top.is_array()) {
      top.push_back(std::move(v));
      return top.back();
    }
    // Relies on member() having been called for this value; inside an array the key is not used.
    return top[key_] = std::move(v);
  }
  std::vector<nlohmann::ordered_json*> open_;
  std::string key_;
};

// The walk over the members is the platform's own write_value, so this is an independent check of
// how values are printed, not of which members are visited.
template <class T>
std::string reference_text(const T& record) {
  ReferenceWriter w;
  platform::record_detail::write_value(w, record);
  return w.text();
}

}  // namespace

TEST(Record, TheTextIsByteForByteTheFormStoredSavesHold) {
  // The random records contain NaN and infinity, and their warnings would flood the log.
  platform::Log::set_sink([](std::string_view, std::string_view) {});
  std::mt19937 rng(20240611);
  // Gives 0 to n - 1, so n must be above zero; pick(6) below yields at most five pieces.
  auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  // Texts mixing everything a string can hold: separators, quotes, backslashes, control bytes,
  // UTF-8 of every length, broken UTF-8, and the text of other records (nested saves).
  const std::vector<std::string> pieces = {
      "a", "Fish 1", "|", "@", "*", "\"", "\\", "\\u007c", "\n", "\r", "\t", "\b", "\f", std::string(1, '\0'),
      "\x01", "\x1f", "\x7f", "é", "£∞•", "∞™∞", "🐟", "\xff", "\xc3", "\xe2\x82", "\xed\xa0\x80", "\xf4\x90\x80\x80",
      "\xc0\xaf", "{\"x\":1}", "0.1"};
  std::vector<float> floats = {0.f, -0.f, 0.1f, -2.5f, 1e-5f, 1e-7f, 123456.7f, 1e21f, 3.4e38f, -1.17549435e-38f,
                               1e-45f, 7.f, 16777216.f, std::numeric_limits<float>::infinity(),
                               std::numeric_limits<float>::quiet_NaN()};
  std::vector<double> doubles = {0.0, 1234567.125, 1e300, -4.9e-324, 0.30000000000000004, 1e16, 1e15, 123.0};
  auto text = [&] {
    std::string s;
    for (int i = pick(6); i > 0; --i) s += pieces[pick(static_cast<int>(pieces.size()))];
    return s;
  };
  // About one number in three comes from the list of edge cases; the rest are arbitrary bit
  // patterns, NaN included.
  auto number = [&]() -> float {
    if (pick(3) == 0) return floats[pick(static_cast<int>(floats.size()))];
    return std::bit_cast<float>(static_cast<std::uint32_t>(rng()));
  };
  for (int round = 0; round < 2000; ++round) {
    Example e;
    e.money = static_cast<int>(rng());
    e.flag = pick(2);
    e.speed = number();
    e.big = pick(2) ? doubles[pick(static_cast<int>(doubles.size()))]
                    : std::bit_cast<double>((std::uint64_t(rng()) << 32) | rng());
    e.name = text();
    e.pos = {number(), number()};
    e.kind = static_cast<Kind>(pick(2));
    e.one = {static_cast<int>(rng())};
    for (int i = pick(3); i > 0; --i) e.subs.push_back({pick(1000) - 500});
    for (int i = pick(3); i > 0; --i) e.ints.push_back(static_cast<int>(rng()));
    for (int i = pick(3); i > 0; --i) e.names.push_back(text());
    // A record inside a record inside a record, as the level record holds fish holding purchases.
    if (pick(2)) e.name += write_record(e);
    if (pick(4) == 0) e.names.push_back(write_record(e));
    const std::string expected = reference_text(e);
    ASSERT_EQ(write_record(e), expected) << "round " << round;
    // Repeats the comparison with an array at the top level, where elements are placed without a
    // key.
    const std::vector<Example> list = {e, filled()};
    ASSERT_EQ(write_record(list), reference_text(list)) << "round " << round;
  }
  platform::Log::set_sink({});
}
