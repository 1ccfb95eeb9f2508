// Shells: worth and fall speed by kind, the floor line, the lie before they fade, collection
// when the finger is lifted over one, the flight to the counter, reuse and the saved text.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../level/level_scene_fixture.hpp"
#include "content/asset_catalogue.hpp"
#include "foundation/data_manager.hpp"
#include "foundation/records/bke_data_object.hpp"
#include "platform/physics/circle_collider_2d.hpp"
#include "platform/storage/memory_pref_store.hpp"
#include "platform/storage/record.hpp"
#include "platform/graphics/sprite_renderer.hpp"
#include "platform/ui/text.hpp"
#include "tank/pickups/bke.hpp"
#include "tank/pickups/bke_manager.hpp"

namespace leveltest {
namespace {

using platform::Vec2;

struct KindRow {
  BKeType type;
  int worth;
  float speed;
};

constexpr KindRow kKinds[] = {
    {BKeType::Gray, 1, 0.45f},   {BKeType::Yellow, 2, 0.45f}, {BKeType::Blue, 5, 0.45f},
    {BKeType::Silver, 10, 0.6f}, {BKeType::Bag, 20, 0.75f},
};

// The first level's screen with a shell manager whose releases go to the controller, as the
// virtual aquarium wires it.
class ShellsInLevel : public LevelScene {
 protected:
  BKeManager* manager = nullptr;

