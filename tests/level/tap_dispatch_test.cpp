// What a tap does: the decision by what lies under it, and the press handling of the real scene.
#include <gtest/gtest.h>

#include <string>

#include "level_scene_fixture.hpp"
#include "tank/aliens/jl_alien.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/core/dump_fields.hpp"
#include "platform/graphics/sprite_renderer.hpp"

namespace leveltest {
namespace {

using Action = GameManager::TapAction;

// Pairs one tap context with the three answers DecideTap gives for it. They are checked apart
// because they combine freely: a coin tapped while an alien lives is both collected and hit, while
// empty water in a boss level gives a hit with no action at all.
struct DecideRow {
  const char* name;
  GameManager::TapContext ctx;
  Action action;
  bool weaponHit;
  bool dropFood;
};

// A null tag stands for a press that hit no collider, so hitCollider becomes false and the tag
// empty. The defaults describe a single tap in an ordinary level with a fully charged pet and no
// alien, and each row names only what differs. The flags are positional bools, so swapping two of
// them still compiles and silently tests another case.
GameManager::TapContext Ctx(const char* tag, bool dbl = false, bool tadpoleMade = false, bool kdou = false,
                            float recharge = 1, bool alien = false, bool boss = false) {
  GameManager::TapContext c;
  c.hitCollider = tag != nullptr;
  c.tag = tag ? tag : "";
  c.isDoubleTap = dbl;
  c.petIsTadpoleMade = tadpoleMade;
  c.petIsKDou = kdou;
  c.petRecharge = recharge;
  c.alienExceptPangziAlive = alien;
  c.isBossLevel = boss;
  return c;
}

TEST(TapDecision, ActsByTagAndState) {
  const DecideRow rows[] = {
      {"empty water drops food", Ctx(nullptr), Action::None, false, true},
      {"plain pet lets food drop", Ctx("Animal"), Action::None, false, true},
      {"tadpole pet keeps food back", Ctx("Animal", false, false, true), Action::None, false, false},
      {"tadpole-made pet keeps food back", Ctx("Animal", false, true), Action::None, false, false},
      {"coin is collected", Ctx("JingBi"), Action::CollectCoin, false, false},
      {"pearl shell pet", Ctx("AnimalZhengZhuBei"), Action::ZhengZhuBeiDidTouch, false, false},
      {"tadpole-made pearl pet waits", Ctx("AnimalZhengZhuBei", false, true), Action::StartSingleTapWait, false, false},
      {"guided bomb", Ctx("GuidedBomb"), Action::DestroyGuidedBomb, false, false},
      {"energy ball", Ctx("EnergyBall"), Action::TouchEnergyBall, false, false},
      {"flash fish", Ctx("AnimalFlashFish"), Action::FlashFishTouched, false, false},
      {"boxing pet", Ctx("AnimalQEi"), Action::FireQuanTou, false, false},
      {"shell waits for the release", Ctx("BKe"), Action::None, false, false},
      {"any other tag drops food", Ctx("Ground"), Action::None, false, true},
      {"double tap on a coin drops food", Ctx("JingBi", true), Action::None, false, true},
      {"double tap on a plain pet does nothing", Ctx("Animal", true), Action::None, false, false},
      {"double tap on the tadpole opens the panel", Ctx("Animal", true, false, true), Action::OpenTransformationPanel,
       false, false},
      {"double tap on a recharging made pet", Ctx("AnimalFlashFish", true, true, false, 0.5f),
       Action::ShowRechargingTip, false, false},
      {"double tap on a charged made pet", Ctx("AnimalQEi", true, true, false, 1), Action::CancelWaitAndOpenPanel,
       false, false},
      {"coin while an alien lives: collect and hit", Ctx("JingBi", false, false, false, 1, true), Action::CollectCoin,
       true, false},
      {"water while an alien lives: hit only", Ctx(nullptr, false, false, false, 1, true), Action::None, true, false},
      {"boss level never drops food", Ctx(nullptr, false, false, false, 1, false, true), Action::None, true, false},
  };
  for (const DecideRow& r : rows) {
    GameManager::TapOutcome out = GameManager::DecideTap(r.ctx);
    EXPECT_EQ(out.action, r.action) << r.name;
    EXPECT_EQ(out.weaponHit, r.weaponHit) << r.name;
    EXPECT_EQ(out.dropFood, r.dropFood) << r.name;
  }
}

// The array index is the weapon level. The hit kind stops rising at 5 while the pitch goes on:
// level 7 gives kind 5 at pitch 1.4, and level 10 the same kind at 1.56.
TEST(TapDecision, WeaponHitKindAndPitchByLevel) {
  const int kinds[] = {0, 1, 2, 3, 4, 5, 5, 5, 5, 5, 5};
  const float pitches[] = {1.0f, 1.1f, 1.15f, 1.2f, 1.25f, 1.3f, 1.35f, 1.4f, 1.45f, 1.5f, 1.56f};
  // Both arrays hold exactly eleven entries for levels 0 to 10, so a longer loop needs longer
  // arrays or it reads past their ends.
  for (int l = 0; l <= 10; ++l) {
    EXPECT_EQ(GameManager::GetWeaponHitType(static_cast<WQLevel>(l)), kinds[l]) << l;
    EXPECT_FLOAT_EQ(GameManager::GetPitchValueBy(static_cast<WQLevel>(l)), pitches[l]) << l;
  }
}

class TapScene : public LevelScene {};

// The position is in screen pixels with y counted upward from the bottom, so 60 is low in the
// water and 700 lies on the top bar. The last two fields are the expected state after one tap.
struct PressRow {
  const char* name;
  platform::Vec2 screen;
  bool paused;
  bool failed;
  int pellets;
  int money;
};

// A fresh level holds 200 and a pellet costs 5, so a row with one pellet must end at 195 and a
// refused press must leave 200 untouched.
TEST_F(TapScene, PressPositionAndStateAgainstFoodAndMoney) {
  const PressRow rows[] = {
      {"middle of the tank", {640, 360}, false, false, 1, 195},
      {"lower left of the water", {200, 60}, false, false, 1, 195},
      {"on the shop bar", {60, 360}, false, false, 0, 200},
      {"on the top bar", {640, 700}, false, false, 0, 200},
      {"on the pause button", {1240, 680}, false, false, 0, 200},
      {"while paused", {640, 360}, true, false, 0, 200},
      {"after the level is lost", {640, 360}, false, true, 0, 200},
  };
  for (const PressRow& r : rows) {
    // Each row needs a fresh scene, because the pellet and the lower money of the row before would
    // otherwise count here.
    load();
    Global::isGamePaused = r.paused;
    gm().isLevelFail = r.failed;
    tap(r.screen);
    EXPECT_EQ(active_pellets(), r.pellets) << r.name;
    EXPECT_EQ(money().GetMoney(), r.money) << r.name;
    // The pause flag is global and outlives the scene, so it is cleared here before the next row's
    // load runs.
    Global::isGamePaused = false;
  }
}

TEST_F(TapScene, PelletDropsAtThePressPoint) {
  load();
  tap({640, 360});
  // This check has to stop the test on failure, since the next line dereferences the first pellet.
  ASSERT_EQ(active_pellets(), 1);
  platform::Vec3 p = pellet(0)->transform().position();
  EXPECT_NEAR(p.x, 0, 1e-4);
  EXPECT_NEAR(p.y, 0, 0.02);  // it has sunk for a frame
}

// The left bound of the swim area is exclusive: a press exactly on it is ignored, and one pixel
// further right drops food.
TEST_F(TapScene, EdgeOfTheSwimAreaDoesNothing) {
  load();
  platform::Camera* cam = platform::Camera::main();
  // The left edge exactly where a press at screen x 300 lands.
  gm().availableSwimArea.width += gm().availableSwimArea.x - cam->screen_to_world_point({300, 0}).x;
  // The width is corrected before x moves, because its formula reads the old x. Moving the edge
  // from -5 to -4, for example, takes 1 off the width and leaves the right edge where it was. In
  // the other order the correction would be zero and the right edge would shift.
  gm().availableSwimArea.x = cam->screen_to_world_point({300, 0}).x;
  tap({300, 360});
  EXPECT_EQ(active_pellets(), 0);
  tap({301, 360});
  EXPECT_EQ(active_pellets(), 1);
}

TEST_F(TapScene, CapOfOneRefusesASecondPelletAtNoCost) {
  load();
  tap({640, 360});
  seconds(0.5);
  tap({700, 300});
  EXPECT_EQ(active_pellets(), 1);
  // The list is checked as well as the active count, so a refused pellet may not be left behind as
  // an inactive object either. The refusal also differs from being short of money: no charge and
  // no blink.
  EXPECT_EQ(gm().shiwuList.size(), 1u);
  EXPECT_EQ(money().GetMoney(), 195);
  EXPECT_FALSE(money().isBlinkNoMoney);
}

TEST_F(TapScene, ShortOfMoneyBlinksAndDropsNothing) {
  load();
  // One below the price of 5, the largest amount that must still be refused.
  money().SetMoney(4);
  tap({640, 360});
  EXPECT_EQ(active_pellets(), 0);
  EXPECT_EQ(money().GetMoney(), 4);
  EXPECT_TRUE(money().isBlinkNoMoney);
}

TEST_F(TapScene, ArmedPotionIsSpentEvenWhenRefused) {
  load();
  // With room for three pellets, the cap cannot be the cause of the first refusal; only the money
  // can.
  bar().currentMaxShiWuCount = 3;
  gm().isBuyYaoShuiMenuDidClick = true;
  tap({640, 360});  // 200 is below the potion's 250
  EXPECT_EQ(active_pellets(), 0);
  EXPECT_FALSE(gm().isBuyYaoShuiMenuDidClick);
  money().SetMoney(300);
  // The refused press has already cleared the flag, so the potion must be armed again. This time
  // 300 covers it and 300 - 250 leaves 50.
  gm().isBuyYaoShuiMenuDidClick = true;
  tap({640, 360});
  ASSERT_EQ(active_pellets(), 1);
  EXPECT_EQ(pellet(0)->type, ShiWuType::yaoshui);
  EXPECT_EQ(money().GetMoney(), 50);
}

TEST_F(TapScene, TwoQuickTapsOnWaterBothDrop) {
  load();
  bar().currentMaxShiWuCount = 3;
  tap({640, 360});
  // Four frames keep the second tap inside the double-tap time. On empty water that makes no
  // difference, so both taps pay: 200 - 2 * 5 = 190.
  frames(4);
  tap({700, 360});
  EXPECT_EQ(active_pellets(), 2);
  EXPECT_EQ(money().GetMoney(), 190);
}

// A coin stand-in: a collider tagged "JingBi" in the water.
platform::GameObject& AddCoin(platform::Engine& e, platform::Vec2 at) {
  // The object has a tag and a collider but no coin component, so it shows how a tap is routed and
  // not what a coin pays.
  platform::GameObject& coin = e.create_object("Coin");
  coin.set_tag("JingBi");
  coin.transform().set_position({at.x, at.y, 0});
  coin.add_component<platform::BoxCollider2D>(platform::Vec2{0.4f, 0.4f});
  return coin;
}

TEST_F(TapScene, SecondTapOnACoinWithinTheDoubleTapTimeDropsFood) {
  load();
  // The cap is raised so that the last count staying at 1 shows the coin took the tap, not that
  // the tank was full.
  bar().currentMaxShiWuCount = 3;
  AddCoin(engine, {1, 1});
  platform::Vec2 at = screen_of({1, 1});
  tap(at);
  EXPECT_EQ(active_pellets(), 0);
  frames(6);
  tap(at);
  EXPECT_EQ(active_pellets(), 1) << "a double tap on a coin may drop food";
  frames(30);
  tap(at);
  EXPECT_EQ(active_pellets(), 1) << "0.5 s later it is a single tap again";
}

TEST_F(TapScene, WhileAnAlienLivesTapsDropNothing) {
  load();
  gm().ShowBlueAlien({3, 0});
  tap({640, 360});
  EXPECT_EQ(active_pellets(), 0);
  EXPECT_EQ(money().GetMoney(), 200);
  // Only the flag changes and the test leaves the alien in the list, so food comes back because
  // the alien counts as dead, not because the list is empty.
  gm().alienList.back()->get_component<JLAlien>()->isDead = true;
  tap({640, 360});
  EXPECT_EQ(active_pellets(), 1);
}

TEST_F(TapScene, BossLevelNeverDropsFood) {
  load("BossLevel");
  tap({640, 360});
  EXPECT_EQ(active_pellets(), 0);
  EXPECT_EQ(money().GetMoney(), 200);
}

// What a press does is settled where it goes down. Dragging from the pause button into the water
// must neither drop food nor leave isTouchingDown set.
TEST_F(TapScene, PressOnAButtonDoesNotTapWhenDraggedIntoTheWater) {
  load();
  press({1240, 680});
  frames(1, {ev(platform::InputEvent::Type::PointerMove, {640, 360})});
  release({640, 360});
  EXPECT_EQ(active_pellets(), 0);
  EXPECT_FALSE(gm().isTouchingDown);
}

TEST_F(TapScene, ReleaseDuringPauseDoesNotSwallowTheNextPress) {
  load();
  press({640, 360});
  EXPECT_TRUE(gm().isTouchingDown);
  Global::isGamePaused = true;
  // The release arrives while the game is paused and must still end the touch, or the next press
  // would be taken for part of the old one.
  release({640, 360});
  Global::isGamePaused = false;
  // The cap is one here, so the first pellet has to be gone before a second can drop. Two paid
  // pellets then leave 190.
  seconds(8);  // the first pellet is gone
  tap({640, 360});
  EXPECT_EQ(active_pellets(), 1);
  EXPECT_EQ(money().GetMoney(), 190);
}

TEST_F(TapScene, OverlayBackdropSwallowsPresses) {
  load();
  engine.find("Canvas/GUI/SubCanvas/DialogPanel")->set_active(true);
  tap({640, 360});
  EXPECT_EQ(active_pellets(), 0);
}

TEST_F(TapScene, DumpFieldsShowMoneyModeLevelAndState) {
  load("RiskLV5");
  tap({640, 360});
  platform::DumpFields f;
  gm().describe(f);
  // Looks a field up by its key. The std::get calls below check the type as well, since they throw
  // when the entry holds another one.
  auto value = [&](const char* key) {
    for (auto& [k, v] : f.items())
      if (k == key) return v;
    return platform::DumpFields::Value{};
  };
  EXPECT_EQ(std::get<long long>(value("money")), 195);
  EXPECT_EQ(std::get<long long>(value("gameMode")), 0);
  // Level types count from zero, so RiskLV5 reports 4.
  EXPECT_EQ(std::get<long long>(value("levelType")), 4);
  EXPECT_EQ(std::get<std::string>(value("state")), "playing");
}

}  // namespace
}  // namespace leveltest
