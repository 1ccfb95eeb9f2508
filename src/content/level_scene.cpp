#include "content/level_scene.hpp"

#include <memory>
#include <string>
#include <vector>

#include "content/dialog_panel_builder.hpp"
#include "content/level_panels.hpp"
#include "content/menu_widgets.hpp"
#include "content/no_network_panel_builder.hpp"
#include "content/service_wrappers.hpp"
#include "content/store_panel_builder.hpp"
#include "content/pickup_templates.hpp"
#include "content/shop_bar_art.hpp"
#include "content/xni_scene_parts.hpp"
#include "level/game_manager.hpp"
#include "level/left_v_menu_bar.hpp"
#include "level/total_money.hpp"
#include "modes/adventure/boss_level.hpp"
#include "modes/levels/big_level_def.hpp"
#include "modes/adventure/jl_risk_game.hpp"
#include "modes/challenge/tzhan_md_level.hpp"
#include "modes/timemode/sjian_level.hpp"
#include "modes/levels/risk_level_def.hpp"
#include "modes/adventure/risk_lv.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/ui/button.hpp"
#include "platform/graphics/camera.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/core/engine.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/rich_text.hpp"
#include "platform/core/scene_manager.hpp"
#include "platform/graphics/sprite_renderer.hpp"
#include "platform/ui/text.hpp"
#include "tank/fish/zj_fish_type.hpp"
#include "tank/pickups/bke_manager.hpp"
#include "virtual_aquarium/xni_game_level.hpp"
#include "tank/pickups/shi_wu_type.hpp"

