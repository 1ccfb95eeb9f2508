// What a fish of the virtual aquarium does differently: hunger by its food without death,
// shells instead of coins by its kind and size, growth by its record, its own food, its name and
// colour, the special kinds' melodies, drops and extra meals, and a mother's named first child.
#include <algorithm>

#include "platform/graphics/sprite_renderer.hpp"
#include "tank/effects/musical_note.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "tank/fish/four_legged_fish.hpp"
#include "tank/fish/zj_fish.hpp"
#include "tank/pickups/bke.hpp"
#include "tank/pickups/bke_manager.hpp"
#include "tank/pickups/jing_bi.hpp"
#include "tank/pickups/shi_wu.hpp"
#include "virtual_aquarium/aquarium_fixture.hpp"

namespace xnitest {
namespace {

using K = XNiFishType;
using R = RequiredShiWuType;
using Z = ZJFishType;
using platform::Vec2;

class XNiFishTraits : public Aquarium {
 protected:
  void SetUp() override {
    Aquarium::SetUp();
    load();
  }
  // An aquarium fish in the tank, started.
  ZJFish& fish(Z kind, XNiPurchasedFishData record, platform::Vec2 at = {0, 0}) {
    // The last two arguments make this an aquarium fish. Tests that need a plain one, such as
    // prey, pass false and nullptr instead.
    platform::GameObject* go = level().CreateZJFish(kind, at, Direction::Left, false, false, 0, 0, {}, 50, 0, true, &record);
    frames(1);
    return *go->get_component<ZJFish>();
  }
  ShiWu& pellet(ShiWuType type, platform::Vec2 at = {0, 0}) {
    level().CreateShiWu(type, at, false);
    // The new pellet is taken from the end of the list, and no frame has run for it yet.
    return *level().shiwuList.back()->get_component<ShiWu>();
  }
  // A meal on contact, and the eat clip's end.
  void feed(ZJFish& f, platform::GameObject& food) {
    // Hunger is set anew for each meal, and the eating method is called directly, so neither
    // contact nor a pellet's readiness delay plays a part. Half a second lets what follows the
    // clip happen, growth included, so after a meal that makes the fish grow, look the grown fish
    // up with active() rather than using f.
    f.isWantShiWu = true;
    f.EatTheFood(food);
    seconds(0.5);
  }
  int shells() {
    int n = 0;
    // Empty references and shells that are switched off do not count, so this can be less than the
    // size of the list.
    for (auto& ref : level().bkeManager->bkeList) n += ref && ref->active_in_hierarchy() ? 1 : 0;
    return n;
  }
  // The newest entry of the list, or null when there is none; tests assert the number of shells
  // before they use it.
  BKe* lastShell() { return level().bkeManager->bkeList.empty() ? nullptr : level().bkeManager->bkeList.back()->get_component<BKe>(); }
  ZJFish* active(Z kind) {
    // Returns the first match in list order, so the answer is clear only while a single fish of
    // that kind is active.
    for (auto& ref : level().zjFishList)
      if (ref && ref->active_in_hierarchy())
        if (auto* f = ref->get_component<ZJFish>(); f->type == kind) return f;
    return nullptr;
  }
};

TEST_F(XNiFishTraits, HungerTimeByFoodAndLastPellet) {
  struct Row { R food; ShiWuType last; int h; };
  // For pellet eaters the time depends on the last pellet eaten, from 10 to 26. The rows for other
  // foods all keep the little pellet and differ by the food alone.
  for (Row r : {Row{R::NormalFishShiWu, ShiWuType::Little, 10}, Row{R::NormalFishShiWu, ShiWuType::Medium, 18},
                Row{R::NormalFishShiWu, ShiWuType::biggest, 26}, Row{R::NormalFishShiWu, ShiWuType::yaoshui, 26},
                Row{R::NormalFishShiWu, ShiWuType::Pisa, 12}, Row{R::LitterZJFish, ShiWuType::Little, 15},
                Row{R::XiaoSRY, ShiWuType::Little, 20}, Row{R::DaSRY, ShiWuType::Little, 26},
                Row{R::XingXing, ShiWuType::Little, 12}, Row{R::JingGuizi, ShiWuType::Little, 15},
                Row{R::BQL, ShiWuType::Little, 15}, Row{R::JTui, ShiWuType::Little, 15}}) {
    ZJFish& f = fish(Z::Little, Bought(K::LitterZJFish, "H", r.food));
    f.currentEatShiWuType = r.last;
    EXPECT_EQ(f.GetChangeToHungryStateNeedTime(), r.h) << static_cast<int>(r.food) << "/" << static_cast<int>(r.last);
    // The product is cut to a whole number: 18 gives 7.2 and so 7, 12 gives 4.8 and so 4.
    EXPECT_EQ(f.GetNeedShiWuTimePoint(), int(0.4 * r.h));
  }
}

TEST_F(XNiFishTraits, AStarvingFishLivesOnAndDropsNoShells) {
  ZJFish& f = fish(Z::Medium, Bought(K::LitterZJFish, "Hungry"));
  seconds(40);  // a plain fish would have died twice over
  EXPECT_FALSE(f.IsDead());
  EXPECT_TRUE(f.isStarveState);
  EXPECT_TRUE(f.isWantShiWu);
  EXPECT_EQ(shells(), 0);  // it starved before its 30th fed second
  EXPECT_EQ(level().jingbiList.size(), 0u);  // and no coins, ever
}

TEST_F(XNiFishTraits, ShellKindsByRecordAndSize) {
  struct Row { K kind; Z size; BKeType shell; };
  // Record kind and size decide together. A little JRFish has a yellow shell where a little
  // LitterZJFish has none, and PreNameHollinn gives a bag at its biggest size but nothing at
  // medium. DaSRY has none here because its bag comes from meals, as the next test shows.
  for (Row r : {Row{K::LitterZJFish, Z::Little, BKeType::None}, Row{K::LitterZJFish, Z::Medium, BKeType::Gray},
                Row{K::LitterZJFish, Z::biggest, BKeType::Yellow}, Row{K::LitterZJFish, Z::Crown, BKeType::Blue},
                Row{K::XiaoSRY, Z::XiaoSRY, BKeType::Blue}, Row{K::PreNameMooorvant, Z::XiaoSRY, BKeType::Blue},
                Row{K::BigHead, Z::BigHead, BKeType::Silver}, Row{K::PreNameTessaaly, Z::BigSRY, BKeType::Bag},
                Row{K::PreNameGraaavo, Z::Medium, BKeType::Bag}, Row{K::PreNameHollinn, Z::biggest, BKeType::Bag},
                Row{K::PreNameHollinn, Z::Medium, BKeType::None}, Row{K::JRFish, Z::Little, BKeType::Yellow},
                Row{K::JRFish, Z::Medium, BKeType::Blue}, Row{K::JRFish, Z::biggest, BKeType::Silver},
                Row{K::JRFish, Z::Crown, BKeType::Bag}, Row{K::LitterZJFishMM, Z::LittleFishMom, BKeType::None},
                Row{K::DaSRY, Z::BigSRY, BKeType::None}, Row{K::PreNameCookie, Z::BigHead, BKeType::None}}) {
    ZJFish& f = fish(r.size, Bought(r.kind, "S"));
    EXPECT_EQ(f.GetGenerateBKeType(r.size), r.shell) << static_cast<int>(r.kind) << "/" << static_cast<int>(r.size);
    // Switched off so that the fish of earlier rows do not go on living in the tank.
    f.game_object().set_active(false);
  }
}

TEST_F(XNiFishTraits, AFedFishDropsItsShellEveryThirtiethSecond) {
  ZJFish& f = fish(Z::Medium, Bought(K::LitterZJFish, "Gray"));
  f.countTimer = 1000;  // never hungry in this test
  // With ticks at 0, 1, 2 and so on, 29 have run after 28.5 s and the 30th falls within the next
  // second.
  seconds(28.5);  // the first tick ran at once: the 30th is at 29 s
  EXPECT_EQ(shells(), 0);
  seconds(1);
  ASSERT_EQ(shells(), 1);
  EXPECT_EQ(lastShell()->type, BKeType::Gray);
  EXPECT_EQ(lastShell()->game_object().get_component<platform::SpriteRenderer>()->sorting_layer, "Game");

  // A big piranha drops none on its ticks, but a bag 0.25 s after each meal.
  ZJFish& big = fish(Z::BigSRY, Bought(K::DaSRY, "Bag", R::XiaoSRY));
  big.countTimer = 1000;
  // A plain fish of the kind that the big one's record names as its food.
  ZJFish& prey = *level().CreateZJFish(Z::XiaoSRY, {2, 0}, Direction::Left, false, false, 0, 0, {}, 50, 0, false, nullptr)
                      ->get_component<ZJFish>();
  frames(1);
  // The gray shell from the first half is still counted, so the bag is measured as a difference.
  const int before = shells();
  big.isWantShiWu = true;
  big.EatTheFood(prey.game_object());
  EXPECT_FALSE(prey.game_object().active_self());
  // Checks at 0.2 s and 0.3 s enclose the delay of 0.25 s after the meal.
  seconds(0.2);
  EXPECT_EQ(shells(), before);
  seconds(0.1);
  // Asserted, since lastShell() could otherwise hand back the gray shell.
  ASSERT_EQ(shells(), before + 1);
  EXPECT_EQ(lastShell()->type, BKeType::Bag);
}

TEST_F(XNiFishTraits, GrowthByTheRecordsThresholds) {
  struct Row { K kind; Z size; ZJFishColorType colour; int points, fed; Z grows; };
  const auto none = ZJFishColorType::None, red = ZJFishColorType::ZJColor03;
  // With a base of 8 the sizes need 8, 16 and 24 points: one, two and three times the base. The
  // red row shows a biggest fish that stays as it is even with 99. PreNameHollinn goes by meals
  // instead: two meals with 1 point make it the biggest, while three meals with 9 points do
  // nothing, so the count has to be exactly two.
  for (Row r : {Row{K::LitterZJFish, Z::Little, none, 7, 7, Z::None}, Row{K::LitterZJFish, Z::Little, none, 8, 8, Z::Medium},
                Row{K::LitterZJFish, Z::Medium, none, 15, 15, Z::None}, Row{K::LitterZJFish, Z::Medium, none, 16, 16, Z::biggest},
                Row{K::LitterZJFish, Z::biggest, none, 24, 24, Z::Crown}, Row{K::LitterZJFish, Z::biggest, red, 99, 99, Z::None},
                Row{K::LitterZJFishMM, Z::LittleFishMom, none, 8, 8, Z::MediumFishMom},
                Row{K::LitterZJFishMM, Z::MediumFishMom, none, 16, 16, Z::BiggestFishMom},
                Row{K::PreNameGraaavo, Z::Little, none, 99, 99, Z::None}, Row{K::PreNameHollinn, Z::Little, none, 1, 2, Z::biggest},
                Row{K::PreNameHollinn, Z::Little, none, 9, 3, Z::None}, Row{K::XiaoSRY, Z::XiaoSRY, none, 99, 99, Z::None}}) {
    XNiPurchasedFishData rec = Bought(r.kind, "G");
    // Set explicitly so that the rows do not depend on what Bought() puts there.
    rec.xniFishGrowBiggerBaseNeedShiWuCnt = 8;
    rec.clrType = r.colour;
    rec.beFedTime = r.fed;
    ZJFish& f = fish(r.size, rec);
    // Points are kept on the fish and meals in its record; the rows set them apart to show which
    // of the two a kind goes by.
    f.didEatedShiWuCnt = r.points;
    EXPECT_EQ(f.CheckZJFishIfCanGrowUp(), r.grows) << static_cast<int>(r.kind) << " " << r.points;
    f.game_object().set_active(false);
  }
}

TEST_F(XNiFishTraits, AGrownFishKeepsItsRecordAndName) {
  XNiPurchasedFishData rec = Bought(K::PreNameHollinn, "Hol");
  rec.clrType = ZJFishColorType::ZJColorHollllin;
  ZJFish& f = fish(Z::Little, rec);
  // The first meal must leave this fish as it is, because its kind grows at the second.
  feed(f, pellet(ShiWuType::Little).game_object());
  EXPECT_TRUE(f.game_object().active_self());
  feed(f, pellet(ShiWuType::Little).game_object());
  // The grown fish is searched for by its new size, and its record must already hold both meals.
  ZJFish* grown = active(Z::biggest);
  ASSERT_NE(grown, nullptr);
  EXPECT_TRUE(grown->isXNiLevelFish);
  EXPECT_EQ(grown->xniFishData.name, "Hol");
  EXPECT_EQ(grown->xniFishData.beFedTime, 2);
}

TEST_F(XNiFishTraits, EachFishFindsAndEatsOnlyItsOwnFood) {
  ShiWu& plain = pellet(ShiWuType::Little, {-1, 0});
  ShiWu& pizza = pellet(ShiWuType::Pisa, {1, 0});
  // No record and the aquarium flag off: this one is here only as food for the LitterZJFish row.
  platform::GameObject* prey =
      level().CreateZJFish(Z::Little, {2, 1}, Direction::Left, false, false, 0, 0, {}, 50, 0, false, nullptr);
  seconds(1);  // the pellets are ready
  struct Row { R food; platform::GameObject* expected; };
  // The tank holds a plain pellet, a pizza and a little fish, so the three foods that are absent
  // must give null and not the nearest thing to eat.
  for (Row r : {Row{R::NormalFishShiWu, &plain.game_object()}, Row{R::PiSa, &pizza.game_object()},
                Row{R::BQL, nullptr}, Row{R::LitterZJFish, prey}, Row{R::XingXing, nullptr}, Row{R::JingGuizi, nullptr}}) {
    ZJFish& f = fish(Z::Little, Bought(K::LitterZJFish, "F", r.food));
    EXPECT_EQ(f.ObtainTargetShiWuForXniFish(), r.expected) << static_cast<int>(r.food);
    // Switched off so that it neither eats the pellets meant for later rows nor stays as one more
    // little fish in the tank.
    f.game_object().set_active(false);
  }
  // A pizza eater touching a plain pellet leaves it; its pizza it eats.
  ZJFish& f = fish(Z::Little, Bought(K::LitterZJFish, "P", R::PiSa));
  // The fish is hungry for both calls, so the kind of food alone decides. The colliders are passed
  // by hand, with no need for the bodies to meet.
  f.isWantShiWu = true;
  f.CheckXNiFishColliderAndTargetShiWu(*plain.game_object().get_component<platform::Collider2D>());
  EXPECT_FALSE(plain.isEated);
  f.CheckXNiFishColliderAndTargetShiWu(*pizza.game_object().get_component<platform::Collider2D>());
  EXPECT_TRUE(pizza.isEated);
  // The pellet it refused is not counted as a meal.
  EXPECT_EQ(f.xniFishData.beFedTime, 1);
}

TEST_F(XNiFishTraits, AMeatLovingLittleFishEatsPiranhasForFivePoints) {
  XNiPurchasedFishData rec = Bought(K::LitterZJFish, "Meat", R::XiaoSRY);
  rec.tshuProperty = FishTShuProperty::MeatLike;
  ZJFish& f = fish(Z::Little, rec);
  platform::GameObject* prey =
      level().CreateZJFish(Z::XiaoSRY, {1, 0}, Direction::Left, false, false, 0, 0, {}, 50, 0, false, nullptr);
  // Gives the new prey a frame to start before it is eaten.
  frames(1);
  f.isWantShiWu = true;
  f.EatTheFood(*prey);
  EXPECT_FALSE(prey->active_self());
  // One meal is worth five points here, so the points of a fish are not its number of meals.
  EXPECT_EQ(f.didEatedShiWuCnt, 5);
}

TEST_F(XNiFishTraits, AMusicalFishPlaysOnEveryFifthMealWithNotesEveryFourSeconds) {
  XNiPurchasedFishData rec = Bought(K::BigHead, "Sing", R::NormalFishShiWu);
  rec.tshuProperty = FishTShuProperty::Musical;
  ZJFish& f = fish(Z::Little, rec);
  auto melodies = [&] {
    int n = 0;
    // A melody is heard through an object of its own with this name, which goes away when the tune
    // ends, so counting these objects tells how many are playing.
    for (platform::GameObject* go : engine.all_objects()) n += go->name() == "MusicTShuProperySound" ? 1 : 0;
    return n;
  };
  for (int meal = 1; meal <= 4; ++meal) feed(f, pellet(ShiWuType::Little).game_object());
  EXPECT_EQ(melodies(), 0);
  feed(f, pellet(ShiWuType::Little).game_object());
  EXPECT_EQ(melodies(), 1);
  // The first note comes with the melody itself, already there half a second after the meal.
  EXPECT_EQ(engine.find_objects_of_type<MusicalNote>().size(), 1u);
  seconds(4);
  // At least one, because earlier notes may or may not be gone when a new one appears.
  EXPECT_GE(engine.find_objects_of_type<MusicalNote>().size(), 1u);
  seconds(4);  // the tune has ended and its sound object is gone
  EXPECT_EQ(melodies(), 0);
  // The tune of the fifth meal has to be over by now, or it would be counted as one started by the
  // sixth.
  feed(f, pellet(ShiWuType::Little).game_object());
  EXPECT_EQ(melodies(), 0);  // meal 6
}

TEST_F(XNiFishTraits, AMothersFirstChildIsNamedAfterHerAndTheNextIsPlain) {
  XNiPurchasedFishData rec = Bought(K::LitterZJFishMM, "Mia");
  ZJFish& mom = fish(Z::MediumFishMom, rec);
  mom.countTimer = 1000;
  // The birth counter is put just short of a birth instead of waiting for it; 43 below does the
  // same for the second child.
  mom.timerCountForChildBrith = 21;
  seconds(1.1);
  ZJFish* child = nullptr;
  for (auto& ref : level().zjFishList)
    if (auto* z = ref->get_component<ZJFish>(); z != &mom && z->type == Z::Little) child = z;
  ASSERT_NE(child, nullptr);
  EXPECT_TRUE(child->isXNiLevelFish);
  EXPECT_EQ(child->xniFishData.name, "Mia JR.");
  EXPECT_EQ(child->xniFishData.fishType, K::JRFish);
  EXPECT_TRUE(child->xniFishData.isJRFish);
  // This mark in the mother's record tells her later births from the first, which is why the next
  // child comes without a record.
  EXPECT_TRUE(mom.xniFishData.isFishMMGivedBirthJRFish);
  mom.timerCountForChildBrith = 43;
  seconds(1);
  int plain = 0;
  for (auto& ref : level().zjFishList)
    if (auto* z = ref->get_component<ZJFish>(); z->type == Z::Little && !z->isXNiLevelFish) ++plain;
  EXPECT_EQ(plain, 1);
}

TEST_F(XNiFishTraits, NameAndColourFollowTheRecordAndTheSettings) {
  XNiPurchasedFishData rec = Bought(K::LitterZJFish, "Rainbow");
  rec.clrType = ZJFishColorType::ZJColorCaihong;
  ZJFish& f = fish(Z::Little, rec);
  platform::GameObject* name = f.game_object().find("Canvas/Name");
  ASSERT_NE(name, nullptr);
  EXPECT_TRUE(name->active_self());
  EXPECT_EQ(name->get_component<platform::Text>()->text(), "Rainbow");
  auto* sr = f.spriteRenderer();
  // The hue is read twice, half a second apart, since a turning colour has no fixed value to
  // compare with.
  const float hue = sr->hue_shift;
  seconds(0.5);
  EXPECT_NE(sr->hue_shift, hue);  // the rainbow turns

  XNiPurchasedFishData teal = Bought(K::LitterZJFish, "Teal");
  teal.clrType = ZJFishColorType::ZJColor07;
  ZJFish& coloured = fish(Z::Little, teal);
  const float colouredHue = coloured.spriteRenderer()->hue_shift;
  EXPECT_NE(colouredHue, 0);
  // One tick from zero, so the next one makes the fish starve and lose its colour.
  coloured.countTimer = 1;
  seconds(1.1);  // starving: the normal look
  EXPECT_TRUE(coloured.isStarveState);
  EXPECT_EQ(coloured.spriteRenderer()->hue_shift, 0);

  XNiLevelSettingData settings;
  settings.enableDisplayName = false;
  // Stored before the fish is made, so that it finds the setting when it starts. The name object
  // still exists afterwards and is merely inactive.
  DataManager::KeepXNiLevelSettingData(settings);
  ZJFish& quiet = fish(Z::Little, Bought(K::LitterZJFish, "Quiet"));
  EXPECT_FALSE(quiet.game_object().find("Canvas/Name")->active_self());
}

TEST_F(XNiFishTraits, AFloorFishShowsItsNameAndAMusicalOneSingsOnItsFifthMeal) {
  XNiPurchasedFishData rec = Bought(K::FourLegged, "Walker", R::XingXing);
  rec.tshuProperty = FishTShuProperty::Musical;
  platform::GameObject* go = level().CreateFourLeggedFish(false);
  auto& walker = *go->get_component<FourLeggedFish>();
  // A floor fish is created without a record, so record and flag are put on by hand before any
  // time passes. The name must then show up within the half second that follows.
  walker.xniFishData = rec;
  walker.isXNiLevelFish = true;
  seconds(0.5);
  EXPECT_EQ(go->find("Canvas/Name")->get_component<platform::Text>()->text(), "Walker");
  EXPECT_TRUE(go->find("Canvas/Name")->active_self());
  auto melodies = [&] {
    int n = 0;
    for (platform::GameObject* o : engine.all_objects()) n += o->name() == "MusicTShuProperySound" ? 1 : 0;
    return n;
  };
  for (int meal = 1; meal <= 5; ++meal) {
    // Checked before each meal, so silence is also proved after the fourth.
    EXPECT_EQ(melodies(), 0) << meal;
    platform::GameObject* star = level().CreateJingBi(JingBiType::XingXing, Vec2(walker.transform().position()), 200, true);
    frames(1);
    // Hunger is set again for each star; a meal that fails stops the test, because the count of
    // five would no longer hold.
    walker.isNeedFood = true;
    ASSERT_TRUE(walker.IsEatTargetShiWuSucceed(*star->get_component<platform::BoxCollider2D>())) << meal;
  }
  EXPECT_EQ(walker.xniFishData.beFedTime, 5);
  // No time passes after the fifth meal, so the melody has to start within the call itself.
  EXPECT_EQ(melodies(), 1);
}

}  // namespace
}  // namespace xnitest
