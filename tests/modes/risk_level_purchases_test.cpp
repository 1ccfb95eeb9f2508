// Levels of different shapes played through their shop-bar chains as a player does: fish fed
// until they grow, buttons pressed through the real input, the bar's shown buttons and prices
// checked after every step.
#include "adventure_fixture.hpp"

namespace adventuretest {
namespace {

enum class Act {
  GrowMedium,   // a small fish eats until it is medium
  GrowBiggest,  // a medium (or small) fish eats until it is the biggest
  Born,         // a fish mother's young one comes into the tank
  Buy,          // press the named shop button
};

struct Step {
  Act act;
  const char* button;  // for Buy: a name of shop()
  const char* shows;   // shop() afterwards
};

struct ChainCase {
  int level;
  std::vector<Step> steps;
  // At the end: repeated reveals must not have reset a bought cap or the egg's pieces.
  int cap;
  EggLevel egg;
};

platform::Ref<platform::Button> ButtonNamed(LeftVMenuBar& b, const std::string& name) {
  if (name == "fish") return b.btnGMZJFish;
  if (name == "food") return b.btnGMShiWuType;
  if (name == "count") return b.btnGMShiWuCount;
  if (name == "egg") return b.btnUpdateJiDan;
  if (name == "XiaoSRY") return b.btnGMXiaoSRY;
  if (name == "four-legged") return b.btnGMFourLeggedFish;
  return {};
}

class Purchases : public AdventureLevel {
 protected:
  void run(const Step& s) {
    switch (s.act) {
      case Act::GrowMedium: ASSERT_TRUE(feed_until(ZJFishType::Medium, {ZJFishType::Little})); break;
      case Act::GrowBiggest:
        ASSERT_TRUE(feed_until(ZJFishType::biggest, {ZJFishType::Medium, ZJFishType::Little}));
        break;
      case Act::Born:
        lv().CreateZJFish(ZJFishType::Little, {0, 0}, Direction::Left, true, false, 0, 0, {}, 50, 0, false, nullptr);
        break;
      case Act::Buy: {
        const int before = money().GetMoney();
        ASSERT_TRUE(click(ButtonNamed(bar(), s.button))) << s.button << " is not on screen";
        EXPECT_LT(money().GetMoney(), before) << s.button << " was not bought";
        break;
      }
    }
  }
};

TEST_F(Purchases, ChainsOfLevelsOfEveryShape) {
  const ChainCase cases[] = {
      // The first level: growth alone leads to the egg; its pieces are the purchases.
      {1,
       {{Act::GrowMedium, "", "fish$100"},
        {Act::GrowBiggest, "", "fish$100,egg$150"},
        {Act::Buy, "egg", "fish$100,egg$150"}},
       1,
       EggLevel::Level1},
      // The second: the biggest fish brings the food type only; buying it brings the rest.
      {2,
       {{Act::GrowBiggest, "", "fish$100,food$200"},
        {Act::Buy, "food", "fish$100,food$200,count$300,egg$500"},
        {Act::Buy, "count", "fish$100,food$200,count$300,egg$500"},
        {Act::Buy, "egg", "fish$100,food$200,count$300,egg$500"},
        // The best food hides its button; the purchase repeats the reveals.
        {Act::Buy, "food", "fish$100,count$300,egg$500"}},
       2,
       EggLevel::Level1},
      // The four-legged fish leads to the egg and the weapon.
      {8,
       {{Act::GrowBiggest, "", "fish$100,food$200,count$300,potion$250,four-legged$750"},
        {Act::Buy, "four-legged", "fish$100,food$200,count$300,egg$5000,weapon$1000,potion$250,four-legged$750"}},
       1,
       EggLevel::Level0},
      // Fish mothers: their young one grows; the small piranha leads to the egg, weapon and
      // big piranha.
      {20,
       {{Act::Born, "", "mother$200"},
        {Act::GrowBiggest, "", "mother$200,food$200,count$300,XiaoSRY$1000"},
        {Act::Buy, "XiaoSRY", "mother$200,food$200,count$300,egg$99999,weapon$5000,XiaoSRY$1000,BigSRY$10000"},
        {Act::Buy, "egg", "mother$200,food$200,count$300,egg$99999,weapon$5000,XiaoSRY$1000,BigSRY$10000"},
        {Act::Buy, "XiaoSRY", "mother$200,food$200,count$300,egg$99999,weapon$5000,XiaoSRY$1000,BigSRY$10000"}},
       1,
       EggLevel::Level1},
  };
  for (const ChainCase& c : cases) {
    SCOPED_TRACE("RiskLV" + std::to_string(c.level));
    engine.set_prefs(std::make_shared<platform::MemoryPrefStore>());
    load(c.level);
    EXPECT_EQ(shop(), c.level == 20 ? "mother$200" : "fish$100") << "at the start";
    money().SetMoney(200000);
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
      SCOPED_TRACE("step " + std::to_string(i + 1));
      run(c.steps[i]);
      EXPECT_EQ(shop(), c.steps[i].shows);
    }
    EXPECT_EQ(bar().currentMaxShiWuCount, c.cap);
    EXPECT_EQ(bar().theEggLevel, c.egg);
  }
}

}  // namespace
}  // namespace adventuretest
