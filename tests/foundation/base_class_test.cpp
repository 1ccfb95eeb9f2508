/*
 * Covers what game objects get from their common base: the area they may swim in, flipping,
 * delays, the push by a fist, the lock marker and the scene name of a level. The fixture sets up a
 * fixed screen and an orthographic camera, so pixel and world sizes are known and the expected
 * edges can be worked out by hand. Objects are stepped once where a test needs the swim area, as
 * it is made when they start. Time scale is global and set back to 1 by the tests that stop it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "content/asset_catalogue.hpp"
#include "foundation/asset_manager.hpp"
#include "foundation/base_class.hpp"
#include "platform/graphics/camera.hpp"
#include "platform/core/engine.hpp"
#include "platform/storage/memory_pref_store.hpp"
#include "platform/graphics/sprite_renderer.hpp"
#include "platform/core/time.hpp"

namespace {

using platform::Vec2;
using platform::Vec3;

struct BaseClassTest : ::testing::Test {
  platform::Engine engine;
  // An orthographic size of 5 makes the view 10 units high, so 1080 pixels give 108 pixels to a
  // unit. The 1920 pixels of width are then 17.7778 units, and the right edge lies at x = 8.8889.
  BaseClassTest() {
    engine.set_prefs(std::make_shared<platform::MemoryPrefStore>());
    content::AssetCatalogue::install();
    engine.screen().resize(1920, 1080);
    auto& cam = engine.create_object("Main Camera");
    cam.set_tag("MainCamera");
    cam.add_component<platform::Camera>().orthographic_size = 5;
  }
  // Without a sprite the object gets no renderer at all, so it has no size to shrink the swim area
  // by.
  BaseClass& object(const char* name, std::optional<Vec2> sprite) {
    auto& go = engine.create_object(name);
    if (sprite) {
      auto pic = std::make_shared<platform::Sprite>();
      pic->size = *sprite;
      go.add_component<platform::SpriteRenderer>().sprite = pic;
    }
    return go.add_component<BaseClass>();
  }
  // Canvas and GUI are reused when they exist, so marks can be added one after another under the
  // same path; the bar itself is made anew with each call.
  void mark(const char* bar, Vec2 at) {
    auto* canvas = engine.find("Canvas");
    if (!canvas) canvas = &engine.create_object("Canvas");
    auto* gui = canvas->find("GUI");
    if (!gui) gui = &engine.create_object("GUI", canvas);
    auto& b = engine.create_object(bar, gui);
    engine.create_object("AvailableSwimTopLeftPosMark", &b).transform().set_position(at);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.step(1.0 / 60);
  }
};

// Compares edges rather than width and height, as the tests reason in edges; the tolerance allows
// for expected values rounded to four decimals.
void expect_rect(const platform::Rect& r, float x_min, float y_min, float x_max, float y_max) {
  EXPECT_NEAR(r.x_min(), x_min, 1e-3f);
  EXPECT_NEAR(r.y_min(), y_min, 1e-3f);
  EXPECT_NEAR(r.x_max(), x_max, 1e-3f);
  EXPECT_NEAR(r.y_max(), y_max, 1e-3f);
}

TEST_F(BaseClassTest, SwimAreaFromTheShopBarMarkShrunkByHalfTheSprite) {
  mark("LeftVMenuBar", {-6, 3.5f});
  auto& fish = object("Fish", Vec2{1, 0.6f});
  auto& controller = object("GameManager", std::nullopt);
  frames(1);  // the rectangle is made when the objects start
  // Half of the 1 x 0.6 sprite comes off each side: left -6 + 0.5 = -5.5, bottom -5 + 0.3 = -4.7,
  // right 8.8889 - 0.5 = 8.3889, top 3.5 - 0.3 = 3.2. The controller has no sprite and keeps the
  // full rectangle.
  expect_rect(fish.availableSwimArea, -5.5f, -4.7f, 8.3889f, 3.2f);
  expect_rect(controller.availableSwimArea, -6, -5, 8.8889f, 3.5f);

  // A narrower safe area moves only the right edge.
  engine.screen().safe_area = {88, 0, 1744, 1080};
  // The safe area ends at pixel 88 + 1744 = 1832, which is 872 pixels right of the middle: 872 /
  // 108 = 8.0741. Its left inset of 88 has no effect, because the left edge comes from the mark.
  fish.InitAvailableSwimArea();
  expect_rect(fish.availableSwimArea, -5.5f, -4.7f, 8.0741f - 0.5f, 3.2f);
}

TEST_F(BaseClassTest, SwimAreaWithoutMarksUsesTheOriginAndTheAquariumMarkSecond) {
  auto& fish = object("Fish", Vec2{1, 0.6f});
  frames(1);
  expect_rect(fish.availableSwimArea, 0.5f, -4.7f, 8.3889f, -0.3f);

  mark("XNiMenuBar", {-4, 2});
  fish.InitAvailableSwimArea();
  expect_rect(fish.availableSwimArea, -3.5f, -4.7f, 8.3889f, 1.7f);
}

TEST_F(BaseClassTest, FlipMirrorsTheObjectButNotItsChildren) {
  auto& fish = object("Fish", std::nullopt);
  fish.transform().set_local_scale({2, 1, 1});
  auto& bar = engine.create_object("HealthBar", &fish.game_object());
  auto& label = engine.create_object("Name", &fish.game_object());
  bar.transform().set_local_position({0.5f, 1, 0});
  // Under the parent's scale of 2 the bar stands 1 unit to the right. A plain mirror of the parent
  // would carry it to -1, so holding this position shows that the children are put back.
  const Vec3 bar_world = bar.transform().position();

  // The repeated true shows that Flip sets a side instead of toggling it: a second call with the
  // same value must change nothing. Child order is checked too, since detaching and attaching
  // children could shuffle them.
  for (bool flip : {true, true, false, true}) {
    fish.Flip(flip);
    EXPECT_EQ(fish.transform().local_scale(), (Vec3{flip ? -2.f : 2.f, 1, 1}));
    EXPECT_EQ(bar.transform().lossy_scale(), (Vec3{2, 1, 1}));
    EXPECT_EQ(bar.transform().position(), bar_world);
    ASSERT_EQ(fish.transform().child_count(), 2);
    EXPECT_EQ(fish.transform().child(0), &bar.transform());
    EXPECT_EQ(fish.transform().child(1), &label.transform());
  }
}

TEST_F(BaseClassTest, DelaysBelongToTheirObject) {
  auto& a = object("A", std::nullopt);
  auto& b = object("B", std::nullopt);
  auto& c = object("C", std::nullopt);
  int game = 0, real = 0, gone = 0, now = 0;
  // With game time stopped, the 12 frames below pass 0.2 s of real time only, enough for the real
  // wait of 0.1 s and nothing for the game delay.
  platform::Time::set_time_scale(0);
  a.Delay(0.1f, [&] { ++game; });
  a.WaitForRealTime(0.1f, [&] { ++real; });
  a.WaitForRealTime(0, [&] { ++now; });
  EXPECT_EQ(now, 1);  // at once
  b.Delay(0.05f, [&] { ++gone; });
  b.WaitForRealTime(0.05f, [&] { ++gone; });
  c.WaitForRealTime(0.05f, [&] { ++gone; });
  // Two ways to lose a delay, by switching the object off and by destroying it; the shared counter
  // gone must stay at 0 for both.
  b.game_object().set_active(false);
  engine.destroy(&c.game_object());
  frames(12);
  EXPECT_EQ(game, 0);  // game time stands still
  EXPECT_EQ(real, 1);
  platform::Time::set_time_scale(1);
  b.game_object().set_active(true);  // reactivation does not restart them
  frames(12);
  EXPECT_EQ(game, 1);
  EXPECT_EQ(real, 1);
  EXPECT_EQ(gone, 0);
}

TEST_F(BaseClassTest, FistPushMovesAtItsSpeedOnGameTimeAndOnlyWhenItMay) {
  auto& fish = object("Fish", Vec2{1, 0.6f});
  frames(1);
  BaseClass::QuanTouContact fist{"AnimalQEi", true, true, 1.5f, Direction::Right};

  // Each refused copy differs from the accepted contact in one field, so the refusal can only come
  // from that field.
  auto refused = fist;
  refused.tag = "Animal";
  EXPECT_FALSE(fish.PushByQuanTou(refused));
  refused = fist;
  refused.isFire = false;
  EXPECT_FALSE(fish.PushByQuanTou(refused));
  refused = fist;
  refused.isBoxCollider = false;
  EXPECT_FALSE(fish.PushByQuanTou(refused));

  ASSERT_TRUE(fish.PushByQuanTou(fist));  // target x = 1.5 + half the width = 2
  EXPECT_FALSE(fish.PushByQuanTou(fist));  // one push at a time
  platform::Time::set_time_scale(0);
  frames(30);
  EXPECT_EQ(fish.transform().position().x, 0);
  platform::Time::set_time_scale(1);
  // 25 frames at 4.6 units a second cover about 1.92 of the 2 units, so the push is still on;
  // three more frames take it past the end, where it must stop at 2 exactly.
  frames(25);  // 2 / 4.6 s is 26.1 frames
  EXPECT_TRUE(fish.isPushingByQuanTou);
  EXPECT_LT(fish.transform().position().x, 2);
  frames(3);
  EXPECT_FALSE(fish.isPushingByQuanTou);
  EXPECT_NEAR(fish.transform().position().x, 2, 1e-4f);

  // Already at the target: the zero-length push still completes.
  fist.theDirection = Direction::Left;
  // Pushed to the left, the target is the mark less half the width: 2.5 - 0.5 = 2, where the fish
  // already stands.
  fist.fistMarkX = 2.5f;
  ASSERT_TRUE(fish.PushByQuanTou(fist));
  frames(2);
  EXPECT_FALSE(fish.isPushingByQuanTou);
}

TEST_F(BaseClassTest, LockMarkerIsMadeOnceAndOnlyHidden) {
  auto& fish = object("Fish", std::nullopt);
  fish.transform().set_position({1, 2, 0});
  // Dismissing before a marker exists must neither fail nor make one.
  fish.DismissLockOfGuidedBomb();
  EXPECT_FALSE(fish.lockMarkerObject);
  fish.DisplayLockOfGuidedBomb();
  ASSERT_TRUE(fish.lockMarkerObject);
  platform::GameObject* marker = fish.lockMarkerObject.get();
  EXPECT_TRUE(marker->active_self());
  EXPECT_TRUE(fish.isLockedByGuideBomb);
  EXPECT_EQ(marker->transform().parent(), &fish.transform());
  EXPECT_EQ(marker->transform().position(), (Vec3{1, 2, 0}));
  fish.DismissLockOfGuidedBomb();
  EXPECT_FALSE(marker->active_self());
  EXPECT_FALSE(fish.isLockedByGuideBomb);
  fish.DisplayLockOfGuidedBomb();
  EXPECT_EQ(fish.lockMarkerObject.get(), marker);
  EXPECT_TRUE(marker->active_self());
}

TEST(BaseClassNames, SceneNameOfALevelType) {
  // 0 to 19 give the twenty numbered levels and 20 the boss level. Values past these, negative
  // ones included, fall back to the first level, so an unknown type still names a scene.
  const std::pair<int, const char*> cases[] = {{0, "RiskLV1"},  {19, "RiskLV20"}, {20, "BossLevel"},
                                               {21, "RiskLV1"}, {26, "RiskLV1"},  {-3, "RiskLV1"}};
  for (auto [n, scene] : cases) EXPECT_EQ(BaseClass::GetSceneNameBy(static_cast<LevelType>(n)), scene) << n;
}

}  // namespace
