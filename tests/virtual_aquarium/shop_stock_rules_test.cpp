// The shop's daily stock: the draw lists, price and kind tables, the day's roll, the random fish
// of the last upgrade step and the diets the shop gives the fish it sells.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "foundation/data_manager.hpp"
#include "foundation/records/xni_fish_emporium_data.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/random.hpp"
#include "platform/services/local_date.hpp"
#include "platform/storage/memory_pref_store.hpp"
#include "platform/storage/record.hpp"
#include "virtual_aquarium/xni_fish_emporium_scene.hpp"

namespace {

using C = ZJFishColorType;
using K = XNiFishType;
using P = FishTShuProperty;
using R = RequiredShiWuType;
using D = XNiFishEmporiumData;

// The value that makes Random::range(0, n) answer i.
float Pick(int i, int n) { return (static_cast<float>(i) + 0.5f) / static_cast<float>(n); }

// Gives the stock rules an engine with preferences held in memory, a fixed day and repeatable
// random numbers, without loading a scene. Tests that read or write through DataManager need it;
// the plain table tests do without.
struct ShopStock : ::testing::Test {
  platform::Engine engine;
  std::shared_ptr<platform::MemoryPrefStore> store = std::make_shared<platform::MemoryPrefStore>();
  void SetUp() override {
    engine.set_prefs(store);
    // Queued values are used first and the generator supplies the rest, so the seed keeps draws
    // that a test did not queue the same from run to run.
    platform::Random::seed(3);
    platform::LocalDate::set(platform::CalendarDay{3, 15});
  }
  void TearDown() override {
    // The queue and the fixed day are shared by the whole program and outlive the fixture. Values
    // left over here would be drawn by the next test and shift its results.
    platform::Random::clear_queue();
    platform::LocalDate::set(std::nullopt);
  }
};

TEST(ShopStockTables, DrawListsHoldTheirEntries) {
  std::map<C, int> little;
  for (C c : D::LittleFishColors()) ++little[c];
  EXPECT_EQ(D::LittleFishColors().size(), 16u);
  // Two of the sixteen entries hold this colour, so it comes up one time in eight; a colour listed
  // once comes up one time in sixteen.
  EXPECT_EQ(little[C::ZJColor01], 2);  // twice as likely as any other colour
  EXPECT_EQ(little[C::ZJColor14], 1);
  EXPECT_EQ(little[C::ZJColorCaihong], 1);
  // Uses count and not the index operator, which would add the missing colour to the map with a
  // zero.
  EXPECT_EQ(little.count(C::ZJColorGravvvvo), 0u);

  const std::vector<C>& piranha = D::XiaoSRYColors();
  ASSERT_EQ(piranha.size(), 13u);
  EXPECT_EQ(piranha.front(), C::XiaoSRYColor01);
  // Colours sit one place below their number, so index 11 holds colour 12. The roll test relies on
  // this when it picks index 2 and expects colour 03.
  EXPECT_EQ(piranha[11], C::XiaoSRYColor12);
  EXPECT_EQ(piranha.back(), C::XiaoSRYColorCaihong);

  // The order matters as well as the content, because a draw is an index into this list: index 7
  // is the wiffle-ball fish that later tests pick.
  EXPECT_EQ(D::EPositionFishTypes(), (std::vector<K>{K::FourLegged, K::TwoTongs, K::BigHead, K::LitterZJFishMM, K::DaSRY,
                                                    K::GuTouYuanFish, K::GuTouJianFish, K::WiffleBallYu,
                                                    K::XiaoBlueAlienFish}));
  EXPECT_EQ(D::FPositionTShuProperties().size(), 10u);
  EXPECT_EQ(D::FPositionFishTypesOf(P::Speedy), D::FPositionFishTypesOf(P::Musical));
  EXPECT_EQ(D::FPositionFishTypesOf(P::MeatLike), (std::vector<K>{K::BigHead, K::LitterZJFish, K::XiaoSRY, K::LitterZJFishMM}));
  EXPECT_EQ(D::FPositionFishTypesOf(P::SwimBackward).size(), 5u);
  EXPECT_EQ(D::FPositionFishTypesOf(P::ExoticFood).size(), 6u);
}

TEST(ShopStockTables, PricesKindsAndColours) {
  struct E { K kind; int price; };
  // The table also asks for kinds that slot E's draw list does not hold, such as LitterZJFish, so
  // the price function has to answer for those too.
  for (E e : {E{K::TwoTongs, 2500}, E{K::FourLegged, 2500}, E{K::BigHead, 3500}, E{K::LitterZJFishMM, 5000},
              E{K::DaSRY, 10000}, E{K::GuTouYuanFish, 10000}, E{K::GuTouJianFish, 10000}, E{K::WiffleBallYu, 20000},
              E{K::BeachBallYu, 20000}, E{K::XiaoBlueAlienFish, 15000}, E{K::DaBlueAlienFish, 15000},
              E{K::LitterZJFish, 5000}, E{K::PreNameCookie, 5000}})
    EXPECT_EQ(D::GetEPositionPriceByFishType(e.kind), e.price) << static_cast<int>(e.kind);

  struct F { P property; K kind; C colour; int price; };
  // For a named fish the property decides the kind, the kind decides the colour, and the property
  // sets the price. The property and the kind are separate enums whose spellings differ slightly,
  // so copy the names with care.
  for (F f : {F{P::PreNamePeeellarV, K::PreNamePelllarV, C::XiaoSRYColorPellarCaihong, 50000},
              F{P::PreNameMoooorvant, K::PreNameMooorvant, C::XiaoSRYColorMorvant, 50000},
              F{P::PreNameTeeessaaly, K::PreNameTessaaly, C::BigSRYColorTessaalyy, 50000},
              F{P::PreNameGraaavo, K::PreNameGraaavo, C::ZJColorGravvvvo, 50000},
              F{P::PreNameHoollin, K::PreNameHollinn, C::ZJColorHollllin, 50000}}) {
    EXPECT_EQ(D::GetFPositionFishType(f.property), f.kind);
    EXPECT_EQ(D::GetFPositionFishColorType(f.kind), f.colour);
    EXPECT_EQ(D::GetFPositionPriceByTShuType(f.property), f.price);
  }
  for (auto [p, price] : {std::pair{P::Musical, 30000}, std::pair{P::Speedy, 30000}, std::pair{P::MeatLike, 30000},
                          std::pair{P::SwimBackward, 25000}, std::pair{P::ExoticFood, 25000}})
    EXPECT_EQ(D::GetFPositionPriceByTShuType(p), price);
  // A kind without a colour of its own gives None, not an arbitrary colour.
  EXPECT_EQ(D::GetFPositionFishColorType(K::BigHead), C::None);
  EXPECT_EQ(D::GetCPositionPriceByColor(C::ZJColorCaihong), 2500);
  EXPECT_EQ(D::GetCPositionPriceByColor(C::ZJColor03), 500);
  EXPECT_EQ(D::GetDPositionPriceByColor(C::XiaoSRYColorCaihong), 5000);
  EXPECT_EQ(D::GetDPositionPriceByColor(C::XiaoSRYColor05), 1000);
}

TEST(ShopStockTables, DietsByKindAndProperty) {
  for (auto [kind, diet] : {std::pair{K::XiaoSRY, R::LitterZJFish}, std::pair{K::TwoTongs, R::LitterZJFish},
                            std::pair{K::GuTouJianFish, R::LitterZJFish}, std::pair{K::PreNameMooorvant, R::LitterZJFish},
                            std::pair{K::DaSRY, R::XiaoSRY}, std::pair{K::XiaoBlueAlienFish, R::XiaoSRY},
                            std::pair{K::PreNameTessaaly, R::XiaoSRY}, std::pair{K::PreNameGraaavo, R::DaSRY},
                            std::pair{K::FourLegged, R::XingXing}, std::pair{K::BigHead, R::JingGuizi},
                            std::pair{K::PreNamePelllarV, R::PiSa}, std::pair{K::LitterZJFish, R::NormalFishShiWu},
                            std::pair{K::LitterZJFishMM, R::NormalFishShiWu}, std::pair{K::PreNameCookie, R::NormalFishShiWu},
                            std::pair{K::PreNameHollinn, R::NormalFishShiWu}})
    EXPECT_EQ(XNiFishEmporiumScene::GetStandardEatShiWu(kind), diet) << static_cast<int>(kind);

  struct Drawn { P property; K kind; int pick, of; R diet; };
  // pick is the index drawn and of is the number of choices. The wiffle-ball fish draws among
  // three foods even without a property. ExoticFood draws among four, where indexes 2 and 3 both
  // give JTui, making it twice as likely as either of the others.
  for (Drawn d : {Drawn{P::None, K::WiffleBallYu, 0, 3, R::PiSa}, Drawn{P::None, K::WiffleBallYu, 1, 3, R::BQL},
                  Drawn{P::None, K::WiffleBallYu, 2, 3, R::JTui}, Drawn{P::ExoticFood, K::BigHead, 0, 4, R::BQL},
                  Drawn{P::ExoticFood, K::BigHead, 1, 4, R::PiSa}, Drawn{P::ExoticFood, K::BigHead, 2, 4, R::JTui},
                  Drawn{P::ExoticFood, K::BigHead, 3, 4, R::JTui}, Drawn{P::MeatLike, K::BigHead, 1, 2, R::DaSRY},
                  Drawn{P::MeatLike, K::LitterZJFish, 0, 2, R::XiaoSRY}}) {
    // Pick aims at the middle of a choice, away from rounding at its edges: Pick(1, 4) is 0.375,
    // and four times that is 1.5, which falls to index 1.
    platform::Random::queue_values({Pick(d.pick, d.of)});
    EXPECT_EQ(XNiFishEmporiumScene::GetFPositionRequiredShiWuTypeByTShuPorperty(d.property, d.kind), d.diet);
    // These are plain tests without the fixture, so the queue is emptied by hand; a case that drew
    // nothing would otherwise hand its value to the next.
    platform::Random::clear_queue();
  }
  // A meat-loving small piranha always hunts big piranhas; other properties keep the kind's diet.
  platform::Random::queue_values({Pick(0, 2)});
  // The queued value would give XiaoSRY to the kinds that draw, so getting DaSRY shows that this
  // kind's answer does not depend on the draw.
  EXPECT_EQ(XNiFishEmporiumScene::GetFPositionRequiredShiWuTypeByTShuPorperty(P::MeatLike, K::XiaoSRY), R::DaSRY);
  platform::Random::clear_queue();
  EXPECT_EQ(XNiFishEmporiumScene::GetFPositionRequiredShiWuTypeByTShuPorperty(P::Musical, K::DaSRY), R::XiaoSRY);
}

TEST_F(ShopStock, FirstReadRollsAndStoresTheRecord) {
  // C rainbow (index 15 of 16), D colour 3 of 13, E the wiffle-ball fish, F a pre-named property.
  platform::Random::queue_values({Pick(15, 16), Pick(2, 13), Pick(7, 9), Pick(9, 10)});
  // The values are used in the order C, D, E, F. The last one picks a pre-named property, whose
  // kind and colour are fixed, so no further draw is needed for it.
  const D d = DataManager::ObtainXNiFishEmporiumData();
  EXPECT_EQ(d.dateString, "03/15");
  EXPECT_EQ(d.day, 15);
  EXPECT_EQ(d.aPositionPrice, 25);
  EXPECT_EQ(d.bPositionPrice, 100);
  EXPECT_EQ(d.cPositionFishClrType, C::ZJColorCaihong);
  EXPECT_EQ(d.cPositionPrice, 2500);
  EXPECT_EQ(d.dPositionFishClrType, C::XiaoSRYColor03);
  EXPECT_EQ(d.dPositionPrice, 1000);
  EXPECT_EQ(d.ePositionFishType, K::WiffleBallYu);
  EXPECT_EQ(d.ePositionPrice, 20000);
  EXPECT_EQ(d.fPositionTShuProperty, P::PreNamePeeellarV);
  EXPECT_EQ(d.fPositionFishType, K::PreNamePelllarV);
  EXPECT_EQ(d.fPositionClrType, C::XiaoSRYColorPellarCaihong);
  EXPECT_EQ(d.fPositionPrice, 50000);
  EXPECT_EQ(d.updatePosWPType, UpdatePositionWPType::PPQ);
  EXPECT_EQ(d.updatePositionPrice, 20000);
  // A random fish exists only once the upgrade row has reached its last step, so a fresh record
  // leaves its text empty.
  EXPECT_EQ(d.updatePosRandomFishInfoString, "");
  // The first read also saves what it rolled. Otherwise the next read would roll again and the
  // stock could change within the day.
  EXPECT_EQ(store->get_string("XNiFishEmporiumData"), platform::write_record(d));
}

TEST_F(ShopStock, ANewDayRollsTheFishSlotsAndKeepsTheUpgradeStep) {
  D d = DataManager::ObtainXNiFishEmporiumData();
  d.isAPositionSold = d.isCPositionSold = d.isFPositionSold = true;
  d.aPositionPrice = 25;
  d.updatePosWPType = UpdatePositionWPType::LargeShiWu;
  platform::LocalDate::set(platform::CalendarDay{3, 16});
  // Init changes the record in hand and takes the new day from the clock. The fish slots are drawn
  // again and unsold, while the upgrade step is progress the player has paid for and stays.
  d.Init(false);
  EXPECT_EQ(d.dateString, "03/16");
  EXPECT_FALSE(d.isAPositionSold || d.isBPositionSold || d.isCPositionSold || d.isDPositionSold ||
               d.isEPositionSold || d.isFPositionSold);
  EXPECT_EQ(d.updatePosWPType, UpdatePositionWPType::LargeShiWu);
  EXPECT_EQ(d.updatePositionPrice, 20000);

  // At the last step every day brings a new random fish, for sale again, at its own price.
  d.updatePosWPType = UpdatePositionWPType::RandomFish;
  d.isUpdatePositionRandomFishSold = true;
  // Draws: C, D, E, F as before, then the random fish from source E: a wiffle-ball fish.
  platform::Random::queue_values({Pick(0, 16), Pick(0, 13), Pick(0, 9), Pick(0, 10), Pick(0, 7), Pick(4, 6), Pick(7, 9)});
  // The date is still the 16th, yet the slots roll again: Init itself does not ask whether the day
  // has changed.
  d.Init(false);
  EXPECT_FALSE(d.isUpdatePositionRandomFishSold);
  const RandomFishInfo info = d.ObtainUpdatePositionRandomFishInfo();
  EXPECT_EQ(info.fromType, RandomFishComeFromType::E);
  EXPECT_EQ(info.fishType, K::WiffleBallYu);
  EXPECT_EQ(info.price, 20000);
  // At this step the row's price follows the fish that was drawn and is no longer the fixed price
  // of an upgrade.
  EXPECT_EQ(d.updatePositionPrice, 20000);
  EXPECT_EQ(info.fishClrType, C::None);

  // A damaged step beyond the last is the last.
  d.updatePosWPType = static_cast<UpdatePositionWPType>(9);
  d.Init(false);
  EXPECT_EQ(d.updatePosWPType, UpdatePositionWPType::RandomFish);
}

TEST_F(ShopStock, RandomFishBySource) {
  struct Row { std::vector<float> draws; K kind; C colour; P property; int price; };
  // The first draw chooses the source, index 0 to 5 for slots A to F, and the rest are what that
  // slot needs. A and B need none, C and D a colour, and F a property and, unless it is pre-named,
  // a kind. In the last row index 4 of 10 gives SwimBackward and index 0 of its five kinds gives
  // BigHead. Source E is covered by the test above.
  const std::vector<Row> rows{
      {{Pick(0, 6)}, K::LitterZJFish, C::None, P::None, 25},
      {{Pick(1, 6)}, K::XiaoSRY, C::None, P::None, 100},
      {{Pick(2, 6), Pick(15, 16)}, K::LitterZJFish, C::ZJColorCaihong, P::None, 2500},
      {{Pick(3, 6), Pick(4, 13)}, K::XiaoSRY, C::XiaoSRYColor05, P::None, 1000},
      {{Pick(5, 6), Pick(8, 10)}, K::PreNameHollinn, C::ZJColorHollllin, P::PreNameHoollin, 50000},
      {{Pick(5, 6), Pick(4, 10), Pick(0, 5)}, K::BigHead, C::None, P::SwimBackward, 25000},
  };
  for (const Row& row : rows) {
    D d;
    for (float v : row.draws) platform::Random::queue_values({v});
    const std::string text = d.InitRandomFishForUpdatePosition();
    platform::Random::clear_queue();
    RandomFishInfo info;
    // The fish is handed back as text, so it is read again before its fields are compared. The
    // price is kept twice, in this text and in the row's own field, and the two must agree.
    ASSERT_TRUE(platform::read_record(text, info));
    EXPECT_EQ(info.fishType, row.kind);
    EXPECT_EQ(info.fishClrType, row.colour);
    EXPECT_EQ(info.tshuProperty, row.property);
    EXPECT_EQ(info.price, row.price);
    EXPECT_EQ(d.updatePositionPrice, row.price);
    EXPECT_FALSE(info.isSold);
  }
}

TEST_F(ShopStock, HiddenOrnamentFlagsFollowTheSettingsAndABadRecordRollsAnew) {
  XNiLevelSettingData settings;
  // The settings store what is shown and the shop record stores what is hidden, so false here
  // becomes true there. The other ornament keeps its default and stays visible.
  settings.enableDisplayAlienCSM = false;
  DataManager::KeepXNiLevelSettingData(settings);
  D d = DataManager::ObtainXNiFishEmporiumData();
  EXPECT_TRUE(d.isAlienCSMHidden);
  EXPECT_FALSE(d.isPPQHidden);

  // The step is a word where a number is expected, so the record can't be read. It is replaced as
  // a whole by a fresh roll with the first step and today's date.
  store->set_string("XNiFishEmporiumData", "{\"updatePosWPType\":\"two\"}");
  d = DataManager::ObtainXNiFishEmporiumData();
  EXPECT_EQ(d.updatePosWPType, UpdatePositionWPType::PPQ);
  EXPECT_EQ(d.dateString, "03/15");
  EXPECT_EQ(d.ObtainUpdatePositionRandomFishInfo().price, 0);  // "" reads as a fresh fish
}

}  // namespace
