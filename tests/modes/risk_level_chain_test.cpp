// Every adventure level's shop-bar chain, caption, type and pet, in the real level scene: the
// white dolphin's reveal-all, the grow-up to the biggest fish, then a real purchase on each
// chain button the level offers.
#include "adventure_fixture.hpp"

#include "level/left_v_menu_bar.hpp"

namespace adventuretest {
namespace {

// One level's expected reveals. Each string is what taken() must return after one step: names
// joined by commas, in the order they were revealed, and empty when the step reveals nothing.
struct ChainRow {
  int level;
  AnimailType pet;
  const char* caption;  // as shown
  // Compared as an exact string, so order matters: level 17 has weapon5000 before egg25000 here,
  // but after it when the purchase of XiaoSRY reveals them.
  const char* all;
  const char* grows;
  // One result for each purchase, in the order the test clicks the buttons.
  const char *afterFood, *afterXiaoSRY, *afterFourLegged, *afterTwoTongs, *afterBigHead;
};

// Five levels to a tank: level 7 is Tank2-2, as 6 / 5 + 1 = 2 and 6 % 5 + 1 = 2. A chain reads
// from left to right: on level 12 the biggest fish reveals two-tongs, buying that reveals
// big-head, and buying that reveals weapon2000 and egg5000.
const ChainRow kRows[] = {
    {1, AnimailType::WoLiu, "Tank1-1", "fish,egg150", "egg150", "", "", "", "", ""},
    {2, AnimailType::ZhengZhuBei, "Tank1-2", "fish,food,count,egg500", "", "count,egg500", "", "", "", ""},
    {3, AnimailType::JianFish, "Tank1-3", "food,count,fish,egg2000,weapon1000,XiaoSRY", "XiaoSRY", "",
     "egg2000,weapon1000", "", "", ""},
    {4, AnimailType::FishMother, "Tank1-4", "food,count,fish,egg3000,weapon1000,XiaoSRY", "XiaoSRY", "",
     "egg3000,weapon1000", "", "", ""},
    {5, AnimailType::SeaHorse, "Tank1-5", "food,count,fish,egg5000,weapon1000,XiaoSRY", "XiaoSRY", "",
     "egg5000,weapon1000", "", "", ""},
    {6, AnimailType::WaterMother, "Tank2-1", "food,count,fish,egg750,potion", "egg750,potion", "", "", "", "", ""},
    {7, AnimailType::FishBone, "Tank2-2", "food,count,fish,four-legged,potion,egg3000,weapon1000",
     "four-legged,potion", "", "", "egg3000,weapon1000", "", ""},
    {8, AnimailType::DaZhaXie, "Tank2-3", "food,count,fish,four-legged,potion,egg5000,weapon1000",
     "four-legged,potion", "", "", "egg5000,weapon1000", "", ""},
    {9, AnimailType::BeautyFish, "Tank2-4", "food,count,fish,four-legged,potion,egg7500,weapon1000",
     "four-legged,potion", "", "", "egg7500,weapon1000", "", ""},
    {10, AnimailType::Whale, "Tank2-5", "food,count,fish,four-legged,potion,egg10000,weapon1000",
     "four-legged,potion", "", "", "egg10000,weapon1000", "", ""},
    {11, AnimailType::Tortoise, "Tank3-1", "food,count,fish,two-tongs,egg1000", "two-tongs", "", "", "", "egg1000",
     ""},
    {12, AnimailType::WindupShark, "Tank3-2", "food,count,fish,big-head,two-tongs,weapon2000,egg5000", "two-tongs",
     "", "", "", "big-head", "weapon2000,egg5000"},
    {13, AnimailType::LampFish, "Tank3-3", "food,count,fish,big-head,two-tongs,weapon2000,egg7500", "two-tongs", "",
     "", "", "big-head", "weapon2000,egg7500"},
    {14, AnimailType::WhiteHaiTun, "Tank3-4", "food,count,fish,big-head,two-tongs,weapon2000,egg10000", "two-tongs",
     "", "", "", "big-head", "weapon2000,egg10000"},
    {15, AnimailType::Conch, "Tank3-5", "food,count,fish,big-head,two-tongs,weapon2000,egg15000", "two-tongs", "",
     "", "", "big-head", "weapon2000,egg15000"},
    {16, AnimailType::BianBianFish, "Tank4-1", "food,count,mother,egg3000", "XiaoSRY", "", "egg3000", "", "", ""},
    {17, AnimailType::FlashFish, "Tank4-2", "food,count,mother,weapon5000,egg25000,BigSRY,XiaoSRY", "XiaoSRY", "",
     "egg25000,weapon5000,BigSRY", "", "", ""},
    {18, AnimailType::RedShark, "Tank4-3", "food,count,mother,weapon5000,egg50000,BigSRY,XiaoSRY", "XiaoSRY", "",
     "egg50000,weapon5000,BigSRY", "", "", ""},
    {19, AnimailType::RelifeFish, "Tank4-4", "food,count,mother,weapon5000,egg75000,BigSRY,XiaoSRY", "XiaoSRY", "",
     "egg75000,weapon5000,BigSRY", "", "", ""},
    {20, AnimailType::BOSS, "Tank4-5", "food,count,mother,weapon5000,egg99999,BigSRY,XiaoSRY", "XiaoSRY", "",
     "egg99999,weapon5000,BigSRY", "", "", ""},
};

// Each row loads its level once and takes all its steps in that one scene, so a step starts from
// the state the previous one left.
TEST_F(AdventureLevel, EveryLevelRevealsItsChainAndNamesItself) {
  for (const ChainRow& row : kRows) {
    SCOPED_TRACE("RiskLV" + std::to_string(row.level));
    load(row.level);
    // Level types count from 0, so level 7 must report 6.
    EXPECT_EQ(static_cast<int>(lv().GetLevelType()), row.level - 1);
    EXPECT_EQ(lv().GetThisLevelFuHuaAnimal(), row.pet);
    auto* caption = engine.find("Canvas/GUI/TxtWhickLevel")->get_component<platform::Text>();
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->text(), row.caption);
    // Drops whatever loading the level revealed, so the next check sees the reveal-all alone.
    reveals.clear();

    lv().DisplayAllRequiredMenuButtons();
    EXPECT_EQ(taken(), row.all);
    // A reveal is recorded even when the button is already showing: level 1 lists egg150 in the
    // reveal-all and again here.
    grow(ZJFishType::biggest);
    EXPECT_EQ(taken(), row.grows);
    // Every button the level offers is shown now; one it does not offer cannot be bought.
    money().SetMoney(100000);
    LeftVMenuBar& b = bar();
    // Only level 2 advances on food, to count and egg500; elsewhere this purchase must reveal
    // nothing.
    click(b.btnGMShiWuType);
    EXPECT_EQ(taken(), row.afterFood);
    click(b.btnGMXiaoSRY);
    EXPECT_EQ(taken(), row.afterXiaoSRY);
    click(b.btnGMFourLeggedFish);
    EXPECT_EQ(taken(), row.afterFourLegged);
    // Bought before big-head to follow the chain of levels 12 to 15; on level 11 two-tongs leads
    // straight to egg1000.
    click(b.btnGMTwoTongsFish);
    EXPECT_EQ(taken(), row.afterTwoTongs);
    click(b.btnGMBigHeadFish);
    EXPECT_EQ(taken(), row.afterBigHead);
  }
}

// Level 7 suits this because its biggest fish reveals two buttons at once. The reveal-all is not
// called here, so growth alone can fill the log.
TEST_F(AdventureLevel, OnlyTheBiggestFishAdvancesTheLevelsOwnChain) {
  load(7);
  reveals.clear();
  grow(ZJFishType::Medium);
  grow(ZJFishType::MediumFishMom);
  // One check covers both smaller sizes, since the log gathers reveals until it is taken.
  EXPECT_EQ(taken(), "");
  grow(ZJFishType::biggest);
  EXPECT_EQ(taken(), "four-legged,potion");
}

}  // namespace
}  // namespace adventuretest
