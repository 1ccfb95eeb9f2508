// The pet base's placement, turn and counter, and the money pets' powers on their schedules.
#include <cctype>
#include <cmath>
#include <string>

#include "pet_fixture.hpp"
#include "pets/animal_bian_bian_fish.hpp"
#include "pets/animal_d_xiang.hpp"
#include "pets/animal_fish_bone.hpp"
#include "pets/animal_water_mother.hpp"
#include "pets/animal_windup_shark.hpp"
#include "pets/animal_wo_liu.hpp"
#include "pets/animal_zheng_zhu_bei.hpp"
#include "platform/animation/animator.hpp"
#include "platform/graphics/sprite_renderer.hpp"
#include "tank/pickups/shi_wu.hpp"

namespace pettest {
namespace {

// Makes pets through the game manager in a real level, steps the level in sixtieths of a second
// and reads the pets' fields, animator flags and the coins they leave. Time is counted in frames,
// so long schedules run without real waiting. Where a test needs a pet partway through its
// schedule, it restores a saved record right after the pet is made and before the next step, so
// the restored counter is the one that runs on.
TEST_F(PetScene, AFreshPetStandsInsideItsSwimAreaAndIsMirroredWhenFacingRight) {
  // Several pets are made because one might land inside the area by chance.
  for (int i = 0; i < 6; ++i) {
    auto& p = pet<AnimalFishBone>(AnimailType::FishBone);
    frames(1);
    const platform::Rect a = p.availableSwimArea;
    const platform::Vec3 at = p.transform().position();
    // Placed at start-up, then at most one frame of easing toward a target inside the area.
    EXPECT_GE(at.x, a.x) << i;
    EXPECT_LE(at.x, a.x + a.width) << i;
    EXPECT_GE(at.y, a.y) << i;
    EXPECT_LE(at.y, a.y + a.height) << i;
    EXPECT_EQ(p.transform().local_scale().x < 0, p.theDirection == Direction::Right) << i;
  }
}

TEST_F(PetScene, ATurnStartsWhenTheTargetIsBehindAndTheFacingChangesOnlyAtTheTurnsEnd) {
  auto& p = pet<AnimalFishBone>(AnimailType::FishBone);
  frames(1);
  const Direction before = p.theDirection;
  const float x = p.transform().position().x;
  p.isReachTargetPos = false;
  // Two units behind the pet: to its left when it faces right, to its right otherwise.
  p.targetPosition = {before == Direction::Right ? x - 2 : x + 2, p.transform().position().y};
  frames(1);
  EXPECT_TRUE(p.isTurning);
  EXPECT_TRUE(p.animator->get_bool("isTurn"));
  EXPECT_FALSE(p.animator->get_bool("isYouYong"));
  frames(10);
  EXPECT_NE(p.transform().position().x, x);  // it keeps moving while it turns
  EXPECT_EQ(p.theDirection, before);
  // Eleven frames into the turn the facing was still the old one; these 36 more must bring it to
  // its end.
  seconds(0.6);
  EXPECT_FALSE(p.isTurning);
  EXPECT_NE(p.theDirection, before);
  // Holds whichever way the pet first faced: a finished turn shows in the sprite's flip, while the
  // facing at start-up shows in the sign of the scale.
  EXPECT_TRUE(p.game_object().get_component<platform::SpriteRenderer>()->flip_x);
  EXPECT_TRUE(p.animator->get_bool("isYouYong"));
}

// Seconds after start-up at which the pet's first drop appears.
struct DropCase {
  // Also becomes the test's name, so it has to stay distinct once its spaces are replaced.
  const char* name;
  AnimailType type;
  JingBiType drop;
  std::string record;      // a record to restore from
  // Seconds between which an alien lives; an end of 0 means no alien comes.
  double alienFrom, alienTo;
  double expected;
};

class DropSchedule : public PetScene, public ::testing::WithParamInterface<DropCase> {};

TEST_P(DropSchedule, TheFirstDropComesOnTheCountedSecond) {
  const DropCase& c = GetParam();
  platform::GameObject* go = gm().DisplayAnimal(c.type, false);
  ASSERT_NE(go, nullptr);
  // Restored before any frame runs, so the expected time counts from the saved second.
  if (!c.record.empty()) JLAnimal::Of(go)->RestoreFromSavedData(c.record);
  platform::GameObject* a = nullptr;
  double t = 0;
  double seen = -1;
  const int before = coins(c.drop);
  // Gives up three seconds after the expected time. The drop time is then still -1, so a missing
  // drop fails the comparison instead of looping forever.
  while (t < c.expected + 3 && seen < 0) {
    if (c.alienTo > 0 && !a && t >= c.alienFrom) a = alien();
    // Marking it dead is enough to let the pet's count go on.
    if (a && t >= c.alienTo) a->get_component<JLAlien>()->isDead = true;
    frames(1);
    t += 1.0 / 60;
    if (coins(c.drop) > before) seen = t;
  }
  // The tolerance of 0.05 s is three frames.
  EXPECT_NEAR(seen, c.expected, 0.05) << c.name;
}

// A live alien stops the count: 9 s plus the 5 s from 2 to 7 gives 14. A restored count shortens
// the wait: 9 - 7 = 2 for the coin and 14 - 12 = 2 for the bomb. The two kinds of pet store their
// count under different keys, so their records are not interchangeable.
INSTANTIATE_TEST_SUITE_P(
    Pets, DropSchedule,
    ::testing::Values(DropCase{"fresh gold coin", AnimailType::FishBone, JingBiType::JingSe, "", 0, 0, 9},
                      DropCase{"alien for 5 s", AnimailType::FishBone, JingBiType::JingSe, "", 2, 7, 14},
                      DropCase{"restored at 7", AnimailType::FishBone, JingBiType::JingSe,
                               R"({"timeCount":7,"theDirection":0,"pos":{"x":0.5,"y":-1.0}})", 0, 0, 2},
                      DropCase{"fresh black bomb", AnimailType::WindupShark, JingBiType::BlackBomb, "", 0, 0, 14},
                      DropCase{"restored at 12", AnimailType::WindupShark, JingBiType::BlackBomb,
                               R"({"pos":{"x":0.5,"y":-1.0},"theDirection":1,"timerCount":12})", 0, 0, 2}),
    [](const auto& info) {
      // Test names may hold only letters, digits and underscores, so "alien for 5 s" becomes
      // "alien_for_5_s". The cast is needed because isalnum is undefined for negative char values.
      std::string n = info.param.name;
      for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return n;
    });

TEST_F(PetScene, TheFloorCrawlerCollectsTheNearestCoinAndHidesWhileAnAlienLives) {
  auto& snail = pet<AnimalWoLiu>(AnimailType::WoLiu);
  frames(1);
  const float floor = snail.posY;
  EXPECT_FLOAT_EQ(snail.transform().position().y, floor);
  platform::GameObject* a = alien();
  frames(2);
  EXPECT_TRUE(snail.isHide);
  EXPECT_TRUE(snail.animator->get_bool("isSuoQi"));
  const float x = snail.transform().position().x;
  // Dropped right on top of the crawler, so only its hiding can keep the coin from being
  // collected.
  platform::GameObject* coin = gm().CreateJingBi(JingBiType::YinSe, {x, floor + 0.3f}, 10, true);
  seconds(1.5);  // the coin lies on the withdrawn crawler
  EXPECT_FLOAT_EQ(snail.transform().position().x, x);
  EXPECT_FALSE(coin->get_component<JingBi>()->isCollected);
  a->get_component<JLAlien>()->isDead = true;
  // Must cover both noticing the death and the whole come-out animation, since isHide clears only
  // after that.
  seconds(1);
  EXPECT_FALSE(snail.isHide);  // out again after its come-out animation
  platform::GameObject* next = gm().CreateJingBi(JingBiType::YinSe, {x + 0.8f, floor + 0.3f}, 10, true);
  seconds(3);
  EXPECT_TRUE(next->get_component<JingBi>()->isCollected);
}

// The counterpart of the crawler's test: the alien is not marked dead at any point, yet the coin
// must still be taken.
TEST_F(PetScene, TheJellyfishCollectsCoinsEvenWhileAnAlienLives) {
  auto& jelly = pet<AnimalWaterMother>(AnimailType::WaterMother);
  frames(1);
  alien();
  const platform::Vec3 at = jelly.transform().position();
  platform::GameObject* coin = gm().CreateJingBi(JingBiType::YinSe, {at.x + 0.6f, at.y}, 10, true);
  seconds(3);
  EXPECT_TRUE(coin->get_component<JingBi>()->isCollected);
}

TEST_F(PetScene, TheOysterOpensOnItsFortiethSecondGivesOnePearlToATapAndClosesThirteenSecondsLater) {
  auto& oyster = pet<AnimalZhengZhuBei>(AnimailType::ZhengZhuBei);
  // The animator flag must flip between 38.9 s and 39.1 s, that is, as the fortieth second begins.
  seconds(38.9);
  EXPECT_FALSE(oyster.animator->get_bool("isOpen"));
  seconds(0.2);
  EXPECT_TRUE(oyster.animator->get_bool("isOpen"));
  EXPECT_FALSE(oyster.isOpening);
  // The animator's isOpen goes up as the shell starts to move, but isOpening only once it is fully
  // open, and a touch counts only then.
  oyster.ZhengZhuBeiDidTouch();  // still opening: nothing
  EXPECT_EQ(coins(JingBiType::ZhenZhu), 0);
  seconds(1);
  ASSERT_TRUE(oyster.isOpening);
  oyster.ZhengZhuBeiDidTouch();
  // The second touch must give nothing, as the one pearl is already gone.
  oyster.ZhengZhuBeiDidTouch();
  EXPECT_EQ(coins(JingBiType::ZhenZhu), 1);
  frames(2);
  for (auto& ref : gm().jingbiList) {
    if (JingBi* j = ref->get_component<JingBi>(); j->theType == JingBiType::ZhenZhu) {
      // No tap on the pearl is needed: it is already marked collected two frames after it appears.
      EXPECT_TRUE(j->isCollected);
    }
  }
  // The shell began to open at about 39 s. This wait ends near 51.6 s, just short of 39 + 13 = 52,
  // and the next second goes past it.
  seconds(11.5);
  EXPECT_TRUE(oyster.isOpening);
  seconds(1);
  EXPECT_FALSE(oyster.isOpening);
  // Which closing animation plays depends on whether the pearl was taken; the restored oyster
  // below, with its pearl unpicked, uses the other.
  EXPECT_TRUE(oyster.animator->get_bool("isCloseNoZhengzhu"));
}

TEST_F(PetScene, ARestoredOpenOysterClosesWhenItsOpenTimeIsUp) {
  platform::GameObject* go = gm().DisplayAnimal(AnimailType::ZhengZhuBei, false);
  auto& oyster = *go->get_component<AnimalZhengZhuBei>();
  // Ten of the thirteen open seconds are already used, so three remain: still open after 2.9 s,
  // closed after 3.1 s.
  oyster.RestoreFromSavedData(
      R"({"timerCount":3,"keepOpeningWithZZTimeCounter":10,"isOpening":true,"isZZPicked":false,"pos":{"x":0,"y":0},"isFromKdouBSheng":false})");
  seconds(2.9);
  EXPECT_TRUE(oyster.isOpening);
  seconds(0.2);
  EXPECT_FALSE(oyster.isOpening);
  EXPECT_TRUE(oyster.animator->get_bool("isCloseWithZhengzhu"));
}

TEST_F(PetScene, TheOysterSitsOnTheSandAtTheSpotOfItsScene) {
  auto& oyster = pet<AnimalZhengZhuBei>(AnimailType::ZhengZhuBei);
  frames(1);
  platform::GameObject* spot = engine.find("B1/AnimalZhengZhuBeiPlaceHolder");
  ASSERT_NE(spot, nullptr);
  EXPECT_EQ(at(oyster.game_object()), at(*spot));
  // Matching the spot alone would also pass if the spot were in mid-water, so the height is
  // checked against the bottom of the swim area too.
  EXPECT_LT(oyster.transform().position().y, oyster.availableSwimArea.y + 0.3f);  // on the floor, not mid-water
}

// The pellet eater throws its star up with a tween; once the star is collected that tween must
// neither steer its flight nor, later, drag the same star made again from the pool.
TEST_F(PetScene, APushedUpStarCollectedAtOnceIsNotDraggedWhenItIsMadeAgain) {
  platform::GameObject* go = gm().DisplayAnimal(AnimailType::DXiang, false);
  // Two meals are already counted, so the single pellet below is the third and gives a star.
  JLAnimal::Of(go)->RestoreFromSavedData(R"({"theDirection":0,"pos":{"x":0,"y":0},"eatedShiWuCnt":2})");
  frames(1);
  gm().CreateShiWu(ShiWuType::Little, at(*go), true);
  JingBi* star = nullptr;
  // Stops on the very frame the star appears, so it is collected while the upward tween is still
  // running.
  for (int i = 0; i < 60 * 4 && !star; ++i) {
    frames(1);
    for (auto& ref : gm().jingbiList)
      if (JingBi* j = ref->get_component<JingBi>(); j && j->theType == JingBiType::XingXing) star = j;
  }
  ASSERT_NE(star, nullptr) << "the third meal gives a star";
  star->SetCollected(true);
  // Waits until the star has flown off and been switched off, which has to happen before the pool
  // can hand it out again.
  for (int i = 0; i < 60 * 2 && star->game_object().active_self(); ++i) frames(1);
  ASSERT_FALSE(star->game_object().active_self());
  platform::GameObject* again = gm().CreateJingBi(JingBiType::XingXing, {3, 1}, 10, true);
  // The test means something only if the pool returns the same object; a different star could not
  // carry the old tween.
  ASSERT_EQ(again, &star->game_object());
  for (int i = 0; i < 30; ++i) {
    frames(1);
    // Only x is compared, since the new star is free to fall.
    EXPECT_NEAR(again->transform().position().x, 3, 0.01f) << i;
  }
}

// The meals counted before the test and what the one following meal must drop.
struct MealCase {
  int mealsBefore;
  bool star, diamondOrPearl;
};

class PelletEaterMeals : public PetScene, public ::testing::WithParamInterface<MealCase> {};

// The meal that makes the count a multiple of 15 gives a diamond or a pearl, other multiples of 3
// a star, the rest nothing; a pellet touched within 2 s of a meal is left alone.
TEST_P(PelletEaterMeals, EveryThirdMealAStarEveryFifteenthADiamondOrAPearl) {
  const MealCase& c = GetParam();
  for (auto& ref : gm().zjFishList) engine.destroy(ref.get());  // no fish to take the pellets
  // Emptied together with the destroy calls, so the manager keeps no entries for fish that are
  // gone.
  gm().zjFishList.clear();
  platform::GameObject* go = gm().DisplayAnimal(AnimailType::DXiang, false);
  auto& eater = *go->get_component<AnimalDXiang>();
  eater.RestoreFromSavedData(R"({"theDirection":0,"pos":{"x":0,"y":0},"eatedShiWuCnt":)" +
                             std::to_string(c.mealsBefore) + "}");
  frames(1);
  // Totals from before the meal, so the checks below measure only what this meal adds.
  const int stars = coins(JingBiType::XingXing);
  const int gems = coins(JingBiType::ZhuangShi) + coins(JingBiType::ZhenZhu);
  gm().CreateShiWu(ShiWuType::Little, at(*go), true);
  ShiWu& first = *gm().shiwuList.back()->get_component<ShiWu>();
  // Leaves the loop on the frame the count changes, so the drop has to be there on that same
  // frame.
  for (int i = 0; i < 60 * 3 && eater.eatedShiWuCnt == c.mealsBefore; ++i) frames(1);
  ASSERT_EQ(eater.eatedShiWuCnt, c.mealsBefore + 1);
  EXPECT_TRUE(first.isEated);
  EXPECT_EQ(coins(JingBiType::XingXing) - stars, c.star ? 1 : 0);
  EXPECT_EQ(coins(JingBiType::ZhuangShi) + coins(JingBiType::ZhenZhu) - gems, c.diamondOrPearl ? 1 : 0);

  gm().CreateShiWu(ShiWuType::Little, at(*go), true);
  ShiWu& second = *gm().shiwuList.back()->get_component<ShiWu>();
  // 108 frames, or 1.8 s, stay inside the 2 s pause after a meal. The pellet is put back on the
  // eater each frame, as it would otherwise sink away and prove nothing.
  for (int i = 0; i < 60 * 1.8; ++i) {
    second.transform().set_position(go->transform().position());  // held on the eater
    frames(1);
  }
  EXPECT_FALSE(second.isEated);
  // Up to one more second carries the time past the 2 s mark, and the same pellet must now be
  // eaten.
  for (int i = 0; i < 60 && !second.isEated; ++i) {
    second.transform().set_position(go->transform().position());
    frames(1);
  }
  EXPECT_TRUE(second.isEated);
  EXPECT_EQ(eater.eatedShiWuCnt, c.mealsBefore + 2);
}

// The meals tested are the 1st, 3rd, 15th, 18th and 30th. The 15th and 30th are multiples of 3 as
// well, yet must give no star: the rule for fifteen comes first.
INSTANTIATE_TEST_SUITE_P(Pets, PelletEaterMeals,
                         ::testing::Values(MealCase{0, false, false}, MealCase{2, true, false},
                                           MealCase{14, false, true}, MealCase{17, true, false},
                                           MealCase{29, false, true}));

// The flatfish runs along its floor line under the lowest coin below its mark and pushes it back
// up; a coin above the mark is not run for.
TEST_F(PetScene, TheFlatfishRunsUnderTheLowestLowCoinAndPushesItUp) {
  auto& flat = pet<AnimalBianBianFish>(AnimailType::BianBianFish);
  frames(1);
  const platform::Rect a = flat.availableSwimArea;
  const float x = flat.transform().position().x;
  // The end of the swim area farther from the fish, half a unit inside it, so that there is a real
  // run to make.
  const float far = x < a.x + a.width / 2 ? a.x + a.width - 0.5f : a.x + 0.5f;
  platform::GameObject* high = gm().CreateJingBi(JingBiType::YinSe, {far, flat.needDriveAwayPosY + 0.5f}, 10, true);
  high->get_component<JingBi>()->isReadyToFalldown = false;  // held where it is
  frames(2);
  // With no coin below the mark the search answers with the special "no position" value.
  EXPECT_EQ(flat.ObtainShortestJingBiThatNeedDrivedUp(), Global::NO_POSITION);

  const float lowY = flat.posY + 0.05f;
  // Halfway to the other coin and only 0.04 higher. A search by distance would pick this one, so
  // the check shows that height decides.
  platform::GameObject* upper = gm().CreateJingBi(JingBiType::YinSe, {(x + far) / 2, lowY + 0.04f}, 10, true);
  platform::GameObject* lower = gm().CreateJingBi(JingBiType::YinSe, {far, lowY}, 10, true);
  for (platform::GameObject* c : {upper, lower}) c->get_component<JingBi>()->isReadyToFalldown = false;
  EXPECT_EQ(flat.ObtainShortestJingBiThatNeedDrivedUp(), at(*lower));
  // 2.25 units a second along the floor, then a push of 2.5 units or more.
  const double run = std::fabs(far - x) / 2.25 + 0.5;
  bool pushed = false;
  for (int i = 0; i < static_cast<int>(run * 60) + 60 && !pushed; ++i) {
    frames(1);
    // One unit of rise is well under a full push, so this catches the coin on its way up, yet is
    // too much for small drift.
    pushed = lower->transform().position().y > lowY + 1;
  }
  EXPECT_TRUE(pushed);
  // The fish does not rise with the coin; it is still on its floor line.
  EXPECT_FLOAT_EQ(flat.transform().position().y, flat.posY);
}

}  // namespace
}  // namespace pettest