namespace content {
namespace {

using platform::Color;
using platform::Engine;
using platform::GameObject;
using platform::Vec2;

// Layout in canvas units (one per screen pixel at 1280 x 720).
constexpr float kShopBarWidth = 130;
constexpr float kTopBarHeight = 80;
constexpr float kFloorHeight = 0.35f;  // world units of sand at the bottom

struct LevelScene {
  std::string name;
  GameMode mode;
  LevelType level;
};

using menu_widgets::rect;
using menu_widgets::stretch;
using menu_widgets::ui;

platform::Image& image(GameObject& go, Color c) {
  auto& img = go.add_component<platform::Image>();
  img.set_color(c);
  return img;
}

platform::Text& label(GameObject& go, const std::string& text, float size, Color c = Color::white()) {
  auto& t = go.add_component<platform::Text>();
  t.set_text(text);
  t.font_size = size;
  t.set_color(c);
  t.raycast_target = false;
  return t;
}

GameObject& button(Engine& e, const char* name, GameObject& parent, Vec2 anchor, Vec2 pivot, Vec2 pos, Vec2 size,
                   Color c, const std::string& caption) {
  GameObject& go = ui(e, name, parent, anchor, pivot, pos, size);
  go.set_tag("Button");
  image(go, c);
  go.add_component<platform::Button>();
  if (!caption.empty()) {
    GameObject& t = stretch(e, "Caption", go);
    label(t, caption, 22);
  }
  return go;
}

void add_tank(Engine& e) {
  GameObject& cam = e.create_object("TremlocamCameraForShake");
  cam.set_tag("MainCamera");
  cam.add_component<platform::Camera>();

  auto water = std::make_shared<platform::SpriteArt>();
  platform::ArtShape sea;
  sea.kind = platform::ArtShape::Kind::RoundedRect;
  sea.size = {1, 1};
  sea.fill = Color::rgb(40, 130, 190);
  sea.gradient = true;
  sea.fill_bottom = Color::rgb(10, 50, 100);
  water->shapes.push_back(sea);
  for (int i = 0; i < 5; ++i) {  // light shafts from the surface
    platform::ArtShape ray;
    ray.kind = platform::ArtShape::Kind::Polygon;
    float x = -0.4f + 0.2f * static_cast<float>(i);
    ray.points = {{x - 0.03f, 0.5f}, {x + 0.03f, 0.5f}, {x + 0.1f, -0.2f}, {x + 0.02f, -0.2f}};
    ray.fill = Color{1, 1, 1, 0.07f};
    water->shapes.push_back(ray);
  }
  auto bg = std::make_shared<platform::Sprite>();
  bg->name = "TankBackground";
  bg->size = {12.8f, 7.2f};
  bg->art = water;
  GameObject& back = e.create_object("Bg");
  auto& bsr = back.add_component<platform::SpriteRenderer>();
  bsr.sprite = bg;
  bsr.sorting_layer = "Background";

  auto sand = std::make_shared<platform::SpriteArt>();
  platform::ArtShape dune;
  dune.kind = platform::ArtShape::Kind::RoundedRect;
  dune.size = {1, 1};
  dune.corner_radius = 0.2f;
  dune.fill = Color::rgb(230, 200, 140);
  dune.gradient = true;
  dune.fill_bottom = Color::rgb(170, 130, 80);
  sand->shapes.push_back(dune);
  for (int i = 0; i < 9; ++i) {  // pebbles
    platform::ArtShape pebble;
    pebble.kind = platform::ArtShape::Kind::Ellipse;
    pebble.center = {-0.45f + 0.11f * static_cast<float>(i), -0.15f + 0.1f * static_cast<float>(i % 3)};
    pebble.size = {0.012f, 0.2f};
    pebble.fill = Color::rgb(150, 120, 90);
    sand->shapes.push_back(pebble);
  }
  auto floorSprite = std::make_shared<platform::Sprite>();
  floorSprite->name = "TankFloor";
  floorSprite->size = {12.8f, kFloorHeight};
  floorSprite->art = sand;
  GameObject& ground = e.create_object("Ground");
  ground.set_tag("Ground");
  ground.transform().set_position({0, -3.6f + kFloorHeight / 2, 0});
  auto& gsr = ground.add_component<platform::SpriteRenderer>();
  gsr.sprite = floorSprite;
  gsr.sorting_layer = "Background";
  gsr.sorting_order = 1;
  // Its top stands above the pellets' floor line so that a landing potion still touches it.
  ground.add_component<platform::BoxCollider2D>(Vec2{12.8f, kFloorHeight});
}

// What each shop button shows: its pictures (children of the button, by the names the bar
// switches) and whether the level's layout shows it from the start.
struct ShopIcon {
  const char* name;
  platform::SpritePtr sprite;
  bool active = true;
  bool nativeSize = false;
};

struct ShopSlot {
  const char* name;
  std::vector<ShopIcon> icons;
};

std::vector<ShopSlot> shop_slots() {
  return {
      {"BtnGMZJFish", {{"Icon", ShopBarArt::FishSprite(ZJFishType::Little)}}},
      {"BtnGMFishMom", {{"Icon", ShopBarArt::FishSprite(ZJFishType::LittleFishMom)}}},
      {"BtnUpdateJiDan",
       {{"eggImage", ShopBarArt::EggSprite(0), true, true}, {"WholeEgg", ShopBarArt::WholeEggSprite(), false}}},
      {"BtnGMShiWuType",
       {{"MediumShiWuForMenu", ShopBarArt::FoodUpgradeSprite(ShiWuType::Medium)},
        {"BigShiWuForMenu", ShopBarArt::FoodUpgradeSprite(ShiWuType::biggest), false}}},
      {"BtnGMShiWuCount", {{"Icon", ShopBarArt::FoodCapSprite()}}},
      {"BtnGMWQType", {{"WQImage", ShopBarArt::WeaponSprite(0)}}},
      {"BtnGMXiaoSRY", {{"Icon", ShopBarArt::FishSprite(ZJFishType::XiaoSRY)}}},
      {"BtnGMYaoShui", {{"Icon", ShopBarArt::PotionSprite()}}},
      {"BtnGMFourLeggedFish", {{"Icon", ShopBarArt::FourLeggedFishSprite()}}},
      {"BtnGMTwoTongsFish", {{"Icon", ShopBarArt::TwoTongsFishSprite()}}},
      {"BtnGMBigHeadFish", {{"Icon", ShopBarArt::FishSprite(ZJFishType::BigHead)}}},
      {"BtnGMBigSRY", {{"Icon", ShopBarArt::FishSprite(ZJFishType::BigSRY)}}},
      {"BtnSJianModeJiDan", {{"Icon", ShopBarArt::RandomPetSprite()}}},
  };
}

// The fish button a fresh level offers from the start: the little fish, or the fish mother on
// the levels that breed fish; the boss level sells no fish.
const char* starting_button(const LevelScene& scene) {
  if (scene.level == LevelType::LVBoss) return nullptr;
  bool mothers = (scene.level >= LevelType::LV16 && scene.level <= LevelType::LV20 && scene.mode == GameMode::Risk) ||
                 scene.level == LevelType::BigLV4;
  return mothers ? "BtnGMFishMom" : "BtnGMZJFish";
}

void add_shop_bar(Engine& e, GameObject& gui, const LevelScene& scene) {
  GameObject& bar = ui(e, "LeftVMenuBar", gui, {0, 1}, {0, 1}, {0, -kTopBarHeight}, {kShopBarWidth, 720 - kTopBarHeight});
  bar.set_tag("Button");
  image(bar, Color::rgb(25, 60, 95, 235));
  ui(e, "AvailableSwimTopLeftPosMark", bar, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  platform::SpritePtr plate = ShopBarArt::ButtonPlateSprite();
  const char* shownAtStart = starting_button(scene);
  float y = -6;
  for (const ShopSlot& slot : shop_slots()) {
    GameObject& holder = ui(e, slot.name, bar, {0.5f, 1}, {0.5f, 1}, {0, y}, {124, 46});
    GameObject& b = ui(e, "Button", holder, {0, 0.5f}, {0, 0.5f}, {2, 0}, {60, 44});
    b.set_tag("Button");
    image(b, Color::white()).sprite = plate;
    b.add_component<platform::Button>();
    for (const ShopIcon& icon : slot.icons) {
      GameObject& pic = ui(e, icon.name, b, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {50, 36});
      auto& img = image(pic, Color::white());
      img.sprite = icon.sprite;
      img.preserve_aspect = true;
      img.raycast_target = false;
      if (icon.nativeSize) img.set_native_size();
      pic.set_active(icon.active);
    }
    if (std::string(slot.name) == "BtnGMShiWuCount") {
      GameObject& num = ui(e, "NumText", b, {1, 0}, {1, 0}, {-3, 1}, {30, 20});
      auto& rich = num.add_component<platform::RichText>();
      rich.set_text("2");
      rich.font_size = 17;
      rich.bold = true;
      rich.alignment = platform::DrawItem::Align::Right;
      rich.raycast_target = false;
    }
    // Buttons start hidden but the level's fish button; the unlock chain shows the others.
    b.set_active(shownAtStart && std::string(slot.name) == shownAtStart);
    GameObject& price = ui(e, "money", holder, {1, 0.5f}, {1, 0.5f}, {-1, 0}, {60, 24});
    platform::Text& t = label(price, "", 14, Color::rgb(255, 235, 120));
    t.bold = true;
    t.alignment = platform::DrawItem::Align::Left;
    price.set_active(false);
    y -= 48;
  }
  // Added once its buttons exist: the bar binds them when it is created.
  bar.add_component<LeftVMenuBar>();
}

void add_top_bar(Engine& e, GameObject& gui, const LevelScene& scene) {
  GameObject& top = e.create_object("TopBar", &gui);
  auto& rt = rect(top);
  rt.set_anchors({0, 1}, {1, 1});
  rt.set_pivot({0.5f, 1});
  rt.set_size_delta({0, kTopBarHeight});
  rt.set_anchored_position({0, 0});
  image(top, Color::rgb(20, 45, 75, 240));

  GameObject& layout = ui(e, "TopRightUILayout", gui, {1, 1}, {1, 1}, {-10, -8}, {520, 64});
  button(e, "BtnPause", layout, {1, 0.5f}, {1, 0.5f}, {0, 0}, {64, 64}, Color::rgb(250, 210, 80), "II");
  GameObject& shells = ui(e, "BeKeTotalValue", layout, {1, 0.5f}, {1, 0.5f}, {-80, 0}, {190, 56});
  image(shells, Color::rgb(10, 30, 55, 220));
  GameObject& shellText = ui(e, "Text", shells, {0.5f, 0.5f}, {0.5f, 0.5f}, {-20, 0}, {120, 40});
  label(shellText, "0", 26, Color::rgb(255, 230, 180));
  button(e, "Button", shells, {1, 0.5f}, {1, 0.5f}, {-4, 0}, {44, 44}, Color::rgb(90, 200, 120), "+");
  ui(e, "BKeMoveEndPosMark", shells, {0, 0.5f}, {0.5f, 0.5f}, {20, 0}, {0, 0});
  // The virtual aquarium pays in shells alone and has no level caption.
  if (scene.mode == GameMode::XNi) return;
  GameObject& moneyBg = ui(e, "MoneyBg", layout, {1, 0.5f}, {1, 0.5f}, {-280, 0}, {220, 56});
  image(moneyBg, Color::rgb(10, 30, 55, 220));
  GameObject& coin = ui(e, "MoneyIconMark", moneyBg, {0, 0.5f}, {0.5f, 0.5f}, {28, 0}, {40, 40});
  image(coin, Color::rgb(250, 200, 40));
  GameObject& money = ui(e, "TotalMoney", moneyBg, {0.5f, 0.5f}, {0.5f, 0.5f}, {20, 0}, {150, 44});
  label(money, "0", 30);
  money.add_component<TotalMoney>();

  GameObject& caption = ui(e, "TxtWhickLevel", gui, {0.5f, 1}, {0.5f, 1}, {-80, -18}, {360, 44});
  // Only an adventure level has a caption; the controller writes it at a fresh start.
  label(caption, "", 28);
}

void build_level(Engine& e, const LevelScene& scene) {
  add_service_wrappers(e);
  add_tank(e);
  // The pearl oyster's spot on the sand, under the background it belongs to.
  const char* background = scene.level == LevelType::LVBoss ? "BossBg" : scene.mode == GameMode::XNi ? "X1" : "B1";
  GameObject& bg = e.create_object(background);
  e.create_object("AnimalZhengZhuBeiPlaceHolder", &bg).transform().set_position({1.2f, -3.6f + kFloorHeight + 0.05f, 0});

  GameObject& manager = e.create_object("GameManager");
  if (scene.mode == GameMode::Risk) {
    const int n = static_cast<int>(scene.level) + 1;
    if (scene.level == LevelType::LVBoss) {
      manager.add_component<BossLevel>();
    } else if (const RiskLevelDef* row = RiskLevelDef::ForLevel(n)) {
      manager.add_component<RiskLV>(*row);
    } else {
      manager.add_component<JLRiskGame>().sceneLevelType = scene.level;
    }
  } else if (scene.mode == GameMode::XNi) {
    // The shell manager first: the tank controller takes it from this object at start.
    manager.add_component<BKeManager>();
    manager.add_component<XNiGameLevel>();
    XNiSceneParts::AddOrnamentPlaces(e);
  } else if (const BigLevelDef* row = BigLevelDef::For(scene.mode, static_cast<int>(scene.level) - 20)) {
    if (scene.mode == GameMode::Timekeeping) {
      manager.add_component<SJianLevel>(*row);
    } else {
      manager.add_component<TZhanMDLevel>(*row);
    }
  } else {
    manager.add_component<GameManager>().gameMode = scene.mode;
  }

  GameObject& canvasObject = e.create_object("Canvas");
  auto& canvas = canvasObject.add_component<platform::Canvas>();
  canvas.sorting_layer = "GUI";
  GameObject& gui = stretch(e, "GUI", canvasObject);
  add_top_bar(e, gui, scene);
  if (scene.mode == GameMode::XNi)
    XNiSceneParts::AddMenuBar(e, gui, kTopBarHeight);
  else
    add_shop_bar(e, gui, scene);

  GameObject& prompts = ui(e, "BottomPrompts", gui, {0.5f, 0}, {0.5f, 0}, {60, 10}, {640, 70});
  GameObject& promptBg = stretch(e, "Bg", prompts);
  GameObject& promptImage = ui(e, "Image", promptBg, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {600, 60});
  image(promptImage, Color::white()).raycast_target = false;
  // The picture is on screen while it is active.
  promptImage.set_active(false);
  GameObject& menuPrompts = stretch(e, "MenuPrompts", gui);
  for (const char* n : {"PromptGMZJFish", "PromptGMJiDan", "PromptGMShiWu"}) {
    GameObject& p = ui(e, n, menuPrompts, {0, 1}, {0, 1}, {kShopBarWidth + 6, -kTopBarHeight - 10}, {220, 60});
    image(p, Color::rgb(255, 250, 210)).raycast_target = false;
    p.set_active(false);
  }
  ui(e, "BubblePlaceHolder", gui, {0.5f, 0}, {0.5f, 0.5f}, {0, 0}, {0, 0});

  GameObject& tadpole = stretch(e, "KDouBShengCanvas", gui);
  GameObject& tadpoleBackdrop = stretch(e, "Backdrop", tadpole);
  tadpoleBackdrop.set_tag("Button");
  image(tadpoleBackdrop, Color{0, 0, 0, 0.55f});
  tadpole.set_active(false);

  GameObject& sub = stretch(e, "SubCanvas", gui);
  LevelPanels::build_pause_panel(e, sub);
  LevelPanels::build_game_over_panel(e, sub);
  if (scene.mode != GameMode::XNi) LevelPanels::build_revive_panel(e, sub);
  DialogPanelBuilder::Options dialog;
  dialog.withForResult = scene.mode == GameMode::Timekeeping;  // the time-up dialog's result button
  DialogPanelBuilder::build(e, sub, dialog);
  if (scene.mode == GameMode::Timekeeping) {
    GameObject& timeUi = ui(e, "SJianModeUI", gui, {0.5f, 1}, {0.5f, 1}, {-80, -14}, {220, 52});
    image(timeUi, Color::rgb(10, 30, 55, 220)).raycast_target = false;
    label(stretch(e, "RemainingSJianText", timeUi), "", 32, Color::rgb(255, 235, 120)).bold = true;
    timeUi.set_active(false);
  }
  if (scene.mode == GameMode::TZhan) {
    GameObject& challengeUi = ui(e, "TZhanMDUI", gui, {0.5f, 1}, {0.5f, 1}, {-80, -14}, {300, 52});
    image(challengeUi, Color::rgb(120, 30, 30, 220)).raycast_target = false;
    label(stretch(e, "Text", challengeUi), "PRICES RISE!", 24, Color::rgb(255, 220, 200)).bold = true;
    challengeUi.set_active(false);
  }
  NoNetworkPanelBuilder::build(e, sub);
  StorePanelBuilder::build(e, sub);
  if (scene.level == LevelType::LVBoss) {
    // A tip beside the shop bar, not an overlay: the whole egg under it must stay pressable.
    GameObject& tip = ui(e, "EndBossLevelTip", sub, {0, 1}, {0, 1}, {kShopBarWidth + 8, -kTopBarHeight - 100}, {330, 56});
    image(tip, Color::rgb(255, 244, 214)).raycast_target = false;
    label(stretch(e, "Text", tip), "Tap the whole egg to finish!", 24, Color::rgb(60, 35, 10)).bold = true;
    tip.set_active(false);
  }

  platform::Canvas::refresh_all(e);
}

void add(LevelScene scene) {
  std::string name = scene.name;
  platform::SceneManager::register_builder(std::move(name), [scene](Engine& e) { build_level(e, scene); });
}

}  // namespace

void register_level_scenes() {
  for (int i = 1; i <= 20; ++i)
    add({"RiskLV" + std::to_string(i), GameMode::Risk, static_cast<LevelType>(i - 1)});
  add({"BossLevel", GameMode::Risk, LevelType::LVBoss});
  add({"XNiScene", GameMode::XNi, LevelType::XNi});
  for (int i = 1; i <= 4; ++i) {
    add({"SJianModeLevel" + std::to_string(i), GameMode::Timekeeping, static_cast<LevelType>(20 + i)});
    add({"TZhanMDLevel" + std::to_string(i), GameMode::TZhan, static_cast<LevelType>(20 + i)});
  }
}

}  // namespace content
