// The fighting pets: whom they chase and hit, the crab's pinch cycle, the shark's meal, the
// ball thrower's postures and throws, and the boxing penguin's fist and sleep.
#include <cmath>
#include <string>

#include "pet_fixture.hpp"
#include "pets/animal_da_zha_xie.hpp"
#include "pets/animal_jian_fish.hpp"
#include "pets/animal_q_ei.hpp"
#include "pets/animal_red_shark.hpp"
#include "pets/animal_windup_shark.hpp"
#include "pets/animal_xkl.hpp"
#include "platform/animation/animator.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "tank/aliens/alien_egiht_claw_fish.hpp"
#include "tank/fish/zj_fish.hpp"
#include "tank/projectiles/qiu.hpp"

namespace pettest {
namespace {

struct HurtCase {
  const char* name;
  AnimailType pet;
  AlienType alien;
};

class FightingPetHurts : public PetScene, public ::testing::WithParamInterface<HurtCase> {};

// Each attacker goes for the alien by itself and changes its health (the fat alien's grows).
TEST_P(FightingPetHurts, EveryAlienKind) {
  const HurtCase& c = GetParam();
  const bool floor = c.pet == AnimailType::DaZhaXie;
  JLAnimal& p = *JLAnimal::Of(gm().DisplayAnimal(c.pet, false));
  frames(1);
  const platform::Rect area = p.availableSwimArea;
  // The crab waits on the floor: its alien comes down to it.
  platform::GameObject* a = alien(c.alien, floor ? platform::Vec2{area.x + area.width / 2, area.y + 0.3f}
                                                 : platform::Vec2{area.x + area.width / 2, 0});
  seconds(0.5);
  const int before = health(a);
  bool hurt = false;
  for (int i = 0; i < 60 * 20 && !hurt; ++i) {
    if (floor && a->get_component<JLAlien>()) {
      // Held at the crab's floor, as a diving alien would come.
      a->transform().set_position({p.transform().position().x, p.transform().position().y + 0.2f, 0});
    }
    frames(1);
    hurt = health(a) != before || (a->get_component<JLAlien>() && a->get_component<JLAlien>()->isDead);
  }
  EXPECT_TRUE(hurt) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Pets, FightingPetHurts,
    ::testing::Values(HurtCase{"SwordfishBlue", AnimailType::JianFish, AlienType::Blue},
                      HurtCase{"SwordfishYellow", AnimailType::JianFish, AlienType::Yellow},
                      HurtCase{"SwordfishFat", AnimailType::JianFish, AlienType::Pangzi},
                      HurtCase{"SwordfishMissileCar", AnimailType::JianFish, AlienType::MissleCar},
                      HurtCase{"SwordfishEightClaw", AnimailType::JianFish, AlienType::EgihtClawFish},
                      HurtCase{"SwordfishStoneMan", AnimailType::JianFish, AlienType::StoneMan},
                      HurtCase{"SwordfishSmallBlue", AnimailType::JianFish, AlienType::SmallBlue},
                      HurtCase{"SwordfishLongBone", AnimailType::JianFish, AlienType::LongBoneRoundHead},
                      HurtCase{"SharkBlue", AnimailType::RedShark, AlienType::Blue},
                      HurtCase{"SharkLongBone", AnimailType::RedShark, AlienType::LongBoneRoundHead},
                      HurtCase{"CrabBlue", AnimailType::DaZhaXie, AlienType::Blue},
                      HurtCase{"CrabStoneMan", AnimailType::DaZhaXie, AlienType::StoneMan},
                      HurtCase{"BallsBlue", AnimailType::XiaoKL, AlienType::Blue},
                      HurtCase{"BallsLongBone", AnimailType::XiaoKL, AlienType::LongBoneRoundHead}),
    [](const auto& info) { return std::string(info.param.name); });

// Two aliens: A came first and is far, B is touched. The swordfish stabs what it touches, the
// shark bites the first alien whatever it touches.
TEST_F(PetScene, TheSwordfishStabsTheAlienItTouchesAndTheSharkBitesTheFirst) {
  platform::GameObject* first = alien(AlienType::Blue, {2.5f, 1.5f});
  platform::GameObject* touched = alien(AlienType::Blue, {-1, -0.5f});
  seconds(1);
  for (platform::GameObject* a : {first, touched}) a->get_component<JLAlien>()->set_enabled(false);  // held still
  auto& sword = pet<AnimalJianFish>(AnimailType::JianFish);
  frames(1);
  sword.transform().set_position(touched->transform().position());
  const int firstBefore = health(first), touchedBefore = health(touched);
  // The paused flag holds the pets still; contacts and their re-arm wait go on.
  Global::isGamePaused = true;
  seconds(1);
  Global::isGamePaused = false;
  EXPECT_EQ(health(touched), touchedBefore - 3);  // at 0, 0.35 and 0.7 s
  EXPECT_EQ(health(first), firstBefore);
  EXPECT_LT((sword.targetPosition - at(*first)).length(), 0.25f);  // it chases the first

  sword.game_object().set_active(false);
  frames(2);
  auto& shark = pet<AnimalRedShark>(AnimailType::RedShark);
  frames(1);
  for (int i = 0; i < 120 && shark.isTurning; ++i) frames(1);
  shark.transform().set_position(touched->transform().position());
  shark.SetDirection(Direction::Right);  // facing the first alien: no turn before the bite
  const int touchedNow = health(touched);
  seconds(0.7);
  EXPECT_LE(health(first), firstBefore - 3);
  EXPECT_EQ(health(touched), touchedNow);
}

TEST_F(PetScene, ARestingEightClawAlienIsNoFoe) {
  platform::GameObject* a = alien(AlienType::EgihtClawFish, {0, 0});
  seconds(1);
  auto* eight = a->get_component<AlienEgihtClawFish>();
  eight->set_enabled(false);
  eight->isXiuXiState = true;
  auto& sword = pet<AnimalJianFish>(AnimailType::JianFish);
  frames(1);
  sword.transform().set_position(a->transform().position());
  const int before = health(a);
  seconds(1);
  EXPECT_EQ(health(a), before);
  EXPECT_FALSE(sword.isHasAlien);
  EXPECT_FLOAT_EQ(sword.speed, 0.6f);
}

TEST_F(PetScene, OnTheBossLevelNoPetFights) {
  ASSERT_TRUE(engine.load_scene_now("BossLevel"));
  frames(1);
  gm().isLevelFail = true;
  for (auto& ref : gm().pickedAnimalList) engine.destroy(ref.get());
  gm().pickedAnimalList.clear();
  platform::GameObject* a = alien(AlienType::Blue, {0, 0});
  seconds(1);
  a->get_component<JLAlien>()->set_enabled(false);
  auto& sword = pet<AnimalJianFish>(AnimailType::JianFish);
  auto& thrower = pet<AnimalXKL>(AnimailType::XiaoKL);
  frames(1);
  EXPECT_EQ(sword.GetClosestAlienToAnimal(), nullptr);
  sword.transform().set_position(a->transform().position());
  const int before = health(a);
  seconds(4);
  EXPECT_EQ(health(a), before);
  EXPECT_FALSE(thrower.isGJState);
  EXPECT_TRUE(gm().qiuList.empty());
}

TEST_F(PetScene, TheCrabPinchesABodyOnceACycleAndLetsGoWhenTheAlienLeaves) {
  auto& crab = pet<AnimalDaZhaXie>(AnimailType::DaZhaXie);
  frames(1);
  EXPECT_FLOAT_EQ(crab.transform().position().y, crab.availableSwimArea.y - 0.12f);
  platform::GameObject* a = alien(AlienType::Yellow, {0, 0});
  seconds(1);
  a->get_component<JLAlien>()->set_enabled(false);
  // Held on the crab, as an alien diving to the floor would be.
  auto hold = [&](double s) {
    for (int i = 0; i < static_cast<int>(s * 60 + 0.5); ++i) {
      a->transform().set_position(crab.transform().position());
      frames(1);
    }
  };
  const int before = health(a);
  hold(0.05);
  ASSERT_TRUE(crab.isAttacking);
  EXPECT_TRUE(crab.animator->get_bool("isAttack"));
  const float x = crab.transform().position().x;
  hold(1.0);  // two ends of its attack clip
  EXPECT_EQ(health(a), before - 4);
  EXPECT_FLOAT_EQ(crab.transform().position().x, x);  // it stands while it pinches
  a->set_active(false);
  seconds(0.5);
  EXPECT_TRUE(crab.isAttacking);
  seconds(0.2);
  EXPECT_FALSE(crab.isAttacking);
  EXPECT_TRUE(crab.animator->get_bool("isMove"));
}

struct MealCase {
  const char* name;
  int littleFish, mediumFish;
  bool alienPresent;
  bool eats;
};

class SharkMeal : public PetScene, public ::testing::WithParamInterface<MealCase> {};

TEST_P(SharkMeal, OneLittleFishPerFortyTwoAlienFreeSecondsWhileTwoFishLive) {
  const MealCase& c = GetParam();
  for (auto& ref : gm().zjFishList) engine.destroy(ref.get());
  gm().zjFishList.clear();
  for (int i = 0; i < c.littleFish; ++i)
    gm().CreateZJFish(ZJFishType::Little, {-1.f + i, 0}, Direction::Left, false, false, 0, 0, {}, 50, 0, false, nullptr);
  for (int i = 0; i < c.mediumFish; ++i)
    gm().CreateZJFish(ZJFishType::Medium, {-1.f + i, 1}, Direction::Left, false, false, 0, 0, {}, 50, 0, false, nullptr);
  platform::GameObject* go = gm().DisplayAnimal(AnimailType::RedShark, false);
  auto& shark = *go->get_component<AnimalRedShark>();
  shark.RestoreFromSavedData(R"({"theDirection":0,"pos":{"x":0,"y":0},"timerCount":41,"isNeedEatLittleFish":false})");
  if (c.alienPresent) {
    // Far off and held still once it has started, and too strong for the shark to kill in the
    // time the test looks.
    platform::GameObject* a = alien(AlienType::Blue, {3, 2});
    frames(2);
    a->get_component<JLAlien>()->set_enabled(false);
    a->get_component<JLAlien>()->alienHealthValue = 1000;
  }
  seconds(1.1);
  EXPECT_EQ(shark.isNeedEatLittleZJFish, !c.alienPresent) << c.name;
  EXPECT_EQ(shark.CounterValue(), c.alienPresent ? 41 : 42) << c.name;
  int hidden = 0;
  for (int t = 0; t < 60 * 10; ++t) {
    frames(1);
    hidden = 0;
    for (auto& ref : gm().zjFishList)
      if (!ref->active_self()) ++hidden;
    if (hidden) break;
  }
  EXPECT_EQ(hidden, c.eats ? 1 : 0) << c.name;
  if (c.eats) {
    EXPECT_FALSE(shark.isNeedEatLittleZJFish);
    EXPECT_FALSE(gm().fishBloodList.empty());
  }
}

INSTANTIATE_TEST_SUITE_P(Pets, SharkMeal,
                         ::testing::Values(MealCase{"ThreeLittle", 3, 0, false, true},
                                           MealCase{"OneLittle", 1, 0, false, false},
                                           MealCase{"OnlyMedium", 0, 3, false, false},
                                           MealCase{"AlienPresent", 3, 0, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PetScene, TheBallThrowerTakesItsPostureAndThrowsEveryThirdSecondOfAliens) {
  auto& thrower = pet<AnimalXKL>(AnimailType::XiaoKL);
  seconds(1);
  EXPECT_FALSE(thrower.isGJState);
  platform::GameObject* a = alien();
  frames(2);
  EXPECT_TRUE(thrower.isGJState);
  EXPECT_TRUE(thrower.animator->get_bool("isTurnToGJ"));
  seconds(3.2);
  ASSERT_EQ(gm().qiuList.size(), 1u);
  Qiu* ball = gm().qiuList[0]->get_component<Qiu>();
  ASSERT_NE(ball, nullptr);
  EXPECT_EQ(ball->targetAlien.get(), a);
  seconds(3);
  EXPECT_EQ(gm().qiuList.size(), 2u);
  a->get_component<JLAlien>()->isDead = true;
  seconds(1);
  EXPECT_FALSE(thrower.isGJState);
  EXPECT_TRUE(thrower.animator->get_bool("isTurnToZC") || thrower.animator->get_bool("isYouYong"));
}

// The penguin stands still facing left; what is in front of its fist is pushed.
class Penguin : public PetScene {
 protected:
  // It heads slowly for a point far ahead, so it neither stops nor turns.
  AnimalQEi& penguin() {
    auto& q = pet<AnimalQEi>(AnimailType::QEi);
    frames(1);
    q.transform().set_position({0, 0, 0});
    q.SetDirection(Direction::Left);
    q.isReachTargetPos = false;
    q.targetPosition = {-6, 0};
    frames(1);
    return q;
  }
  void tapPenguin(AnimalQEi& q) { tapWorld(at(q.game_object())); }
  void waitForPunchEnd(AnimalQEi& q) {
    for (int i = 0; i < 120 && q.isFire; ++i) frames(1);
  }
};

TEST_F(Penguin, ATapPunchesTheFistSlidesOutAndFiveTapsPutItToSleepForSixSeconds) {
  play();
  AnimalQEi& q = penguin();
  // Right of the middle, so that its long walk left ends in the tank, not under the shop bar.
  q.transform().set_position({2, 0, 0});
  tapPenguin(q);
  ASSERT_TRUE(q.isFire);
  EXPECT_TRUE(q.animator->get_bool("isZZui"));
  auto* box = q.qtCollider.get();
  EXPECT_TRUE(box->enabled());
  float reach = 0;
  while (box->enabled()) {
    reach = std::max(reach, std::fabs(box->offset.x));
    frames(1);
  }
  EXPECT_GT(reach, 0.7f);
  EXPECT_FLOAT_EQ(box->offset.x, 0);
  waitForPunchEnd(q);
  for (int i = 0; i < 4; ++i) {
    tapPenguin(q);
    waitForPunchEnd(q);
  }
  EXPECT_TRUE(q.isSleep);
  EXPECT_EQ(q.fireQuanTouTimes, 0);
  seconds(1);
  EXPECT_TRUE(q.sleepingMark->active_self());
  tapPenguin(q);
  EXPECT_FALSE(q.isFire);  // asleep: nothing
  seconds(5);
  EXPECT_FALSE(q.isSleep);
  EXPECT_FALSE(q.sleepingMark->active_self());
  tapPenguin(q);
  EXPECT_TRUE(q.isFire);
}

TEST_F(Penguin, TheFistPushesAFishAsideAndMakesTheWindupSharkDropABomb) {
  AnimalQEi& q = penguin();
  auto& shark = pet<AnimalWindupShark>(AnimailType::WindupShark);
  frames(1);
  shark.set_enabled(false);
  const platform::Vec2 inFront = at(q.game_object()) - platform::Vec2{0.7f, 0};
  shark.transform().set_position({inFront.x, inFront.y, 0});
  const int bombs = coins(JingBiType::BlackBomb);
  q.FireQuanTou();
  seconds(0.3);
  EXPECT_LT(shark.transform().position().x, inFront.x - 0.2f);  // pushed on, the way the fist flies
  EXPECT_EQ(coins(JingBiType::BlackBomb), bombs + 1);
  waitForPunchEnd(q);
  // Without a punch the same contact pushes nothing.
  shark.transform().set_position(q.transform().position() - platform::Vec3{0.7f, 0, 0});
  seconds(1);
  EXPECT_EQ(coins(JingBiType::BlackBomb), bombs + 1);
}

TEST_F(Penguin, ItsFistFliesTheWayItFacesAfterATurn) {
  AnimalQEi& q = penguin();
  q.targetPosition = {6, 0};  // behind it: it turns
  for (int i = 0; i < 120 && (q.theDirection == Direction::Left || q.isTurning); ++i) frames(1);
  ASSERT_EQ(q.theDirection, Direction::Right);
  EXPECT_LT(q.transform().local_scale().x, 0);
  EXPECT_GT(q.qtMaxOffsetTransfrom->transform().position().x, q.transform().position().x);
}

}  // namespace
}  // namespace pettest
