// The care pets: the fish mother's births, the sea horse's pellets, the singing fish's song, the
// conch's push, the flash fish's charge and lightning, the revive fish and the dolphin's sonar.
#include <cmath>
#include <string>

#include "level/left_v_menu_bar.hpp"
#include "pet_fixture.hpp"
#include "pets/animal_beauty_fish.hpp"
#include "pets/animal_conch.hpp"
#include "pets/animal_fish_mother.hpp"
#include "pets/animal_flash_fish.hpp"
#include "pets/animal_relife_fish.hpp"
#include "pets/animal_sea_horse.hpp"
#include "pets/animal_white_hai_tun.hpp"
#include "platform/animation/animator.hpp"
#include "platform/graphics/sprite_renderer.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/ui/button.hpp"
#include "tank/fish/zj_fish.hpp"
#include "tank/pickups/shi_wu.hpp"

namespace pettest {
namespace {

// Puts one pet at a time into a tank emptied of its starting fish, advances the game by frames or
// seconds, and checks the result in the game manager's lists and in the pet's own fields. SetUp
// clears the tank, and small helpers create fish and count the little ones. Slow events are
// reached by loading a saved record whose counter stands just short of them. Most helper fish are
// disabled after creation, so that what happens to them comes from the pet and not from their own
// swimming, eating or coins.
class CarePets : public PetScene {
 protected:
  void SetUp() override {
    PetScene::SetUp();
    // The level's starting fish leave: each test brings its own.
    for (auto& ref : gm().zjFishList) engine.destroy(ref.get());
    // littleFish() dereferences each entry without a null check, so entries of destroyed fish must
    // not stay in the list.
    gm().zjFishList.clear();
    frames(1);
  }
  // Relies on CreateZJFish returning an object that carries a ZJFish; the reference is good only
  // while that fish lives.
  ZJFish& fish(ZJFishType type, platform::Vec2 at) {
    platform::GameObject* go = gm().CreateZJFish(type, at, Direction::Left, false, false, 0, 0, {}, 50, 0, false, nullptr);
    return *go->get_component<ZJFish>();
  }
  // Counts by current type and active state, so a fish that has grown or been switched off no
  // longer counts.
  int littleFish() {
    int n = 0;
    for (auto& ref : gm().zjFishList)
      if (ZJFish* f = ref->get_component<ZJFish>(); f && f->type == ZJFishType::Little && ref->active_self()) ++n;
    return n;
  }
};

struct BirthCase {
  const char* name;
  // Saved state as JSON; when empty, nothing is restored and the mother starts fresh.
  std::string record;
  double expected;  // seconds until the baby is in the tank
};

class FishMotherBirth : public CarePets, public ::testing::WithParamInterface<BirthCase> {};

// The birth falls on the thirtieth counted second; the baby comes at the end of the birth clip
// (1.2 s) and its 0.06 s wait.
TEST_P(FishMotherBirth, TheBabyComesOnSchedule) {
  const BirthCase& c = GetParam();
  platform::GameObject* go = gm().DisplayAnimal(AnimailType::FishMother, false);
  auto& mother = *go->get_component<AnimalFishMother>();
  if (!c.record.empty()) mother.RestoreFromSavedData(c.record);
  // seen stays -1 until a baby shows, so a run without a birth fails the time check below.
  double t = 0, seen = -1;
  platform::Vec2 motherAt;
  while (t < c.expected + 1 && seen < 0) {
    // Taken before the frame runs, so at the end it holds where the mother was one frame before
    // the baby was counted.
    motherAt = at(*go);
    frames(1);
    t += 1.0 / 60;
    if (littleFish() > 0) seen = t;
  }
  EXPECT_NEAR(seen, c.expected, 0.1) << c.name;  // and the few frames the poses take
  ASSERT_EQ(littleFish(), 1);
  // The list started empty, so its last entry is the baby. The 0.1 tolerance covers the movement
  // of that one frame.
  EXPECT_NEAR(at(*gm().zjFishList.back()).y, motherAt.y - 0.12f, 0.1f);
  EXPECT_TRUE(mother.isBabyed);
}

// Fresh: 30 + 1.2 + 0.06 = 31.26 s. From a counter of 28, two seconds are left: 2 + 1.26 = 3.26 s.
// A record saved during a birth waits for no second but plays the clip again from its start, about
// 1.4 s in all.
INSTANTIATE_TEST_SUITE_P(
    Pets, FishMotherBirth,
    ::testing::Values(BirthCase{"Fresh", "", 31.26},
                      BirthCase{"RestoredCounter", R"({"timerCount":28,"isBabying":false,"pos":{"x":0,"y":0},"theDirection":1})", 3.26},
                      BirthCase{"RestoredInBirth", R"({"timerCount":30,"isBabying":true,"pos":{"x":0,"y":0},"theDirection":1})",
                                0.12 + 1.2 + 0.06 + 1.0 / 60}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CarePets, TheFishMotherDoesNotCountTheSecondsOfABirth) {
  platform::GameObject* go = gm().DisplayAnimal(AnimailType::FishMother, false);
  auto& mother = *go->get_component<AnimalFishMother>();
  mother.RestoreFromSavedData(R"({"timerCount":29,"isBabying":false,"pos":{"x":0,"y":0},"theDirection":1})");
  // One second takes the counter from 29 to 30 and starts the birth; the extra 0.1 s absorbs frame
  // rounding.
  seconds(1.1);
  EXPECT_TRUE(mother.isBabying);
  // Now 2.1 s in, while the birth lasts until about 2.26 s. A counter that kept running would read
  // 31.
  seconds(1.0);
  EXPECT_EQ(mother.CounterValue(), 30);  // standing still while the birth plays
  seconds(2.0);
  EXPECT_GT(mother.CounterValue(), 30);
}

struct SpitCase {
  const char* name;
  int starving;
  int spatInWater;
  bool alien;
  double watch;  // seconds after start-up
  int spat;
};

class SeaHorseSpit : public CarePets, public ::testing::WithParamInterface<SpitCase> {};

TEST_P(SeaHorseSpit, OnePelletForEachStarvingFishWithoutOne) {
  const SpitCase& c = GetParam();
  for (int i = 0; i < c.starving; ++i) {
    ZJFish& f = fish(ZJFishType::Little, {-2.f + i, 1.5f});
    f.isStarveState = true;
    f.set_enabled(false);  // starving and holding still: it eats nothing
  }
  // These pellets are laid before the count is taken, so they are not credited to the horse, yet
  // each one covers a starving fish.
  for (int i = 0; i < c.spatInWater; ++i) gm().SeaHorseTuChuShiWu(Direction::Left, {2, 1.5f});
  if (c.alien) {
    platform::GameObject* a = alien(AlienType::Blue, {3, 2});
    // The alien gets two frames to start before it is disabled; after that it is present but does
    // nothing.
    frames(2);
    a->get_component<JLAlien>()->set_enabled(false);
  }
  // Serves as the baseline and also as the index of the first pellet the horse adds.
  const std::size_t before = gm().shiwuList.size();
  auto& horse = pet<AnimalSeaHorse>(AnimailType::SeaHorse);
  seconds(c.watch);
  EXPECT_EQ(static_cast<int>(gm().shiwuList.size() - before), c.spat) << c.name;
  if (c.spat > 0) {
    const ShiWu* first = gm().shiwuList[before]->get_component<ShiWu>();
    // By the end of the watch the pellet may already have been eaten or switched off, so any of
    // the three states is accepted.
    EXPECT_TRUE(first->isReleaseBySeaHorse || first->isEated || !first->game_object().active_self());
    EXPECT_EQ(first->type, ShiWuType::Medium);
    EXPECT_FALSE(horse.isSpitingFood);  // done: it swims on
  }
}

// Expected pellets are starving fish minus pellets already in the water: 3 - 0 = 3 and 2 - 1 = 1.
// An alien brings it to 0, and 0.7 s is too short for the first spit.
INSTANTIATE_TEST_SUITE_P(Pets, SeaHorseSpit,
                         ::testing::Values(SpitCase{"ThreeStarving", 3, 0, false, 3, 3},
                                           SpitCase{"OneAlreadyComing", 2, 1, false, 3, 1},
                                           SpitCase{"AlienPresent", 2, 0, true, 3, 0},
                                           SpitCase{"NotReadyYet", 3, 0, false, 0.7, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CarePets, TheSeaHorseSpitsFromTheSideItFacesAndNeverSwimsBelowItsLine) {
  ZJFish& f = fish(ZJFishType::Little, {0, 1});
  f.isStarveState = true;
  f.set_enabled(false);
  auto& horse = pet<AnimalSeaHorse>(AnimailType::SeaHorse);
  const std::size_t before = gm().shiwuList.size();
  float lowest = 10;
  float offMark = -1;  // distance of the first pellet from the spit point of the facing
  for (int i = 0; i < 60 * 12; ++i) {
    // Facing and mark are read before the frame, because the horse may move during the frame in
    // which it spits.
    const char* side = horse.theDirection == Direction::Left ? "LeftSpitFoodPlaceHolder" : "RightSpitFoodPlaceHolder";
    const platform::Vec2 mark = at(*horse.game_object().find(side));
    const bool spatBefore = gm().shiwuList.size() > before;
    frames(1);
    // True only in the frame where the list first grows, so later pellets do not overwrite the
    // distance.
    if (!spatBefore && gm().shiwuList.size() > before) offMark = (at(*gm().shiwuList[before]) - mark).length();
    // The target is tracked as well as the position, so a target below the line is caught even if
    // the horse never gets there.
    lowest = std::min(lowest, horse.targetPosition.y);
    lowest = std::min(lowest, horse.transform().position().y);
  }
  // A length is never negative, so this fails if no pellet came at all and offMark is still -1.
  EXPECT_GE(offMark, 0);
  EXPECT_LT(offMark, 0.06f);
  EXPECT_GE(lowest, AnimalSeaHorse::kLowest - 1e-4f);
}

TEST_F(CarePets, TheSongOnTheThirtyThirdSecondMakesGrownFishDropThreeTimesAndSlowsTheSinger) {
  ZJFish& medium = fish(ZJFishType::Medium, {0, 1});
  medium.set_enabled(false);  // it drops no coins of its own
  // The control: if little fish dropped coins too, the count at the end would be 6 instead of 3.
  fish(ZJFishType::Little, {1, 1}).set_enabled(false);
  platform::GameObject* go = gm().DisplayAnimal(AnimailType::BeautyFish, false);
  auto& singer = *go->get_component<AnimalBeautyFish>();
  singer.RestoreFromSavedData(R"({"pos":{"x":-1,"y":0},"theDirection":0,"timerCount":31})");
  // From 31, the second count that reaches 33 falls at about 2 s, so at 1.9 s there is no song
  // yet.
  seconds(1.9);
  EXPECT_FALSE(singer.isChangeGeING);
  // Read before the song can start, since the first coin falls at its very beginning.
  const std::size_t coinsBefore = gm().jingbiList.size();
  // Stops at either flag: the song has begun, or it is due and waits for a turn to finish.
  for (int i = 0; i < 60 && !singer.isChangeGeING && !singer.isShouldChangGe; ++i) frames(1);
  for (int i = 0; i < 30 && !singer.isChangeGeING; ++i) frames(1);  // a turn under way ends first
  ASSERT_TRUE(singer.isChangeGeING);
  EXPECT_EQ(singer.CounterValue(), 33);
  EXPECT_TRUE(singer.animator->get_bool("isChangGe"));
  // Long enough for the drops at 0, 1 and 2 s, but short of a fourth.
  seconds(2.2);
  EXPECT_EQ(gm().jingbiList.size(), coinsBefore + 3);  // at 0, 1 and 2 s, the Medium fish alone
}

TEST_F(CarePets, TheConchRunsUnderTheNearestLowFishAndPushesTheFishItTouches) {
  auto& conch = pet<AnimalConch>(AnimailType::Conch);
  frames(1);
  EXPECT_FLOAT_EQ(conch.transform().position().y, conch.availableSwimArea.y);
  ZJFish& high = fish(ZJFishType::Little, {0.5f, -1.0f});
  ZJFish& low = fish(ZJFishType::Little, {2.5f, -2.0f});
  ZJFish& lowFar = fish(ZJFishType::Little, {-4.5f, -2.5f});
  for (ZJFish* f : {&high, &low, &lowFar}) f->set_enabled(false);
  // From x = 2 the low fish is 0.5 away and the far one 6.5, so the target must lie to the right.
  conch.transform().set_position({2.0f, conch.posY, 0});
  frames(1);
  EXPECT_FLOAT_EQ(conch.targetPosition.x, 2.5f);
  // The target takes only its x from the fish; its y stays on the conch's own line.
  EXPECT_FLOAT_EQ(conch.targetPosition.y, conch.posY);
  EXPECT_EQ(conch.theDirection, Direction::Right);
  EXPECT_FLOAT_EQ(conch.animator->get_float("direction"), -1);
  // A fish within its reach is pushed up 0.2 s after the touch.
  const float y = -2.7f;
  ZJFish& touched = fish(ZJFishType::Little, {conch.transform().position().x, y});
  touched.set_enabled(false);
  // Still inside the 0.2 s delay: the animation is on but the fish has not moved.
  seconds(0.15);
  EXPECT_TRUE(conch.animator->get_bool("isDriveAway"));
  EXPECT_NEAR(touched.transform().position().y, y, 1e-3f);
  seconds(1.2);
  EXPECT_GT(touched.transform().position().y, y + 0.9f);
}

TEST_F(CarePets, AConchAboveItsLineSeeksNoFish) {
  auto& conch = pet<AnimalConch>(AnimailType::Conch);
  frames(1);
  fish(ZJFishType::Little, {1, -2.5f}).set_enabled(false);
  // No frame runs between this move and the query, so the pet's own update cannot put it back on
  // its line first.
  conch.transform().set_position({-1, -1.0f, 0});
  EXPECT_EQ(conch.ObtainShortestFishThatNeedDrivedUp(), Global::NO_POSITION);
}

TEST_F(CarePets, TheFlashFishChargesAndItsThirdTapStrikesEveryFishButTheFirst) {
  play();
  ZJFish* small[4];
  for (int i = 0; i < 4; ++i) {
    small[i] = &fish(ZJFishType::Little, {-3.f + i, 2.2f});
    small[i]->set_enabled(false);
  }
  platform::GameObject* go = gm().DisplayAnimal(AnimailType::FlashFish, false);
  auto& flash = *go->get_component<AnimalFlashFish>();
  // Uncharged, with the counter at 98: two more counted seconds bring the charge.
  flash.RestoreFromSavedData(R"({"pos":{"x":0,"y":-1},"thedirection":0,"state":0,"timercount":98})");
  frames(1);
  tapWorld(at(*go));
  EXPECT_EQ(flash.state, 0);  // uncharged: a tap does nothing
  seconds(2);
  ASSERT_EQ(flash.state, 1);
  EXPECT_EQ(flash.animator->get_integer("state"), 1);
  tapWorld(at(*go));
  EXPECT_EQ(flash.state, 2);
  // The first tap switches the collider off for a while: still off after 0.5 s, back on after 1.1
  // s. Taps in between do not reach the fish.
  EXPECT_FALSE(flash.boxCollider2D->enabled());
  seconds(0.5);
  tapWorld(at(*go));  // its body is off: the tap drops food
  EXPECT_EQ(flash.state, 2);
  seconds(0.6);
  EXPECT_TRUE(flash.boxCollider2D->enabled());
  tapWorld(at(*go));
  EXPECT_EQ(flash.state, 3);
  // Waits until the collider is on again; otherwise the third tap would miss too.
  seconds(1.1);
  tapWorld(at(*go));
  EXPECT_EQ(flash.state, 0);
  EXPECT_FALSE(small[0]->isNeedDead);
  // Either flag will do, since a struck fish may be only marked to die or already dead.
  for (int i = 1; i < 4; ++i) EXPECT_TRUE(small[i]->isNeedDead || small[i]->IsDead()) << i;
}

TEST_F(CarePets, AFistChargesTheFlashFishAtOnce) {
  auto& flash = pet<AnimalFlashFish>(AnimailType::FlashFish);
  frames(1);
  // The first hit takes the state from 0 to 1 without waiting for the counter; the second acts
  // like a tap and takes it from 1 to 2.
  flash.AnimalHitByQEiQuanTou();
  EXPECT_EQ(flash.state, 1);
  EXPECT_EQ(flash.CounterValue(), 0);
  flash.AnimalHitByQEiQuanTou();
  EXPECT_EQ(flash.state, 2);
}

TEST_F(CarePets, TheReviveFishRevivesADeadFishItTouchesButNotOneThatFades) {
  ZJFish& dead = fish(ZJFishType::Little, {1, 0});
  ZJFish& fading = fish(ZJFishType::Little, {-2, 0});
  seconds(0.5);
  dead.Dead(false, false);
  fading.Dead(false, false);
  seconds(3);  // both lie on the floor
  // An alpha below 1 is what marks this fish as fading; the other dead fish stays opaque.
  fading.spriteRenderer()->set_alpha(0.9f);
  auto& reviver = pet<AnimalRelifeFish>(AnimailType::RelifeFish);
  frames(1);
  EXPECT_NEAR((reviver.targetPosition - at(dead.game_object())).length(), 0, 0.01f);
  reviver.transform().set_position(fading.transform().position());
  seconds(0.2);
  EXPECT_FALSE(fading.isReLifeing);
  reviver.transform().set_position(dead.transform().position());
  seconds(0.2);
  // The revival may have finished within the 0.2 s, so a fish that is alive again also passes.
  EXPECT_TRUE(dead.isReLifeing || !dead.IsDead());
}

// Buttons whose reference is empty are skipped, but gm.menuBar itself must be set. Callers compare
// two counts, so the number at the start does not matter.
int ActiveShopButtons(GameManager& gm) {
  int n = 0;
  LeftVMenuBar* bar = gm.menuBar.get();
  for (const auto* b : {&bar->btnGMZJFish, &bar->btnGMFishMom, &bar->btnUpdateJiDan, &bar->btnGMShiWuType,
                        &bar->btnGMShiWuCount, &bar->btnGMXiaoSRY, &bar->btnGMYaoShui, &bar->btnGMWQType})
    if (b->get() && b->get()->game_object().active_self()) ++n;
  return n;
}

TEST_F(CarePets, TheDolphinsSonarShowsTheShopOnceAndItsPresenceShowsAlienHealth) {
  const int before = ActiveShopButtons(gm());
  auto& dolphin = pet<AnimalWhiteHaiTun>(AnimailType::WhiteHaiTun);
  // The two waits, 4.9 s and 0.2 s, bracket the sonar at about 5 s.
  seconds(4.9);
  EXPECT_FALSE(dolphin.isHasPostSonar);
  EXPECT_EQ(ActiveShopButtons(gm()), before);
  seconds(0.2);
  EXPECT_TRUE(dolphin.isHasPostSonar);
  EXPECT_GT(ActiveShopButtons(gm()), before);
  EXPECT_TRUE(gm().IsHasAnimalWhiteHaiTun());
}

TEST_F(CarePets, ARestoredDolphinWhoseSonarWasSentSendsNone) {
  const int before = ActiveShopButtons(gm());
  platform::GameObject* go = gm().DisplayAnimal(AnimailType::WhiteHaiTun, false);
  JLAnimal::Of(go)->RestoreFromSavedData(R"({"pos":{"x":0,"y":0},"thedirection":0,"isHasPostSonar":true})");
  // Well past the 5 s at which a fresh dolphin would send its sonar.
  seconds(8);
  EXPECT_EQ(ActiveShopButtons(gm()), before);
}

}  // namespace
}  // namespace pettest
