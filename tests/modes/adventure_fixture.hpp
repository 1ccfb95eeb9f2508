#pragma once
// A real adventure level scene, with the shop bar's reveals recorded as short names.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/scene_catalogue.hpp"
#include "foundation/data_manager.hpp"
#include "foundation/global.hpp"
#include "modes/levels/alien_wave_hook.hpp"
#include "modes/adventure/risk_lv.hpp"
#include "modes/levels/shop_bar_reveals.hpp"
#include "level/left_v_menu_bar.hpp"
#include "level/total_money.hpp"
#include "platform/ui/button.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/headless/script.hpp"
#include "platform/input/input_event.hpp"
#include "platform/storage/memory_pref_store.hpp"
#include "platform/core/random.hpp"
#include "platform/ui/text.hpp"
#include "platform/core/time.hpp"
#include "tank/fish/zj_fish.hpp"
#include "tank/pickups/shi_wu.hpp"

namespace adventuretest {

inline constexpr double kFrame = 1.0 / 60.0;

inline std::string ShortName(const ShopReveal& r) {
  switch (r.op) {
    case ShopRevealOp::Fish: return "fish";
    case ShopRevealOp::Mother: return "mother";
    case ShopRevealOp::Food: return "food";
    case ShopRevealOp::Count: return "count";
    case ShopRevealOp::Egg: return "egg" + std::to_string(r.price);
    case ShopRevealOp::Weapon: return "weapon" + std::to_string(r.price);
    case ShopRevealOp::XiaoSRY: return "XiaoSRY";
    case ShopRevealOp::BigSRY: return "BigSRY";
    case ShopRevealOp::Potion: return "potion";
    case ShopRevealOp::FourLegged: return "four-legged";
    case ShopRevealOp::TwoTongs: return "two-tongs";
    case ShopRevealOp::BigHead: return "big-head";
    case ShopRevealOp::RandomPet: return "random" + std::to_string(r.price);
  }
  return "?";
}

class AdventureLevel : public ::testing::Test {
 protected:
  platform::Engine engine;
  std::vector<std::string> reveals;
  // The sneezing pet's hooks as the game installs them, put back after each test.
  std::function<bool(GameManager&)> scareAway;
  std::function<void(GameManager&)> sneeze;

  void SetUp() override {
    Global::isGamePaused = false;
    platform::Random::seed(7);
    engine.set_prefs(std::make_shared<platform::MemoryPrefStore>());
    content::register_scenes();
    ShopBarReveals::observer = [this](const ShopReveal& r) { reveals.push_back(ShortName(r)); };
    scareAway = AlienWaveHook::isAnimalBZiScareAwayTheAlien;
    sneeze = AlienWaveHook::animalBZiSneezeToShakeScreen;
  }
  void TearDown() override {
    ShopBarReveals::observer = nullptr;
    AlienWaveHook::isAnimalBZiScareAwayTheAlien = scareAway;
    AlienWaveHook::animalBZiSneezeToShakeScreen = sneeze;
    Global::isGamePaused = false;
    platform::Time::set_time_scale(1);
  }

