// The purchase record and the special fish: the record's defaults and its round trip with bad
// input, the special fish's hunger tick, its shells by kind, its stages, its saved record.
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <string_view>
#include <utility>

#include "aquarium_fixture.hpp"
#include "foundation/records/xni_t_you_fish_data_object.hpp"
#include "tank/fish/zj_fish.hpp"
#include "tank/pickups/bke.hpp"
#include "tank/pickups/bke_manager.hpp"
#include "tank/pickups/shi_wu.hpp"
#include "virtual_aquarium/xni_t_you_fish.hpp"

namespace xnitest {
namespace {

using K = XNiFishType;
using R = RequiredShiWuType;

TEST(PurchaseRecord, DefaultsAndRoundTripWithBadInput) {
  // The grow base can differ from one record to the next, so the range of 7 to 9 is checked over
  // forty records instead of one.
  for (int i = 0; i < 40; ++i) {
    const XNiPurchasedFishData d = XNiPurchasedFishData::Create();
    EXPECT_EQ(d.clrType, ZJFishColorType::None);
    EXPECT_EQ(d.tshuProperty, FishTShuProperty::None);
    EXPECT_GE(d.xniFishGrowBiggerBaseNeedShiWuCnt, 7);
    EXPECT_LE(d.xniFishGrowBiggerBaseNeedShiWuCnt, 9);
  }
  XNiPurchasedFishData d = XNiPurchasedFishData::Create();
  // The name mixes the characters that JSON must escape, the quote and the backslash, with the
  // three list joiners, so both kinds of escaping have to work on the same string.
  d.name = "a\"b|c@d*e\\f";
  d.fishType = K::PreNameCookie;
  d.price = 20000;
  const std::string text = d.GetSavedDataString();
  // The list joiners never appear bare, so the record survives the "|", "@" and "*" lists.
  EXPECT_EQ(text.find('|'), std::string::npos);
  EXPECT_EQ(text.find('@'), std::string::npos);
  EXPECT_EQ(text.find('*'), std::string::npos);
  // With a start of 0, rfind can match only at the beginning, so this is a "starts with" check. It
  // pins the field order and the saved number of the kind: PreNameCookie is written as 14.
  EXPECT_EQ(text.rfind("{\"fishType\":14,\"name\":", 0), 0u);
  XNiPurchasedFishData back;
  ASSERT_TRUE(XNiPurchasedFishData::Read(text, back));
  EXPECT_EQ(back.name, d.name);
  EXPECT_EQ(back.price, 20000);

  // The target starts as a filled record, so a failed Read that cleared or overwrote the name on
  // its way out would show up below.
  XNiPurchasedFishData untouched = back;
  // The cases are empty text, a cut-off object, an array, two fields of the wrong type and a bare
  // null. Each must make Read return false, not fall back to defaults.
  for (const char* bad : {"", "{", "[1,2]", "{\"name\":7}", "{\"beFedTime\":\"many\"}", "null"}) {
    EXPECT_FALSE(XNiPurchasedFishData::Read(bad, untouched)) << bad;
    EXPECT_EQ(untouched.name, d.name);
  }
  XNiPurchasedFishData partial;
  // An unknown key is skipped and does not fail the read.
  ASSERT_TRUE(XNiPurchasedFishData::Read("{\"name\":\"Kim\",\"unknown\":1}", partial));
  EXPECT_EQ(partial.name, "Kim");
  EXPECT_EQ(partial.clrType, ZJFishColorType::None);  // missing fields keep their defaults
}

class SpecialFish : public Aquarium {
 protected:
  // The base set-up has to run first. After load() each test starts with a level that can create
  // fish.
  void SetUp() override {
    Aquarium::SetUp();
    load();
  }
  // The base is fixed here because growth depends on it: a varying base would make the meal counts
  // in the tests below unpredictable.
  XNiTYouFish& special(K kind, R food, int base = 7) {
    XNiPurchasedFishData rec = Bought(kind, "Ball", food);
    rec.xniFishGrowBiggerBaseNeedShiWuCnt = base;
    platform::GameObject* go = level().CreateXNiTYouFish(kind);
    auto* f = go->get_component<XNiTYouFish>();
    // The record goes in before the frame runs, so the fish's first frame already sees this food
    // and base.
    f->xniFishData = rec;
    frames(1);
    return *f;
  }
  // Growth switches the old fish off and brings in another object for the next stage. The list can
  // therefore hold inactive fish as well as empty references, and both are skipped; nullptr means
  // that no active fish of this kind exists.
  XNiTYouFish* activeStage(K kind) {
    for (auto& ref : level().xniTYouFishList)
      if (ref && ref->active_in_hierarchy())
        if (auto* f = ref->get_component<XNiTYouFish>(); f->type == kind) return f;
    return nullptr;
  }
  // The new pellet is read from the end of the list, so nothing else may be added between the two
  // calls.
  ShiWu& pellet(ShiWuType type) {
    level().CreateShiWu(type, {0, 0}, false);
    return *level().shiwuList.back()->get_component<ShiWu>();
  }
  platform::GameObject& prey(ZJFishType kind) {
    return *level().CreateZJFish(kind, {1, 0}, Direction::Left, false, false, 0, 0, {}, 50, 0, false, nullptr);
  }
};

TEST_F(SpecialFish, WantsFoodOnTheFourteenthTickAfterAMealAndDropsItsShellEveryThirtieth) {
  struct Row { K kind; R food; BKeType shell; };
  // Each row pairs a kind with its food and the shell it drops. None marks the two bone kinds,
  // which drop nothing.
  for (Row r : {Row{K::WiffleBallYu, R::PiSa, BKeType::Gray}, Row{K::SoccerBallYu, R::PiSa, BKeType::Yellow},
                Row{K::BeachBallYu, R::BQL, BKeType::Blue}, Row{K::XiaoBlueAlienFish, R::XiaoSRY, BKeType::Silver},
                Row{K::DaBlueAlienFish, R::DaSRY, BKeType::Bag}, Row{K::GuTouYuanFish, R::LitterZJFish, BKeType::None},
                Row{K::GuTouJianFish, R::LitterZJFish, BKeType::None}}) {
    SCOPED_TRACE(static_cast<int>(r.kind));
    XNiTYouFish& f = special(r.kind, r.food);
    // All the rows share one level and shells from earlier rows may still lie there, so the drop
    // is measured as a difference.
    const std::size_t before = level().bkeManager->bkeList.size();
    if (r.kind == K::WiffleBallYu) {
      f.isWantShiWu = true;
      f.EatTheFood(pellet(ShiWuType::Pisa).game_object());
      // Thirteen ticks bring the counter from 13 down to 0 with the fish still content, and the
      // next tick makes it hungry. That is why hunger is off after 13.02 seconds and on one second
      // later; the 0.02 puts the check just past the tick.
      EXPECT_EQ(f.needShiWuTimeCounter, 13);
      seconds(13.02);
      EXPECT_FALSE(f.isWantShiWu);
      seconds(1);
      EXPECT_TRUE(f.isWantShiWu);
    }
    // A high hunger counter keeps hunger out of the way, so the next second tests only the shell.
    f.needShiWuTimeCounter = 1000;
    f.isWantShiWu = false;
    // At 29 the next tick is the thirtieth, which saves waiting half a minute for each kind.
    f.dropBKeTimeCounter = 29;
    seconds(1);
    const std::size_t after = level().bkeManager->bkeList.size();
    if (r.shell == BKeType::None) {
      EXPECT_EQ(after, before);
    } else {
      ASSERT_EQ(after, before + 1);
      EXPECT_EQ(level().bkeManager->bkeList.back()->get_component<BKe>()->type, r.shell);
    }
    EXPECT_FALSE(f.IsDead());
    // The fish is switched off so that it does not act during the later rows.
    f.game_object().set_active(false);
  }
}

TEST_F(SpecialFish, TheBallFishGrowsThroughItsStagesKeepingItsRecord) {
  XNiTYouFish& f = special(K::WiffleBallYu, R::PiSa, 7);
  // The value 17 is a marker: it must turn up unchanged in the next stage.
  f.dropBKeTimeCounter = 17;
  // With a base of 7 the seventh meal is not yet more than the base (7 > 7 is false), so the fish
  // must still be the first stage after this loop.
  for (int meal = 1; meal <= 7; ++meal) {
    f.isWantShiWu = true;
    f.EatTheFood(pellet(ShiWuType::Pisa).game_object());
  }
  EXPECT_TRUE(f.game_object().active_self());
  f.isWantShiWu = true;
  f.EatTheFood(pellet(ShiWuType::Pisa).game_object());  // meal 8: more than b
  EXPECT_FALSE(f.game_object().active_self());
  // From here on f is the switched-off first stage, and the test goes on with the object that took
  // its place.
  XNiTYouFish* soccer = activeStage(K::SoccerBallYu);
  ASSERT_NE(soccer, nullptr);
  frames(1);
  EXPECT_EQ(soccer->xniFishData.name, "Ball");
  EXPECT_EQ(soccer->xniFishData.fishType, K::SoccerBallYu);
  EXPECT_EQ(soccer->dropBKeTimeCounter, 17);
  EXPECT_FALSE(soccer->isWantShiWu);
  seconds(1);
  EXPECT_TRUE(soccer->isWantShiWu);  // its counter started at 0
  // The meal count travels with the record, so the new stage starts at 8, not 0. Six more meals
  // make 14, which is not more than twice 7, and the stage holds.
  for (int meal = 9; meal <= 14; ++meal) {
    soccer->isWantShiWu = true;
    soccer->EatTheFood(pellet(ShiWuType::Pisa).game_object());
  }
  EXPECT_TRUE(soccer->game_object().active_self());
  soccer->isWantShiWu = true;
  soccer->EatTheFood(pellet(ShiWuType::Pisa).game_object());  // meal 15: more than 2b
  ASSERT_NE(activeStage(K::BeachBallYu), nullptr);
  EXPECT_EQ(activeStage(K::BeachBallYu)->xniFishData.beFedTime, 15);
}

TEST_F(SpecialFish, TheBlueAlienFishGrowsIntoABigPiranhaEaterAndBonesNeverGrow) {
  XNiTYouFish& small = special(K::XiaoBlueAlienFish, R::XiaoSRY, 9);
  // With a base of 9 the tenth meal is the first above it, so the last pass of this loop triggers
  // the growth.
  for (int meal = 1; meal <= 10; ++meal) {
    small.isWantShiWu = true;
    platform::GameObject& p = prey(ZJFishType::XiaoSRY);
    // The frame lets the new prey start up before it is eaten. EatTheFood must then switch it off
    // at once, with no further frame.
    frames(1);
    small.EatTheFood(p);
    EXPECT_FALSE(p.active_self());
  }
  XNiTYouFish* big = activeStage(K::DaBlueAlienFish);
  ASSERT_NE(big, nullptr);
  // Growing also changes the food the fish asks for, from XiaoSRY to DaSRY.
  EXPECT_EQ(big->xniFishData.swType, R::DaSRY);
  level().KeepAllData();
  // The purchase record is stored as a string inside the fish's own record, so its quotes appear
  // escaped in the tank text. DaSRY is saved as 3.
  EXPECT_NE(tank().xniTYouFishesDataStr.find("\\\"swType\\\":3"), std::string::npos);

  XNiTYouFish& bone = special(K::GuTouJianFish, R::LitterZJFish);
  // Forty meals are far beyond both growth steps for a base of 7 (more than 7 and more than 14),
  // so a bone that could grow would have done so.
  for (int meal = 1; meal <= 40; ++meal) {
    bone.isWantShiWu = true;
    platform::GameObject& p = prey(ZJFishType::Little);
    frames(1);
    bone.EatTheFood(p);
  }
  EXPECT_TRUE(bone.game_object().active_self());
  EXPECT_EQ(bone.type, K::GuTouJianFish);
}

TEST_F(SpecialFish, SavedRecordRoundTripsThroughTheTankAndIgnoresBadText) {
  XNiTYouFish& f = special(K::WiffleBallYu, R::BQL);
  f.xniFishData.name = "a\"b|c";
  f.needShiWuTimeCounter = 4;
  f.dropBKeTimeCounter = 12;
  f.transform().set_position({1.5f, -0.5f, 0});
  const std::string text = f.GetSaveData();
  XNiTYouFishDataObject d;
  ASSERT_TRUE(platform::read_record(text, d));
  EXPECT_EQ(text.rfind("{\"type\":9,\"pos\":{", 0), 0u);
  EXPECT_EQ(d.layerOrder, 0);
  EXPECT_TRUE(d.isXNiLevelFish);
  XNiPurchasedFishData inner;
  // The inner record is a string within the outer one and needs its own Read; the awkward name
  // must survive both layers.
  ASSERT_TRUE(XNiPurchasedFishData::Read(d.xnifishDataString, inner));
  EXPECT_EQ(inner.name, "a\"b|c");

  // The id is copied before load() brings the tank back, and f is not used after that.
  const std::string id = f.uniqueIDString;
  level().KeepAllData();
  load();  // the tank comes back
  ASSERT_EQ(level().xniTYouFishList.size(), 1u);
  auto* back = level().xniTYouFishList[0]->get_component<XNiTYouFish>();
  EXPECT_EQ(back->uniqueIDString, id);
  EXPECT_EQ(back->xniFishData.name, "a\"b|c");
  EXPECT_EQ(back->xniFishData.swType, R::BQL);
  // Less than a second has passed since loading, so no tick has moved the restored counter.
  EXPECT_EQ(back->dropBKeTimeCounter, 12);

  // One text cannot be parsed and the other is valid JSON of the wrong shape. Both must leave the
  // living fish as it was.
  back->InitFromSavedData("{not a record");
  back->InitFromSavedData("[3]");
  EXPECT_EQ(back->uniqueIDString, id);
  EXPECT_EQ(back->xniFishData.name, "a\"b|c");
}

// A saved special fish with every number at its limit: its counters tick every second and its
// meals count, so a number restored at the end of int would overflow on the next tick (the
// sanitizer build stops); a position beyond float range would leave it out of sight.
TEST_F(Aquarium, ASpecialFishSavedAtTheLimitsOfItsNumbersPlaysOnInsideTheTank) {
  // The two fish differ only in id and hunger counter, so both ends of int are tried in one load.
  auto at_limits = [](const std::string& id, int hunger) {
    XNiPurchasedFishData inner = Bought(K::SoccerBallYu, "Limit", R::PiSa);
    inner.beFedTime = INT_MAX;
    inner.xniFishGrowBiggerBaseNeedShiWuCnt = INT_MAX;
    XNiTYouFishDataObject d;
    d.type = K::SoccerBallYu;
    d.pos = {12345.5f, -6789.5f};
    d.needShiWuTimeCounter = hunger;
    d.dropBKeTimeCounter = INT_MAX;
    d.layerOrder = INT_MIN;
    d.uniqueIDString = id;
    d.xnifishDataString = inner.GetSavedDataString();
    std::string text = platform::write_record(d);
    // A float field cannot hold 1e39, since float ends near 3.4e38. The record is therefore
    // written with two easily found positions, whose text is then replaced.
    for (auto [marker, value] : {std::pair{"12345.5", "1e39"}, std::pair{"-6789.5", "-1e39"}})
      text.replace(text.find(marker), std::string_view(marker).size(), value);
    return text;
  };
  GameManagerDataObject r;
  r.xniTYouFishesDataStr = at_limits("hungry", INT_MIN) + "@" + at_limits("fed", INT_MAX);
  DataManager::KeepGameManagerData(GameMode::XNi, platform::write_record(r));
  load();
  seconds(2.1);  // two ticks: hunger counts down, the shell counter up
  ASSERT_EQ(level().xniTYouFishList.size(), 2u);
  // Opposite screen corners give the visible world area. The checks use min and max because either
  // corner may have the smaller coordinate.
  const platform::Vec3 a = platform::Camera::main()->screen_to_world_point({0, 0});
  const platform::Vec3 b = platform::Camera::main()->screen_to_world_point({1280, 720});
  for (auto& ref : level().xniTYouFishList) {
    auto* f = ref->get_component<XNiTYouFish>();
    SCOPED_TRACE(f->uniqueIDString);
    const platform::Vec3 p = f->transform().position();
    EXPECT_TRUE(p.x >= std::min(a.x, b.x) && p.x <= std::max(a.x, b.x) && p.y >= std::min(a.y, b.y) &&
                p.y <= std::max(a.y, b.y))
        << p.x << ", " << p.y;
    // The bound is one billion plus the two ticks that have just run.
    EXPECT_LE(std::abs(f->needShiWuTimeCounter), 1'000'000'002);
    EXPECT_LE(f->dropBKeTimeCounter, 1'000'000'002);
    // A meal counts once more at the top and the growth step of twice the base holds there.
    f->isWantShiWu = true;
    // This test uses the plain Aquarium fixture, which lacks the pellet helper above, so the
    // lambda makes the pellet and hands it back.
    ShiWu& food = [&]() -> ShiWu& {
      level().CreateShiWu(ShiWuType::Pisa, {0, 0}, false);
      return *level().shiwuList.back()->get_component<ShiWu>();
    }();
    f->EatTheFood(food.game_object());
    EXPECT_EQ(f->xniFishData.beFedTime, INT_MAX);
  }
}

}  // namespace
}  // namespace xnitest
