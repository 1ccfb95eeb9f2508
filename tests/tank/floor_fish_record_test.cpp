// The floor fish's saved records: their keys in order, a fish written and made again from its
// text, the hidden flag of aquarium fish, and texts that do not read.
#include <gtest/gtest.h>

#include "floor_fish_fixture.hpp"
#include "foundation/records/xni_purchased_fish_data.hpp"
#include "platform/storage/record.hpp"
#include "tank/fish/four_legged_fish_data_object.hpp"
#include "tank/fish/two_tongs_fish_data_object.hpp"

namespace leveltest {
namespace {

using platform::GameObject;

class FloorFishRecords : public FloorFishScene {};

// The keys of a flat record, in the order they are written.
bool KeysInOrder(const std::string& text, const std::vector<std::string>& keys) {
  // Each search starts just past the previous match, so a key that comes too early is missed. With
  // pos wanted before type, the text {"type":1,"pos":2} matches pos at index 10, finds no type
  // from 11 on and fails. Extra keys in between go unnoticed.
  std::size_t at = 0;
  for (const std::string& k : keys) {
    std::size_t p = text.find("\"" + k + "\":", at);
    if (p == std::string::npos) return false;
    at = p + 1;
  }
  return true;
}

TEST_F(FloorFishRecords, KeysAreWrittenInTheirOrder) {
  // Default-constructed records are enough here, since even fields that were never set must appear
  // as keys.
  EXPECT_TRUE(KeysInOrder(FourLeggedFishDataObject{}.ObtainSaveDataString(),
                          {"isStarveState", "isNeedFood", "timerCounter", "sortingOrder", "pos", "isXNiLevelFish",
                           "xnifishDataString", "eatShiWuCntInXNiLevel", "uniqueIDString"}));
  EXPECT_TRUE(KeysInOrder(TwoTongsFishDataObject{}.ObtainSaveDataString(),
                          {"pos", "timerCountForEat", "timerCountForGenerateGoldenBug", "isStarveState", "isWantShiWu",
                           "uniqueIDString", "isXNiLevelFish", "xnifishDataString"}));
}

TEST_F(FloorFishRecords, HiddenFlagRewritesTheNestedAquariumRecord) {
  XNiPurchasedFishData data;
  data.name = "Walker";
  FourLeggedFishDataObject four;
  four.xnifishDataString = platform::write_record(data);
  TwoTongsFishDataObject two;
  two.xnifishDataString = four.xnifishDataString;
  four.SetXniFishHidden(true);
  two.SetXniFishHidden(true);
  // Checking the name beside the flag shows that the rewrite keeps the other fields; starting
  // again from a blank record would lose it.
  for (const std::string* text : {&four.xnifishDataString, &two.xnifishDataString}) {
    XNiPurchasedFishData back;
    ASSERT_TRUE(platform::read_record(*text, back));
    EXPECT_TRUE(back.isHidden);
    EXPECT_EQ(back.name, "Walker");
  }
  FourLeggedFishDataObject bad;
  bad.xnifishDataString = "not json";
  bad.SetXniFishHidden(true);
  EXPECT_EQ(bad.xnifishDataString, "not json") << "unreadable nested data is left alone";
}

TEST_F(FloorFishRecords, FourLeggedFishComesBackAsItWasSaved) {
  // An aquarium fish (set before it starts, as the aquarium does): its floor line is higher.
  FourLeggedFish& f = *gm().CreateFourLeggedFish(false)->get_component<FourLeggedFish>();
  f.isXNiLevelFish = true;
  seconds(3.5);
  ASSERT_FLOAT_EQ(f.posY, f.availableSwimArea.y_min() + 0.1f);
  // No frame runs between these assignments and GetSaveData, so no tick can alter the values
  // before they are written.
  f.timerCounter = -4;
  f.isNeedFood = true;
  f.isStarveState = true;
  f.xniFishData.name = "Legs";
  f.xniFishData.beFedTime = 4;
  f.eatShiWuCntInXNiLevel = 5;
  const std::string text = f.GetSaveData();
  const float savedX = x(f);

  // Made new from the template, and taken again from the pool: both come back the same.
  for (bool pooled : {false, true}) {
    SCOPED_TRACE(pooled ? "pooled" : "new");
    GameObject* go = gm().CreateFourLeggedFish(false);
    FourLeggedFish& g = *go->get_component<FourLeggedFish>();
    if (pooled) {
      // The frame lets the fish start before it is put away, so the next creation returns a used
      // object. The same address must come back, or this pass would not test reuse.
      frames(1);
      go->set_active(false);
      go = gm().CreateFourLeggedFish(false);
      ASSERT_EQ(go, &g.game_object());
    }
    // The text is read before the next frame runs, so that frame already works from the restored
    // state.
    g.InitFromSavedData(text);
    frames(1);
    // Written again unchanged, but for the little way it has walked since.
    FourLeggedFishDataObject again;
    ASSERT_TRUE(platform::read_record(g.GetSaveData(), again));
    EXPECT_NEAR(again.pos.x, savedX, 0.02f);
    // Only x may differ, and its drift was checked just above. Putting the saved value back lets
    // the whole text be compared exactly, which covers the remaining fields at once.
    again.pos.x = savedX;
    EXPECT_EQ(again.ObtainSaveDataString(), text);
    EXPECT_TRUE(g.isInitFromSavedData);
    EXPECT_FALSE(g.isNeedDropDown);
    EXPECT_FLOAT_EQ(y(g), g.posY);
    EXPECT_EQ(g.spriteRenderer()->sorting_order, f.sortingOrder);
    EXPECT_EQ(g.uniqueIDString, f.uniqueIDString);
    EXPECT_EQ(g.xniFishData.name, "Legs");
    EXPECT_TRUE(g.animator->get_bool("isStarveState"));
    // One tick falls within this time and lowers the counter by one, from the saved -4 to -5.
    seconds(1.5);
    EXPECT_EQ(g.timerCounter, -5) << "and ticks on from the saved counter";
    go->set_active(false);
  }
}

TEST_F(FloorFishRecords, TwoTongsFishComesBackOnTheFloorLineWithBothCounters) {
  TwoTongsFish& f = twoTongs();
  seconds(3.5);
  f.timerCountForEat = 3;
  f.timerCountForGenerateGoldenBug = 7;
  f.isWantShiWu = true;
  // Saved in mid-jump: the record still puts it on the floor.
  f.Jump({x(f), y(f) + 2});
  // Long enough to be off the floor but still in the jump when the record is taken.
  seconds(0.3);
  const std::string text = f.GetSaveData();
  TwoTongsFishDataObject d;
  ASSERT_TRUE(platform::read_record(text, d));
  EXPECT_FLOAT_EQ(d.pos.y, f.posY);
  EXPECT_TRUE(d.xnifishDataString.empty()) << "no aquarium data for a level fish";
  f.game_object().set_active(false);

  TwoTongsFish& g = *gm().MakeTwoTongsFish(false)->get_component<TwoTongsFish>();
  g.InitFromSavedData(text);
  frames(1);
  EXPECT_TRUE(g.isCreateFromSavedData);
  EXPECT_TRUE(g.isReady);
  EXPECT_TRUE(g.isInAvailableSwimArea);
  EXPECT_FLOAT_EQ(y(g), g.posY);
  EXPECT_EQ(g.timerCountForGenerateGoldenBug, 7);
  EXPECT_EQ(g.uniqueIDString, f.uniqueIDString);
  EXPECT_TRUE(g.isWantShiWu);
  // Three ticks pass: the eating counter goes down from 3 to 0 while the golden bug counter goes
  // up from 7 to 10, by which time one bug has been dropped. Both must therefore continue from
  // their saved values.
  seconds(3.5);
  EXPECT_EQ(g.timerCountForEat, 0);
  EXPECT_EQ(g.timerCountForGenerateGoldenBug, 10);
  EXPECT_EQ(listedDrops(JingBiType::GoldenBug), 1);
}

TEST_F(FloorFishRecords, TextsThatDoNotReadLeaveAFreshFish) {
  // The texts are empty, cut short, an array where an object is needed, and an object with values
  // of the wrong type. The last holds one bad key for each fish: timerCounter for the four-legged
  // one, timerCountForEat for the other.
  for (const char* text : {"", "{", "[1,2]", "{\"timerCounter\":\"ten\",\"timerCountForEat\":true}"}) {
    SCOPED_TRACE(text);
    FourLeggedFish& four = *gm().CreateFourLeggedFish(false)->get_component<FourLeggedFish>();
    TwoTongsFish& two = *gm().MakeTwoTongsFish(false)->get_component<TwoTongsFish>();
    four.InitFromSavedData(text);
    two.InitFromSavedData(text);
    // One frame starts both fish but is too short for a tick, so the counters must still hold
    // their start values, and the four-legged fish must have an id although none was read.
    frames(1);
    EXPECT_FALSE(four.isInitFromSavedData);
    EXPECT_FALSE(two.isCreateFromSavedData);
    EXPECT_EQ(four.timerCounter, FourLeggedFish::kStartCounter);
    EXPECT_EQ(two.timerCountForEat, TwoTongsFish::kStartCounter);
    EXPECT_FALSE(four.uniqueIDString.empty());
    // Both leave the tank, so each text is tried with just one active pair from this test.
    four.game_object().set_active(false);
    two.game_object().set_active(false);
  }
}

}  // namespace
}  // namespace leveltest