  void load(int level) {
    ASSERT_TRUE(engine.load_scene_now("RiskLV" + std::to_string(level)));
    frames(1);  // the controller starts
  }
  void bonusRun() {
    RiskPlayingLevelDataObject r;
    r.isBeKeAwardMode = true;
    DataManager::KeepRiskPlayingLevelDataObject(r);
  }
  RiskLV& lv() { return *engine.find("GameManager")->get_component<RiskLV>(); }
  void frames(int n, std::vector<platform::InputEvent> first = {}) {
    for (int i = 0; i < n; ++i) engine.step(kFrame, i == 0 ? first : std::vector<platform::InputEvent>{});
  }
  static platform::InputEvent pointer(platform::InputEvent::Type type, platform::Vec2 at) {
    platform::InputEvent e;
    e.type = type;
    e.position = at;
    return e;
  }
  // A press and release on the object where it is drawn, through the real input path, as a
  // player would press it. False when it is not on screen.
  bool click(const platform::GameObject* target) {
    if (!target || !target->active_in_hierarchy()) return false;
    platform::Vec2 at;
    platform::screen_point_of(engine, *target, at);
    frames(1, {pointer(platform::InputEvent::Type::PointerDown, at)});
    frames(1, {pointer(platform::InputEvent::Type::PointerUp, at)});
    return true;
  }
  bool click(const platform::Ref<platform::Button>& button) {
    return click(button ? &button->game_object() : nullptr);
  }
  LeftVMenuBar& bar() { return *lv().menuBar; }
  TotalMoney& money() { return *lv().theMoney; }
  // The shown shop-bar buttons with their price labels, in the bar's order.
  std::string shop() {
    LeftVMenuBar& b = bar();
    const std::pair<const char*, const platform::Ref<platform::Button>*> buttons[] = {
        {"fish", &b.btnGMZJFish},         {"mother", &b.btnGMFishMom},
        {"food", &b.btnGMShiWuType},      {"count", &b.btnGMShiWuCount},
        {"egg", &b.btnUpdateJiDan},       {"weapon", &b.btnGMWQType},
        {"XiaoSRY", &b.btnGMXiaoSRY},     {"BigSRY", &b.btnGMBigSRY},
        {"potion", &b.btnGMYaoShui},      {"four-legged", &b.btnGMFourLeggedFish},
        {"two-tongs", &b.btnGMTwoTongsFish}, {"big-head", &b.btnGMBigHeadFish},
    };
    std::string out;
    for (const auto& [name, ref] : buttons) {
      if (!LeftVMenuBar::IsShown(ref->get())) continue;
      platform::Text* price = LeftVMenuBar::PriceLabelOf(ref->get());
      out += (out.empty() ? "" : ",") + std::string(name) +
             (price && price->game_object().active_self() ? price->text() : "");
    }
    return out;
  }
  ZJFish* living(ZJFishType kind) {
    for (auto& ref : lv().zjFishList)
      if (ref && ref->active_in_hierarchy())
        if (auto* f = ref->get_component<ZJFish>(); f && !f->isDead && f->type == kind) return f;
    return nullptr;
  }
  // Feeds a fish of the kinds before `kind` with pellets dropped where it swims, one meal at a
  // time, until a fish of `kind` lives: the fish's own meals and growth, through the controller.
  bool feed_until(ZJFishType kind, std::initializer_list<ZJFishType> from) {
    seconds(1.5);  // fish bought or born drop in first and eat only once in the tank
    for (int meal = 0; meal < 30 && !living(kind); ++meal) {
      ZJFish* fish = nullptr;
      for (ZJFishType f : from)
        if (!fish) fish = living(f);
      if (!fish) return false;
      const platform::Vec3 at = fish->transform().position();
      lv().CreateShiWu(ShiWuType::Little, {at.x, at.y}, false);
      ShiWu* pellet = nullptr;
      for (auto& ref : lv().shiwuList)
        if (ref && ref->active_in_hierarchy())
          if (auto* p = ref->get_component<ShiWu>(); p && !p->isEated) pellet = p;
      if (!pellet) return false;
      fish->EatTheFood(pellet->game_object());
      seconds(0.7);  // the meal's clip and the pause after it
    }
    return living(kind) != nullptr;
  }
  void seconds(double s) { frames(static_cast<int>(s * 60 + 0.5)); }
  std::string taken() {
    std::string out;
    for (auto& r : reveals) out += (out.empty() ? "" : ",") + r;
    reveals.clear();
    return out;
  }
  void grow(ZJFishType to) {
    lv().OnZJFishGrowUpEvent(to, {0, 0}, Direction::Left, 0, 0, {0, 0}, 50, 0, false, nullptr);
  }
};

}  // namespace adventuretest
