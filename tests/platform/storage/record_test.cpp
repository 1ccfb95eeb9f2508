#include "platform/storage/record.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "platform/core/log.hpp"

using platform::parse_record;
using platform::read_record;
using platform::Vec2;
using platform::write_record;

namespace {

enum class Kind { A = 0, B = 1 };

struct Sub {
  int n = 0;
  template <class V>
  void fields(V& v) {
    v("n", n);
  }
  bool operator==(const Sub&) const = default;
};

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
  bool operator==(const Example&) const = default;
};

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

constexpr const char* kFilledText =
    R"({"money":-35,"flag":true,"speed":0.1,"big":1234567.125,"name":"Nemo \"JR.\" ∞",)"
    R"("pos":{"x":-2.5,"y":3.25},"kind":1,"one":{"n":7},"subs":[{"n":1},{"n":2}],"ints":[3,-4],)"
    R"("names":["a","b"]})";

TEST(Record, WritesMembersInFieldOrderAsCompactJson) {
  EXPECT_EQ(write_record(Example{}),
            R"({"money":200,"flag":false,"speed":1.5,"big":0.0,"name":"","pos":{"x":0.0,"y":0.0},)"
            R"("kind":0,"one":{"n":0},"subs":[],"ints":[],"names":[]})");
  EXPECT_EQ(write_record(filled()), kFilledText);
}

TEST(Record, RoundTripsThroughText) {
  std::optional<Example> back = parse_record<Example>(write_record(filled()));
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, filled());

  Example into;
  ASSERT_TRUE(read_record(kFilledText, into));
  EXPECT_EQ(into, filled());
}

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
    EXPECT_EQ(std::bit_cast<std::uint32_t>(back->f), std::bit_cast<std::uint32_t>(expected));
  }
}

TEST(Record, EveryFiniteFloatAndDoubleReadsBackBitForBit) {
  std::mt19937 rng(20240601);
  for (int i = 0; i < 20000; ++i) {
    float f = std::bit_cast<float>(static_cast<std::uint32_t>(rng()));
    if (!std::isfinite(f)) continue;
    auto back = parse_record<OneFloat>(write_record(OneFloat{f}));
    ASSERT_TRUE(back);
    ASSERT_EQ(std::bit_cast<std::uint32_t>(back->f), std::bit_cast<std::uint32_t>(f)) << write_record(OneFloat{f});
  }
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
  platform::Log::set_sink([&](std::string_view level, std::string_view line) {
    if (level == "warn") warnings.emplace_back(line);
  });
  Example e;
  e.pos = {std::nanf(""), 1.f};
  e.big = -std::numeric_limits<double>::infinity();
  std::string text = write_record(e);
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
  size_t bar = joined.find('|');
  ASSERT_EQ(joined.find('|', bar + 1), std::string::npos);
  EXPECT_EQ(parse_record<Example>(joined.substr(0, bar)), e);
  EXPECT_EQ(parse_record<Example>(joined.substr(bar + 1)), filled());
}

TEST(Record, InvalidUtf8IsReplacedInsteadOfThrowing) {
  Example e;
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
  truncated.pop_back();
  const std::string deep_array = std::string(20000, '[') + std::string(20000, ']');
  const std::string deep_member = R"({"one":)" + std::string(20000, '[') + std::string(20000, ']') + "}";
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
    SCOPED_TRACE(text.substr(0, 80));
    Example out = filled();
    EXPECT_FALSE(read_record(text, out));
    EXPECT_EQ(out, filled());
    EXPECT_FALSE(parse_record<Example>(text));
  }
}

TEST(Record, ReadsEveryNumberThatFitsTheField) {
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
  EXPECT_EQ(parse_record<Example>("{}"), Example{});

  Example out = filled();
  ASSERT_TRUE(read_record(R"({"money":5,"extra":{"deep":[1,{"a":"b"}]},"pos":{"y":2}})", out));
  Example expected = filled();
  expected.money = 5;
  expected.pos.y = 2;  // x kept
  EXPECT_EQ(out, expected);
}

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
  ASSERT_TRUE(read_record(R"({"items":[{"n":1},{}],"single":{"m":3}})", h));
  EXPECT_EQ(h.items, (std::vector<Item>{{1, 8}, {7, 8}}));
  EXPECT_EQ(h.single, (Item{5, 3}));  // a nested object reads over the value it had
}

TEST(Record, ATopLevelVectorOfRecordsIsAnArray) {
  std::vector<Sub> subs = {{1}, {2}};
  EXPECT_EQ(write_record(subs), R"([{"n":1},{"n":2}])");
  EXPECT_EQ(parse_record<std::vector<Sub>>(R"([{"n":3}])"), (std::vector<Sub>{{3}}));
  EXPECT_EQ(parse_record<std::vector<Sub>>("[]"), std::vector<Sub>{});
  EXPECT_FALSE(parse_record<std::vector<Sub>>(R"({"n":3})"));
  EXPECT_FALSE(parse_record<std::vector<Sub>>(R"([{"n":3},4])"));
}

enum class Small : std::uint8_t { Zero = 0 };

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
  EXPECT_FALSE(parse_record<Wide>(R"({"small":-1})"));
}

}  // namespace
