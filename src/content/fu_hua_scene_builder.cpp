/*
 * Lays out the screen where pets are hatched and picked. The tiles go on a low canvas inside a
 * scroll view, and the buttons, tip and panels go on a second canvas far above it. The panels, and
 * the parts of a tile that depend on its state, are built once and left inactive, so later code
 * only has to switch them on and fill in pictures. The controller is added when all the objects
 * are in place, and the canvases are refreshed last.
 */
#include "content/fu_hua_scene_builder.hpp"

#include <string>

#include "content/art_shapes.hpp"
#include "content/dialog_panel_builder.hpp"
#include "content/menu_widgets.hpp"
#include "content/pet_menu_art.hpp"
#include "content/scene_art.hpp"
#include "pets/animal_fu_hua_xuan_ze_scene.hpp"
#include "pets/animal_xuan_ze_item.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/scroll_rect.hpp"

namespace content {
namespace {

using platform::Color;
using platform::Engine;
using platform::GameObject;
using platform::Vec2;
namespace a = content::art;
using namespace content::menu_widgets;
using namespace content::scene_art;

constexpr Vec2 kTile{132, 150};
constexpr float kGap = 10;
// Twenty-four tiles in eight columns make three rows. The board height in build has that 3 written
// out, so a change here must be carried over there.
constexpr int kColumns = 8;
// The hatch panel's egg and pet draw above the panels' canvas.
constexpr int kPanelsOrder = 32760;

// Reading order on the board, left to right and top to bottom; two lines of this table make one
// row on screen. The order is for display only, because each tile stores its own kind.
const AnimailType kTileOrder[24] = {
    AnimailType::WoLiu,      AnimailType::ZhengZhuBei, AnimailType::JianFish,   AnimailType::FishMother,
    AnimailType::SeaHorse,   AnimailType::WaterMother, AnimailType::FishBone,   AnimailType::DaZhaXie,
    AnimailType::BeautyFish, AnimailType::Whale,       AnimailType::Tortoise,   AnimailType::WindupShark,
    AnimailType::LampFish,   AnimailType::WhiteHaiTun, AnimailType::Conch,      AnimailType::BianBianFish,
    AnimailType::FlashFish,  AnimailType::RedShark,    AnimailType::RelifeFish, AnimailType::KDou,
    AnimailType::DXiang,     AnimailType::BZi,         AnimailType::XiaoKL,     AnimailType::QEi};

void add_tile(Engine& e, GameObject& content, int index, AnimailType type) {
  // The name comes from the controller's own class, so the tile and the code that looks for it
  // cannot drift apart.
  const std::string name = AnimalFuHuaXuanZeScene::TileNameOf(type);
  // Tiles are placed from the content's top left corner, with y going down. Index 10 is column 2,
  // row 1, so its centre lies at x = 2 * 142 + 66 = 350 and y = -160 - 75 = -235.
  const int col = index % kColumns, row = index / kColumns;
  // Centred pivots: the pet pictures are placed from the tile's middle.
  GameObject& tile = ui(e, name.c_str(), content, {0, 1}, {0.5f, 0.5f},
                        {static_cast<float>(col) * (kTile.x + kGap) + kTile.x / 2,
                         -static_cast<float>(row) * (kTile.y + kGap) - kTile.y / 2},
                        kTile);
  tile.set_tag("Button");
  // Fully transparent: it gives the button an area as large as the tile, while the visible faces
  // are children below.
  picture(tile, nullptr, true).set_color(Color{1, 1, 1, 0});
  tile.add_component<platform::Button>();
  picture(stretch(e, "NormalBg", tile),
          face("TileNormal", kTile, Color::rgb(120, 200, 240), Color::rgb(40, 110, 190), Color::rgb(20, 50, 100)));
  // Created after the normal face, so it covers that face when switched on and nothing has to be
  // hidden.
  GameObject& selected = stretch(e, "SelectBg", tile);
  picture(selected, face("TileSelected", kTile, Color::rgb(255, 225, 110), Color::rgb(240, 150, 40), Color::rgb(140, 70, 10)));
  selected.set_active(false);
  // At 140 wide the rays stick out 4 on each side of the tile, which still fits in the gap of 10.
  GameObject& ray = centred(e, "Ray", tile, {0, 8}, {140, 140});
  picture(ray, rays_sprite("TileRays", Color{1, 0.95f, 0.6f, 0.6f}));
  ray.set_active(false);
  // A tile starts out locked: of the lock, egg, name and info button only the lock is left active.
  GameObject& lock = centred(e, "JiDanLock", tile, {0, 6}, {75, 100});
  picture(lock, egg_sprite("LockedEgg", true));
  GameObject& tileEgg = egg(e, "FuHuaEggbreak", tile, {0, 6}, 100, type, AnimalXuanZeItem::kPictureSortingOrder);
  tileEgg.set_active(false);
  GameObject& nameImage = ui(e, "NameImage", tile, {0.5f, 0}, {0.5f, 0}, {0, 6}, {124, 26});
  picture(nameImage, PetNameSprite(type));
  nameImage.set_active(false);
  GameObject& info = button(e, "BtnInfo", tile, {1, 1}, {1, 1}, {-4, -4}, {32, 32},
                            face("InfoFace", {32, 32}, Color::rgb(150, 235, 140), Color::rgb(50, 165, 90), Color::rgb(20, 80, 30)));
  caption(e, info, "i", 22, Color::white());
  info.set_active(false);
  // Added once all the children exist. The kind is set after add_component returns, so it is not
  // available while the component is being added.
  tile.add_component<AnimalXuanZeItem>().animailType = type;
}

void add_hatch_panel(Engine& e, GameObject& sub) {
  GameObject& p = stretch(e, "FuHuaPanel", sub);
  backdrop(e, p, 0.7f);
  GameObject& body = panel(e, "Body", p, {0, 10}, {980, 560});
  title(e, body, "A NEW PET HATCHED!", -24, 40);
  GameObject& ray = centred(e, "Ray", p, {-250, 10}, {360, 360});
  picture(ray, rays_sprite("HatchRays", Color{1, 0.85f, 0.3f, 0.75f}));
  // Order 32764, four above the panels' canvas, because at a lower order the backdrop would cover
  // the egg. It shares its centre with the rays, so the two have to be moved together.
  egg(e, "FuHuaEggbreakForKDou", p, {-250, 10}, 170, AnimailType::KDou, kPanelsOrder + 4);
  GameObject& info = centred(e, "Info", p, {200, 20}, {360, 200});
  // Starts without a sprite, at the same 360 by 200 as the picture in the introduction panel.
  picture(info, nullptr);
  text_button(e, "BtnContinue", p, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, -180}, {260, 80}, "CONTINUE", Look::Go, 34);
  // Hiding the root hides the whole panel, so its children can stay active.
  p.set_active(false);
}

void add_boss_panel(Engine& e, GameObject& sub) {
  GameObject& p = stretch(e, "BossOutPanel", sub);
  backdrop(e, p, 0.75f);
  GameObject& body = panel(e, "Body", p, {0, 10}, {760, 480});
  title(e, body, "THE BOSS IS COMING!", -26, 42);
  GameObject& pic = centred(e, "Boss", body, {0, 10}, {240, 216});
  // The picture is 2.4 by 2.16 for a 240 by 216 frame, a hundredth of each side, which keeps the
  // proportions. Shapes are listed from back to front: the disc, the horns, the head over the
  // lower ends of the horns, then the eyes and mouth.
  const platform::SpritePtr boss = a::sprite("BossPanelPicture", {2.4f, 2.16f},
                     {a::ellipse({0, 0}, {0.98f, 0.98f}, Color::rgb(120, 200, 240), Color::rgb(40, 130, 220), 0.02f),
                      a::polygon({{-0.3f, 0.15f}, {-0.4f, 0.42f}, {-0.1f, 0.25f}}, Color::rgb(240, 230, 200), kInk, 0.01f),
                      a::polygon({{0.3f, 0.15f}, {0.4f, 0.42f}, {0.1f, 0.25f}}, Color::rgb(240, 230, 200), kInk, 0.01f),
                      a::ellipse({0, -0.05f}, {0.7f, 0.66f}, Color::rgb(150, 60, 160), kInk, 0.015f),
                      a::ellipse({-0.14f, 0.05f}, {0.16f, 0.12f}, Color::rgb(255, 230, 60), kInk, 0.01f),
                      a::ellipse({0.14f, 0.05f}, {0.16f, 0.12f}, Color::rgb(255, 230, 60), kInk, 0.01f),
                      a::polygon({{-0.2f, -0.18f}, {0.2f, -0.18f}, {0.12f, -0.3f}, {-0.12f, -0.3f}}, kInk)});
  picture(pic, boss);
  label(ui(e, "Text", body, {0.5f, 0}, {0.5f, 0}, {0, 110}, {680, 40}), "Every pet you have swims out to meet it.", 26, kInk, false);
  text_button(e, "BtnContinue", p, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -190}, {260, 80}, "FIGHT!", Look::Red, 36);
  p.set_active(false);
}

}  // namespace