  void SetUp() override {
    LevelScene::SetUp();
    load();
    // The starting fish would starve and end the level; these tests watch shells only.
    gm().isLevelFail = true;
    // No fish over a shell to take the finger's release.
    for (auto& ref : gm().zjFishList) engine.destroy(ref.get());
    gm().zjFishList.clear();
    manager = &engine.create_object("BKeManager").add_component<BKeManager>();
    gm().bkeManager = manager;
    manager->onBKeCollectedEvent.add([this](BKe& b) { gm().CollectTheBke(b); });
    frames(1);
  }
  BKe& drop(BKeType type, Vec2 at) {
    BKe* b = manager->CreateBKeByType(type, at, "Game", 40);
    EXPECT_NE(b, nullptr);
    return *b;
  }
  float floor_line() { return platform::Camera::main()->screen_to_world_point({0, 60}).y; }
  void lift_over(const BKe& b) {
    platform::Vec2 s = screen_of(b.transform().position());
    press(s);
    release(s);
  }
  std::string label() {
    return engine.find("Canvas/GUI/TopRightUILayout/BeKeTotalValue/Text")->get_component<platform::Text>()->text();
  }
};

TEST_F(ShellsInLevel, EachKindFallsAtItsSpeedToTheLineSixtyPixelsUp) {
  for (const KindRow& k : kKinds) {
    SCOPED_TRACE(static_cast<int>(k.type));
    EXPECT_EQ(BKeManager::GetBKeWorthValueByType(k.type), k.worth);
    BKe& b = drop(k.type, {0, 2});
    frames(1);  // starts and fades in
    const float y0 = b.transform().position().y;
    seconds(1);
    EXPECT_NEAR(y0 - b.transform().position().y, k.speed, 0.02f);
    EXPECT_FLOAT_EQ(b.endPos.y, floor_line());
    EXPECT_FLOAT_EQ(b.endPos.x, 0);
    b.game_object().set_active(false);
  }
  EXPECT_EQ(BKeManager::GetBKeWorthValueByType(BKeType::GoldenBug), 0);
  EXPECT_EQ(manager->CreateBKeByType(BKeType::GoldenBug, {0, 0}, "Game", 0), nullptr) << "no template";
  EXPECT_EQ(manager->CreateBKeByType(BKeType::None, {0, 0}, "Game", 0), nullptr);
}

TEST_F(ShellsInLevel, LandedShellLiesTwoAndAHalfSecondsThenFades) {
  BKe& b = drop(BKeType::Gray, {1, floor_line() + 0.3f});
  seconds(0.35 / 0.45 + 0.1);  // lands
  EXPECT_TRUE(b.IsLying());
  EXPECT_NEAR(b.transform().position().y, floor_line(), 0.11f) << "stops within a tenth of its line";
  seconds(2.3);
  EXPECT_TRUE(b.game_object().active_self());
  seconds(0.6);
  EXPECT_FALSE(b.game_object().active_self()) << "faded 2.5 s + 0.3 s after landing";
}

TEST_F(ShellsInLevel, LiftingTheFingerOverAShellPaysItsWorthOnce) {
  DataManager::SetBKeValue(100);
  BKe& b = drop(BKeType::Silver, {1, 0});
  seconds(0.5);
  const platform::Vec2 s = screen_of(b.transform().position());
  press(s);
  EXPECT_FALSE(b.isCollected) << "a press does nothing";
  release(s);
  EXPECT_TRUE(b.isCollected);
  EXPECT_EQ(DataManager::GetBKeValue(), 110);
  EXPECT_FALSE(b.circleCollider2D->enabled());
  auto* sr = b.Sprite();
  EXPECT_EQ(sr->sorting_layer, "GUI");
  EXPECT_EQ(sr->sorting_order, BKe::kFlightSortingOrder);
  // Lifted over the same place again, and handed over by a pet as well: nothing more.
  press(s);
  release(s);
  gm().CollectTheBke(b);
  EXPECT_EQ(DataManager::GetBKeValue(), 110);
  // It flies to the counter's mark, then the counter shows the stored total.
  seconds(0.55);
  platform::Vec3 mark = engine.find("Canvas/GUI/TopRightUILayout/BeKeTotalValue/BKeMoveEndPosMark")->transform().position();
  EXPECT_NEAR(b.transform().position().x, mark.x, 1e-3f);
  EXPECT_NEAR(b.transform().position().y, mark.y, 1e-3f);
  EXPECT_EQ(label(), "110");
  seconds(0.2);
  EXPECT_FALSE(b.game_object().active_self());
}

TEST_F(ShellsInLevel, AShellCollectedWhileLyingFinishesItsFlight) {
  DataManager::SetBKeValue(0);
  BKe& b = drop(BKeType::Gray, {-1, floor_line() + 0.05f});
  seconds(2.45);  // lying, a breath before its fade would start
  ASSERT_TRUE(b.IsLying());
  lift_over(b);
  ASSERT_TRUE(b.isCollected);
  seconds(0.45);  // past the lie's end: the flight is not cut short
  EXPECT_TRUE(b.game_object().active_self());
  EXPECT_TRUE(b.IsFlying());
  seconds(0.3);
  EXPECT_FALSE(b.game_object().active_self());
  EXPECT_EQ(label(), "1");
}

TEST_F(ShellsInLevel, ReleasesOutsideTheWaterOrOverNothingCollectNothing) {
  DataManager::SetBKeValue(0);
  BKe& b = drop(BKeType::Bag, {2, 0});
  seconds(0.3);
  const platform::Vec2 s = screen_of(b.transform().position());
  press(s + platform::Vec2{200, 0});
  release(s + platform::Vec2{200, 0});  // empty water
  press({5, 5});
  release({5, 5});  // the shop bar's corner, outside the swim area
  EXPECT_FALSE(b.isCollected);
  EXPECT_EQ(DataManager::GetBKeValue(), 0);
  // A shell moved out of the swim area is not collected either.
  b.isReadyToFalldown = false;
  b.transform().set_position({-6.2f, 0, 0});
  lift_over(b);
  EXPECT_FALSE(b.isCollected);
}

TEST_F(ShellsInLevel, AReusedShellComesBackOnTheLayerAskedFor) {
  BKe& b = drop(BKeType::Blue, {0, 0});
  seconds(0.3);
  lift_over(b);
  seconds(1);
  ASSERT_FALSE(b.game_object().active_self());
  const std::size_t listed = manager->bkeList.size();
  BKe* again = manager->CreateBKeByType(BKeType::Blue, {1, 1}, "Game", 77);
  EXPECT_EQ(again, &b) << "the inactive one of the kind is taken";
  EXPECT_EQ(manager->bkeList.size(), listed);
  EXPECT_FALSE(b.isCollected);
  EXPECT_TRUE(b.circleCollider2D->enabled());
  EXPECT_EQ(b.Sprite()->sorting_layer, "Game");
  EXPECT_EQ(b.Sprite()->sorting_order, 77);
  EXPECT_EQ(b.Sprite()->alpha(), 0) << "fades in afresh";
  EXPECT_EQ(platform::Vec2(b.transform().position()), (Vec2{1, 1}));
  // Another kind makes a new one.
  manager->CreateBKeByType(BKeType::Gray, {0, 0}, "Game", 1);
  EXPECT_EQ(manager->bkeList.size(), listed + 1);
}

TEST_F(ShellsInLevel, SavedShellsComeBackWithKindPlaceAndOrder) {
  BKe& kept = drop(BKeType::Yellow, {1, 1});
  drop(BKeType::Bag, {-2, 0.5f}).isReadyToFalldown = false;
  BKe& taken = drop(BKeType::Gray, {0, 0});
  frames(1);
  lift_over(taken);
  kept.isReadyToFalldown = false;
  const std::string text = manager->ObtainAllBKeData();
  BKeDataObject first;
  ASSERT_TRUE(platform::read_record(text.substr(0, text.find('|')), first)) << text;
  EXPECT_EQ(first.type, BKeType::Yellow);
  EXPECT_EQ(first.sortingLayerName, "Game");
  EXPECT_EQ(first.sortingOrder, 40);
  EXPECT_EQ(text.find("\"type\":1"), text.find('{') + 1) << "type first, as a number";

  // A fresh screen rebuilds them; broken and empty parts are skipped.
  BKeManager& other = engine.create_object("Other").add_component<BKeManager>();
  other.InitBkeFromSavedData("|" + text + "|not a record|{\"type\":\"x\"}||{\"type\":5}");
  ASSERT_EQ(other.bkeList.size(), 2u);
  BKe* a = other.bkeList[0]->get_component<BKe>();
  BKe* b = other.bkeList[1]->get_component<BKe>();
  EXPECT_EQ(a->type, BKeType::Yellow);
  EXPECT_EQ(b->type, BKeType::Bag);
  EXPECT_EQ(platform::Vec2(b->transform().position()), (Vec2{-2, 0.5f}));
  EXPECT_EQ(b->Sprite()->sorting_order, 40);
  other.InitBkeFromSavedData("");
  EXPECT_EQ(other.bkeList.size(), 2u);

  // Once every shell is collected or gone, nothing is left to save.
  kept.game_object().set_active(false);
  manager->bkeList[1]->set_active(false);
  EXPECT_EQ(manager->ObtainAllBKeData(), "");
}

// The bonus round has no level controller: a landed shell fades a tenth of a second later.
TEST(ShellsWithoutController, LieOnlyATenthOfASecond) {
  platform::Engine engine;
  Global::isGamePaused = false;
  engine.set_prefs(std::make_shared<platform::MemoryPrefStore>());
  content::AssetCatalogue::install();
  platform::GameObject& cam = engine.create_object("Main Camera");
  cam.set_tag("MainCamera");
  cam.add_component<platform::Camera>();
  BKeManager& manager = engine.create_object("BKePickRoundManager").add_component<BKeManager>();
  const float line = platform::Camera::main()->screen_to_world_point({0, 60}).y;
  BKe* b = manager.CreateBKeByType(BKeType::Silver, {0, line + 0.06f}, "GUI", 9999);
  ASSERT_NE(b, nullptr);
  EXPECT_FALSE(b->gameManager);
  EXPECT_FALSE(b->theBKeTotalValue);
  engine.step(kFrame);
  engine.step(kFrame);
  ASSERT_TRUE(b->IsLying());
  for (int i = 0; i < 6; ++i) engine.step(kFrame);  // 0.1 s
  EXPECT_TRUE(b->game_object().active_self());
  for (int i = 0; i < 20; ++i) engine.step(kFrame);  // and the 0.3 s fade
  EXPECT_FALSE(b->game_object().active_self());

  // Collected without a counter to fly to, it stays in the water and ends like any other.
  BKe* c = manager.CreateBKeByType(BKeType::Gray, {0, 0}, "GUI", 9999);
  engine.step(kFrame);
  c->SetCollected();
  for (int i = 0; i < 30; ++i) engine.step(kFrame);
  EXPECT_FALSE(c->IsFlying());
  EXPECT_LT(c->transform().position().y, 0) << "still falling";
}

}  // namespace
}  // namespace leveltest
