// What a screen stacks, read from the frame's draw list: the background life behind the tank's
// sand, the tank under the level's controls, a coin flying to its counter over them, and every
// modal overlay over all of it, whatever the tank puts on the "GUI" sorting layer it shares with
// the screen (its bubbles, the flying coin).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "built_scene.hpp"
#include "level/game_manager.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/graphics/renderer.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/graphic.hpp"
#include "tank/effects/fish_group.hpp"
#include "tank/pickups/jing_bi.hpp"

namespace {

using contenttest::Built;
using platform::DrawItem;
using platform::GameObject;

bool same(const DrawItem& a, const DrawItem& b) {
  return a.kind == b.kind && a.sprite == b.sprite && a.position == b.position && a.size == b.size &&
         a.rotation == b.rotation && a.color == b.color && a.text == b.text;
}

std::ptrdiff_t index_of(const std::vector<DrawItem>& list, const DrawItem& item) {
  for (std::size_t i = 0; i < list.size(); ++i)
    if (same(list[i], item)) return static_cast<std::ptrdiff_t>(i);
  return -1;
}

bool flying(const platform::Renderer& r) { return r.sorting_order == JingBi::kFlightSortingOrder; }

// The tank's items: every renderer but the screens' UI and the services' overlay (ads, above all).
std::vector<DrawItem> tank_items(const platform::Engine& e, const std::function<bool(const platform::Renderer&)>& which) {
  std::vector<DrawItem> out;
  for (platform::Renderer* r : e.find_objects_of_type<platform::Renderer>()) {
    if (!r->enabled || dynamic_cast<platform::Canvas*>(r) || r->sorting_layer == "Top" || !which(*r)) continue;
    if (auto* g = dynamic_cast<platform::Graphic*>(r); g && g->canvas()) continue;
    r->collect(out);
  }
  return out;
}

// The items the shown pictures and labels of a UI subtree draw.
std::vector<DrawItem> ui_items(const GameObject& root) {
  std::vector<DrawItem> out;
  auto visit = [&](auto& self, const GameObject& go) -> void {
    if (!go.active_self()) return;
    for (platform::Graphic* g : go.get_components<platform::Graphic>())
      if (g->shown()) g->emit(out);
    for (platform::Transform* c : go.transform().children()) self(self, c->game_object());
  };
  visit(visit, root);
  return out;
}

std::string describe(const DrawItem& d) {
  return "item on \"" + platform::SortingLayers::names().at(static_cast<std::size_t>(d.sorting_layer)) + "\" order " + std::to_string(d.sorting_order) + " at (" +
         std::to_string(d.position.x) + ", " + std::to_string(d.position.y) + ")\n";
}

// The level's bottom bubbles, on the screen's own sorting layer, once the first has risen.
bool wait_for_bubbles(Built& b) {
  const int gui = platform::SortingLayers::value_of("GUI");
  for (int i = 0; i < 20 * 60; ++i, b.frames(1))
    for (const DrawItem& d : tank_items(b.engine, [](const platform::Renderer& r) { return !flying(r); }))
      if (d.sorting_layer == gui) return true;
  return false;
}

// A gold coin a tap has just sent towards the coin counter, in a level.
void send_a_coin_flying(Built& b) {
  if (!b.engine.find("GameManager")) return;
  GameObject* coin = b.gm().CreateJingBi(JingBiType::JingSe, {1, 0}, 50, true);
  ASSERT_NE(coin, nullptr);
  coin->get_component<JingBi>()->SetCollected(false);
  b.frames(2);
}

TEST(DrawOrder, TheTankDrawsUnderTheControlsAndACollectedCoinFliesOverThem) {
  Built b("RiskLV1", {1280, 720});
  ASSERT_TRUE(b.ok);
  ASSERT_TRUE(wait_for_bubbles(b));
  send_a_coin_flying(b);
  const std::vector<DrawItem> list = platform::collect_draw_list(b.engine);

  const std::vector<DrawItem> strip = ui_items(*b.engine.find("Canvas/GUI/TopBar"));
  ASSERT_FALSE(strip.empty());
  const std::ptrdiff_t firstControl = index_of(list, strip.front());
  ASSERT_GE(firstControl, 0);
  std::string above;
  for (const DrawItem& d : tank_items(b.engine, [](const platform::Renderer& r) { return !flying(r); }))
    if (index_of(list, d) > firstControl) above += describe(d);
  EXPECT_TRUE(above.empty()) << "tank items over the controls:\n" << above;

  const std::vector<DrawItem> counter = ui_items(*b.engine.find("Canvas/GUI/TopRightUILayout/MoneyBg"));
  const std::vector<DrawItem> coin = tank_items(b.engine, flying);
  ASSERT_FALSE(coin.empty());
  EXPECT_GT(index_of(list, coin.front()), index_of(list, counter.back())) << "the coin flies over its counter";
}

TEST(DrawOrder, TheBackgroundSchoolsAndTheBoatSwimBehindTheSand) {
  Built b("RiskLV1", {1280, 720});
  ASSERT_TRUE(b.ok);
  const std::vector<DrawItem> list = platform::collect_draw_list(b.engine);
  const std::ptrdiff_t sand = index_of(list, tank_items(b.engine, [](const platform::Renderer& r) {
                                                return r.game_object().name() == "Ground";
                                              }).front());
  std::vector<DrawItem> behind = tank_items(b.engine, [](const platform::Renderer& r) {
    for (const GameObject* go = &r.game_object(); go; go = go->parent())
      if (go->get_component<FishGroup>() || go->name() == "boat") return true;
    return false;
  });
  ASSERT_GT(behind.size(), 1u) << "the boat and a school are in the tank";
  for (const DrawItem& d : behind) EXPECT_LT(index_of(list, d), sand) << describe(d);
}

TEST(DrawOrder, EveryOverlayCoversTheTankTheControlsAndAFlyingCoin) {
  struct Case {
    const char* scene;
    const char* overlay;
    std::function<void(Built&)> open;
  };
  const std::vector<Case> cases{
      {"RiskLV2", "Canvas/GUI/SubCanvas/DialogPanel", [](Built& b) { b.gm().ShowAlien(false); }},
      // The time mode's clock sits in the bar beside the coins.
      {"SJianModeLevel1", "Canvas/GUI/SubCanvas/PausePanel", [](Built& b) { b.gm().OnBtnPauseClick(); }},
      // The boss level's tip pointing at the egg button shares the overlays' layer.
      {"BossLevel", "Canvas/GUI/SubCanvas/StorePanel",
       [](Built& b) {
         b.gm().DisplayEndBossLevelTip();
         b.gm().OnBtnStoreClick();
       }},
      {"RiskLV1", "Canvas/GUI/SubCanvas/NoNetworkTipPanel", [](Built& b) { b.gm().DisplayNoNetworkTipPanel(); }},
      // The tadpole's panel leaves the tank running under it.
      {"RiskLV3", "Canvas/GUI/KDouBShengCanvas", [](Built& b) { b.engine.find("Canvas/GUI/KDouBShengCanvas")->set_active(true); }},
      // The main menu has the same bubbles under its dialogs.
      {"MainScene", "Canvas/DialogCanvas/NewAccountName",
       [](Built& b) { b.engine.find("Canvas/DialogCanvas/NewAccountName")->set_active(true); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.overlay);
    Built b(c.scene, {1280, 720});
    ASSERT_TRUE(b.ok) << c.scene;
    ASSERT_TRUE(wait_for_bubbles(b));
    send_a_coin_flying(b);
    c.open(b);
    b.frames(30);
    const std::vector<DrawItem> list = platform::collect_draw_list(b.engine);

    GameObject* overlay = b.engine.find(c.overlay);
    ASSERT_NE(overlay, nullptr);
    ASSERT_TRUE(overlay->active_in_hierarchy());
    const std::vector<DrawItem> own = ui_items(*overlay);
    const std::ptrdiff_t backdrop = index_of(list, ui_items(*overlay->find("Backdrop")).front());
    ASSERT_GE(backdrop, 0);
    std::string above;
    for (std::size_t i = static_cast<std::size_t>(backdrop); i < list.size(); ++i) {
      if (list[i].sorting_layer == platform::SortingLayers::value_of("Top")) continue;
      bool ownItem = false;
      for (const DrawItem& o : own) ownItem = ownItem || same(o, list[i]);
      if (!ownItem) above += describe(list[i]);
    }
    EXPECT_TRUE(above.empty()) << c.scene << ": drawn over the backdrop:\n" << above;
  }
}

}  // namespace
