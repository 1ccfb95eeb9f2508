#include "content/level_scene.hpp"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "content/art_shapes.hpp"
#include "content/dialog_panel_builder.hpp"
#include "content/effect_templates.hpp"
#include "content/k_dou_b_sheng_panel_builder.hpp"
#include "content/level_panels.hpp"
#include "content/menu_widgets.hpp"
#include "content/no_network_panel_builder.hpp"
#include "content/service_wrappers.hpp"
#include "content/store_panel_builder.hpp"
#include "content/top_bar_layout.hpp"
#include "content/pickup_templates.hpp"
#include "content/shop_bar_art.hpp"
#include "content/xni_scene_parts.hpp"
#include "foundation/global.hpp"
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
#include "platform/services/ad_types.hpp"
#include "platform/ui/button.hpp"
#include "foundation/tremlocam_shake.hpp"
#include "platform/graphics/camera.hpp"
#include "platform/graphics/camera_noise.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/core/engine.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/rich_text.hpp"
#include "platform/core/scene_manager.hpp"
#include "platform/graphics/sprite_renderer.hpp"
#include "platform/ui/text.hpp"
#include "tank/effects/fish_group_manager.hpp"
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
constexpr float kShopBarWidth = 164;
constexpr float kTopBarHeight = 72;
constexpr float kShopSlotHeight = 49;  // thirteen slots under the top bar
constexpr float kFloorHeight = 0.35f;  // world units of sand at the bottom

struct LevelScene {
  std::string name;
  GameMode mode;
  LevelType level;
};

using menu_widgets::rect;
using menu_widgets::stretch;
using menu_widgets::ui;

using menu_widgets::Look;
using menu_widgets::look_face;
using menu_widgets::picture;

// A label of the level screen: bold, white unless told, shrinking to stay in its box.
platform::Text& label(GameObject& go, const std::string& text, float size, Color c = Color::white(),
                      platform::DrawItem::Align align = platform::DrawItem::Align::Center) {
  platform::Text& t = menu_widgets::label(go, text, size, c);
  t.alignment = align;
  t.fit = platform::TextFit::Shrink;
  t.min_font_size = std::max(12.f, size * 0.6f);
  return t;
}