void FuHuaSceneBuilder::build(Engine& e) {
  GameObject& canvasObject = open_menu_scene(e, "PickSea");
  GameObject& header = ui(e, "Header", canvasObject, {0.5f, 1}, {0.5f, 1}, {0, -12}, {520, 64});
  picture(header, face("PickHeader", {520, 64}, kCream, Color::rgb(240, 220, 175), kWood));
  label(stretch(e, "Text", header), "PICK YOUR PETS", 36, kInk);

  // The tiles sit on a canvas of their own, under the panels.
  GameObject& scrollObject = e.create_object("ScrollView");
  auto& scrollCanvas = scrollObject.add_component<platform::Canvas>();
  scrollCanvas.sorting_layer = "GUI";
  scrollCanvas.sorting_order = 1;
  // 8 * 132 + 7 * 10 = 1126 wide and 3 * 150 + 2 * 10 = 470 high: there is one gap fewer than
  // there are tiles.
  const float width = kColumns * kTile.x + (kColumns - 1) * kGap, height = 3 * kTile.y + 2 * kGap;
  // The extra 20 gives the board a margin of 10 on every side.
  GameObject& view = centred(e, "Viewport", scrollObject, {0, -4}, {width + 20, height + 20});
  picture(view, face("PickBoard", {width + 20, height + 20}, Color{0.1f, 0.3f, 0.5f, 0.55f}, Color{0.05f, 0.15f, 0.35f, 0.55f},
                     Color::rgb(20, 50, 100)));
  // Hung by its top edge at 470 / 2 - 4 = 231, so it reaches down to -239 and shares its middle
  // with the viewport. It is a sibling of the viewport, created after it to lie over the board.
  GameObject& content = ui(e, "Content", scrollObject, {0.5f, 0.5f}, {0.5f, 1}, {0, height / 2 - 4}, {width, height});
  auto& sv = scrollObject.add_component<platform::ScrollRect>();
  sv.content = content.get_component<platform::RectTransform>();
  sv.viewport = view.get_component<platform::RectTransform>();
  for (int i = 0; i < 24; ++i) add_tile(e, content, i, kTileOrder[i]);

  GameObject& subObject = e.create_object("SubCanvas");
  auto& sub = subObject.add_component<platform::Canvas>();
  sub.sorting_layer = "GUI";
  sub.sorting_order = kPanelsOrder;
  text_button(e, "BtnReturnBack", subObject, {0, 0}, {0, 0}, {15, 12}, {200, 76}, "BACK", Look::Blue);
  text_button(e, "BtnEndPickAnimal", subObject, {1, 0}, {1, 0}, {-15, 12}, {220, 76}, "GO!", Look::Go, 38);
  // Shows the three-pet text at first. The four-pet picture made below has the same 420 by 64
  // size, so one can replace the other without touching the layout.
  GameObject& tip = ui(e, "ImgTipHowManyAnimalsCanUse", subObject, {0.5f, 0}, {0.5f, 0}, {0, 16}, {420, 64});
  picture(tip, caption_sprite("PickThreeTip", {420, 64}, "Pick up to 3 pets", kCream, kInk));

  // A press anywhere on it closes it.
  GameObject& intro = stretch(e, "IntroducePanel", subObject);
  intro.set_tag("Button");
  intro.add_component<platform::Image>().set_color(Color{0, 0, 0, 0.6f});
  intro.add_component<platform::Button>();
  picture(centred(e, "Image", intro, {0, 0}, {360, 200}), nullptr);
  intro.set_active(false);

  // Panels created later lie over earlier ones on this canvas, so the dialog comes last and ends
  // up on top.
  add_boss_panel(e, subObject);
  add_hatch_panel(e, subObject);
  DialogPanelBuilder::build(e, subObject);

  auto& scene = subObject.add_component<AnimalFuHuaXuanZeScene>();
  // Makes 25 entries, for numbers 0 to 24, so that a kind's number is its index. Starting at 1
  // would shift every introduction by one.
  for (int i = 0; i <= 24; ++i) scene.introSprites.push_back(PetIntroSprite(static_cast<AnimailType>(i)));
  scene.kdouIntroWithBKeAwardSprite = KDouIntroWithAwardSprite();
  scene.use4AnimalsAtSameTimeTipSprite = caption_sprite("PickFourTip", {420, 64}, "Pick up to 4 pets", kCream, kInk);
  // Has to follow all the creation above, so that every canvas and everything on it is covered.
  platform::Canvas::refresh_all(e);
}

}  // namespace content