void add_tank(Engine& e) {
  GameObject& cam = e.create_object("TremlocamCameraForShake");
  cam.set_tag("MainCamera");
  cam.add_component<platform::Camera>();
  // The sneeze shakes the picture through the camera's noise.
  cam.add_component<platform::CameraNoise>();
  cam.add_component<TremlocamShake>();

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
  // The boat's shadow under the surface; the schools swim in front of or behind it.
  GameObject& boat = e.create_object("boat", &back);
  boat.transform().set_local_position({2.6f, 2.75f, 0});
  auto& boatSr = boat.add_component<platform::SpriteRenderer>();
  boatSr.sprite = BoatSprite();
  boatSr.sorting_layer = "Background";
  boatSr.sorting_order = 1000;
  GameObject& schools = e.create_object("FishGroupManager");
  schools.add_component<FishGroupManager>().fishGroupTemplateList = FishGroupTemplates();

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
  // In front of the background life, which swims about order 1000 of this layer: the schools,
  // the boat's shadow and the bubble columns beside it go behind the sand, not over it.
  gsr.sorting_order = 1100;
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

// The slot of a shop button counted from the top, for the pointers that show it.
float slot_y(int slot) { return -4 - kShopSlotHeight * static_cast<float>(slot); }

void add_shop_bar(Engine& e, GameObject& gui, const LevelScene& scene) {
  GameObject& bar = ui(e, "LeftVMenuBar", gui, {0, 1}, {0, 1}, {0, -kTopBarHeight}, {kShopBarWidth, 720 - kTopBarHeight});
  bar.set_tag("Button");
  picture(bar,
          menu_widgets::face("ShopBarFace", {kShopBarWidth, 720 - kTopBarHeight}, Color::rgb(40, 90, 140),
                             Color::rgb(20, 50, 90), Color::rgb(10, 25, 50)),
          true);
  ui(e, "AvailableSwimTopLeftPosMark", bar, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  const Vec2 slotSize{kShopBarWidth - 8, kShopSlotHeight - 3}, buttonSize{66, kShopSlotHeight - 5};
  namespace a = content::art;
  const platform::SpritePtr slotFace = a::sprite(
      "ShopSlotFace", slotSize / 100.f, {a::box({0, 0}, {1, 1}, 0.3f, Color{0, 0, 0, 0.12f}, Color{1, 1, 1, 0.08f}, 0.04f)});
  const platform::SpritePtr buttonFace = look_face(Look::Blue, buttonSize);
  const char* shownAtStart = starting_button(scene);
  int n = 0;
  for (const ShopSlot& slot : shop_slots()) {
    // An empty slot shows where the level's chain will put a button.
    GameObject& holder = ui(e, slot.name, bar, {0.5f, 1}, {0.5f, 1}, {0, slot_y(n++)}, slotSize);
    picture(holder, slotFace);
    GameObject& b = ui(e, "Button", holder, {0, 0.5f}, {0, 0.5f}, {2, 0}, buttonSize);
    b.set_tag("Button");
    picture(b, buttonFace, true);
    b.add_component<platform::Button>();
    for (const ShopIcon& icon : slot.icons) {
      GameObject& pic = ui(e, icon.name, b, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {58, 38});
      auto& img = picture(pic, icon.sprite);
      img.preserve_aspect = true;
      if (icon.nativeSize) img.set_native_size();
      pic.set_active(icon.active);
    }
    if (std::string(slot.name) == "BtnGMShiWuCount") {
      GameObject& num = ui(e, "NumText", b, {1, 0}, {1, 0}, {-4, 1}, {30, 22});
      auto& rich = num.add_component<platform::RichText>();
      rich.set_text("2");
      rich.font_size = 18;
      rich.bold = true;
      rich.alignment = platform::DrawItem::Align::Right;
      rich.raycast_target = false;
    }
    // Buttons start hidden but the level's fish button; the unlock chain shows the others.
    b.set_active(shownAtStart && std::string(slot.name) == shownAtStart);
    GameObject& price = ui(e, "money", holder, {1, 0.5f}, {1, 0.5f}, {-2, 0}, {slotSize.x - buttonSize.x - 8, 30});
    label(price, "", 22, menu_widgets::colours::gold, platform::DrawItem::Align::Left);
    price.set_active(false);
  }
  // Added once its buttons exist: the bar binds them when it is created.
  bar.add_component<LeftVMenuBar>();
}

platform::SpritePtr top_strip_sprite() {
  namespace a = content::art;
  return a::sprite("LevelTopStrip", {12.8f, kTopBarHeight / 100},
                   {a::with_gradient(a::box({0, 0}, {1, 1}, 0, Color::rgb(30, 70, 115, 235)), Color::rgb(12, 35, 65, 235)),
                    a::box({0, -0.47f}, {1, 0.06f}, 0, Color::rgb(120, 70, 30))});
}

// The number on a counter plate: white, left of its plate's free room.
platform::Text& counter_number(Engine& e, const char* name, GameObject& plate, float width) {
  GameObject& go = ui(e, name, plate, {0, 0.5f}, {0, 0.5f}, {rect(plate).size().y, 0}, {width, 44});
  return label(go, "0", 30, Color::white(), platform::DrawItem::Align::Left);
}

void add_top_bar(Engine& e, GameObject& gui, const LevelScene& scene) {
  GameObject& top = stretch(e, "TopBar", gui);
  auto& rt = rect(top);
  rt.set_anchors({0, 1}, {1, 1});
  rt.set_pivot({0.5f, 1});
  rt.set_size_delta({0, kTopBarHeight});
  rt.set_anchored_position({0, 0});
  picture(top, top_strip_sprite());

  GameObject& layout = ui(e, "TopRightUILayout", gui, {1, 1}, {1, 1}, {-10, -6}, {560, 60});
  GameObject& pause =
      menu_widgets::button(e, "BtnPause", layout, {1, 0.5f}, {1, 0.5f}, {0, 0}, {58, 58}, look_face(Look::Blue, {58, 58}));
  rect(picture(stretch(e, "Icon", pause), menu_widgets::pause_icon()).game_object()).set_size_delta({-16, -16});

  GameObject& shells = menu_widgets::counter(e, "BeKeTotalValue", layout, {1, 0.5f}, {1, 0.5f}, {-70, 0}, {200, 56},
                                             menu_widgets::shell_icon(), "bkeIcon");
  counter_number(e, "Text", shells, 86);
  GameObject& plus = menu_widgets::button(e, "Button", shells, {1, 0.5f}, {1, 0.5f}, {-6, 0}, {44, 44},
                                          look_face(Look::Green, {44, 44}));
  menu_widgets::caption(e, plus, "+", 36, Color::white());
  ui(e, "BKeMoveEndPosMark", shells, {0, 0.5f}, {0.5f, 0.5f}, {29, 0}, {0, 0});
  // The mode's own counter: the time left, or the challenge's rising prices.
  GameObject* modeUi = nullptr;
  if (scene.mode == GameMode::Timekeeping) {
    GameObject& timeUi = ui(e, "SJianModeUI", gui, {1, 1}, {1, 1}, {-502, -8}, {220, 56});
    picture(timeUi, look_face(Look::Blue, {220, 56}));
    label(stretch(e, "RemainingSJianText", timeUi), "", 32, menu_widgets::colours::gold);
    timeUi.set_active(false);
    modeUi = &timeUi;
  }
  if (scene.mode == GameMode::TZhan) {
    GameObject& challengeUi = ui(e, "TZhanMDUI", gui, {1, 1}, {1, 1}, {-502, -8}, {240, 56});
    picture(challengeUi, look_face(Look::Red, {240, 56}));
    label(stretch(e, "Text", challengeUi), "PRICES RISE!", 26, Color::white());
    challengeUi.set_active(false);
    modeUi = &challengeUi;
  }
  // Right to left in the bar, the pause button, the shells, the coins, the mode's counter and the
  // level's name; those that do not fit right of the banner's place go into a row under it.
  auto& bar = top.add_component<TopBarLayout>();
  bar.barHeight = kTopBarHeight;
  bar.banner = {static_cast<float>(Global::AdmobBannerTopXOffset), 0, platform::standard_banner_size.x,
                platform::standard_banner_size.y};
  bar.controls = {&pause, &shells};
  // The virtual aquarium pays in shells alone and has no level caption.
  if (scene.mode == GameMode::XNi) return;
  GameObject& moneyBg = menu_widgets::counter(e, "MoneyBg", layout, {1, 0.5f}, {1, 0.5f}, {-282, 0}, {200, 56},
                                              menu_widgets::coin_icon(), "MoneyIconMark");
  counter_number(e, "TotalMoney", moneyBg, 130).game_object().add_component<TotalMoney>();
  bar.controls.emplace_back(&moneyBg);
  if (modeUi) bar.controls.emplace_back(modeUi);

  GameObject& caption = ui(e, "TxtWhickLevel", gui, {1, 1}, {1, 1}, {-502, -12}, {300, 48});
  // The adventure's controller writes the level's name; the other modes show their own panels.
  label(caption, "", 30, menu_widgets::colours::gold, platform::DrawItem::Align::Right);
  bar.controls.emplace_back(&caption);
}

// A picture pointing left at a shop button, saying what to buy there.
platform::SpritePtr menu_prompt_sprite(const char* name, const char* words) {
  namespace a = content::art;
  const Color cream = menu_widgets::colours::cream, wood = menu_widgets::colours::wood;
  return a::sprite(name, {3.0f, 0.6f},
                   {a::polygon({{-0.5f, 0}, {-0.43f, 0.22f}, {-0.43f, -0.22f}}, cream, wood, 0.04f),
                    a::with_gradient(a::box({0.035f, 0}, {0.93f, 0.92f}, 0.35f, cream, wood, 0.05f), Color::rgb(245, 225, 180)),
                    a::text({0.04f, 0}, {0.84f, 0.5f}, menu_widgets::colours::ink, words)});
}

void build_level(Engine& e, const LevelScene& scene) {
  add_service_wrappers(e);
  add_tank(e);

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
  canvas.sorting_order = menu_widgets::kHudSortingOrder;
  GameObject& gui = stretch(e, "GUI", canvasObject);
  add_top_bar(e, gui, scene);
  if (scene.mode == GameMode::XNi)
    XNiSceneParts::AddMenuBar(e, gui, kTopBarHeight);
  else
    add_shop_bar(e, gui, scene);

  // Centred under the tank, right of the shop bar.
  GameObject& prompts = ui(e, "BottomPrompts", gui, {0.5f, 0}, {0.5f, 0}, {kShopBarWidth / 2, 10}, {640, 70});
  GameObject& promptBg = stretch(e, "Bg", prompts);
  GameObject& promptImage = ui(e, "Image", promptBg, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {600, 60});
  picture(promptImage, nullptr);
  // The picture is on screen while it is active.
  promptImage.set_active(false);
  GameObject& menuPrompts = stretch(e, "MenuPrompts", gui);
  // Each points at its shop button: the small fish, the egg pieces and the better food.
  struct MenuPrompt { const char* name; int slot; const char* words; };
  for (const MenuPrompt& m : {MenuPrompt{"PromptGMZJFish", 0, "BUY A FISH HERE!"},
                              MenuPrompt{"PromptGMJiDan", 2, "BUY EGG PIECES HERE!"},
                              MenuPrompt{"PromptGMShiWu", 3, "BETTER FOOD HERE!"}}) {
    const float y = -kTopBarHeight + slot_y(m.slot) - (kShopSlotHeight - 3) / 2;
    GameObject& p = ui(e, m.name, menuPrompts, {0, 1}, {0, 0.5f}, {kShopBarWidth + 2, y}, {300, 60});
    picture(p, menu_prompt_sprite(m.name, m.words));
    p.set_active(false);
  }
  ui(e, "BubblePlaceHolder", gui, {0.5f, 0}, {0.5f, 0.5f}, {0, 0}, {0, 0});


  // The overlays: each sorts above the tank, the controls and what flies to the counters.
  BuildKDouBShengPanel(e, gui);

  GameObject& sub = menu_widgets::overlay_layer(e, "SubCanvas", gui);
  if (scene.level == LevelType::LVBoss) {
    // A tip pointing at the egg button, not an overlay: the whole egg must stay pressable. First
    // in the layer, so that every panel opened later covers it.
    const float y = -kTopBarHeight + slot_y(2) - (kShopSlotHeight - 3) / 2;
    GameObject& tip = ui(e, "EndBossLevelTip", sub, {0, 1}, {0, 0.5f}, {kShopBarWidth + 2, y}, {340, 60});
    picture(tip, menu_prompt_sprite("EndBossLevelTipFace", "TAP THE WHOLE EGG TO FINISH!"));
    tip.set_active(false);
  }
  LevelPanels::build_pause_panel(e, sub);
  LevelPanels::build_game_over_panel(e, sub);
  if (scene.mode != GameMode::XNi) LevelPanels::build_revive_panel(e, sub);
  DialogPanelBuilder::Options dialog;
  dialog.withForResult = scene.mode == GameMode::Timekeeping;  // the time-up dialog's result button
  DialogPanelBuilder::build(e, sub, dialog);
  NoNetworkPanelBuilder::build(e, sub);
  StorePanelBuilder::build(e, sub);

  // The pearl oyster's spot on the sand, under the background it belongs to (the aquarium's own
  // background holds its ornaments' spots too).
  const char* background = scene.level == LevelType::LVBoss ? "BossBg" : scene.mode == GameMode::XNi ? "X1" : "B1";
  GameObject* bg = e.find(background);
  if (!bg) bg = &e.create_object(background);
  e.create_object("AnimalZhengZhuBeiPlaceHolder", bg).transform().set_position({1.2f, -3.6f + kFloorHeight + 0.05f, 0});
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
