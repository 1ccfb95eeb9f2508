#include "content/asset_catalogue.hpp"

#include <string>

#include "content/alien_templates.hpp"
#include "content/effect_templates.hpp"
#include "content/fish_catalogue.hpp"
#include "content/floor_fish_templates.hpp"
#include "content/pet_menu_art.hpp"
#include "content/pet_templates.hpp"
#include "content/pickup_templates.hpp"
#include "content/jing_bi_templates.hpp"
#include "content/long_bone_templates.hpp"
#include "content/projectile_templates.hpp"
#include "content/prompt_catalogue.hpp"
#include "content/round_art.hpp"
#include "content/shop_bar_art.hpp"
#include "content/sound_recipes.hpp"
#include "content/xni_templates.hpp"
#include "foundation/asset_manager.hpp"
#include "foundation/global.hpp"
#include "platform/core/game_object.hpp"
#include "platform/graphics/sprite_renderer.hpp"

namespace content {
namespace {

using platform::ArtShape;
using platform::Color;

platform::SpritePtr make_sprite(std::string name, platform::Vec2 size, std::vector<ArtShape> shapes) {
  auto art = std::make_shared<platform::SpriteArt>();
  art->shapes = std::move(shapes);
  auto sprite = std::make_shared<platform::Sprite>();
  sprite->name = std::move(name);
  sprite->size = size;
  sprite->art = std::move(art);
  return sprite;
}

// A target ring with cross hairs, drawn over the object a bomb has chosen.
platform::GameTemplate lock_marker() {
  ArtShape ring;
  ring.kind = ArtShape::Kind::Ellipse;
  ring.fill = Color::clear();
  ring.outline = Color::rgb(255, 40, 40);
  ring.outline_width = 0.08f;
  ArtShape h;
  h.kind = ArtShape::Kind::Line;
  h.points = {{-0.5f, 0}, {0.5f, 0}};
  h.outline = ring.outline;
  h.outline_width = 0.05f;
  ArtShape v = h;
  v.points = {{0, -0.5f}, {0, 0.5f}};
  auto sprite = make_sprite("LockMarker", {0.8f, 0.8f}, {ring, h, v});
  return {"LockMarker", [sprite](platform::GameObject& root) {
            auto& r = root.add_component<platform::SpriteRenderer>();
            r.sprite = sprite;
            r.sorting_layer = "Game";
            r.sorting_order = 500;
          }};
}

// A dialog picture: a caption on a rounded plate.
platform::SpritePtr caption(std::string name, std::string text) {
  ArtShape plate;
  plate.kind = ArtShape::Kind::RoundedRect;
  plate.corner_radius = 0.3f;
  plate.fill = Color::rgb(255, 240, 200);
  plate.outline = Color::rgb(120, 70, 20);
  plate.outline_width = 0.04f;
  ArtShape words;
  words.kind = ArtShape::Kind::Text;
  words.size = {0.9f, 0.6f};
  words.fill = Color::rgb(90, 40, 10);
  words.text = std::move(text);
  return make_sprite(std::move(name), {4, 1}, {plate, words});
}

// Fish tints: the little fish run round the colour wheel, the piranhas through warmer shades;
// the rainbow ones cycle their hue in play and start untinted.
std::vector<MaterialPtr> fish_materials() {
  std::vector<MaterialPtr> out;
  for (int i = 0; i < 33; ++i) {
    auto m = std::make_shared<Material>();
    m->name = Global::GetColorMatericalNameByType(static_cast<ZJFishColorType>(i));
    const bool rainbow = i == 14 || i == 29 || i == 30;
    m->hue_shift = rainbow ? 0 : float(i % 17) / 17.f;
    out.push_back(std::move(m));
  }
  return out;
}

}  // namespace

std::unique_ptr<AssetManager> AssetCatalogue::build() {
  auto am = std::make_unique<AssetManager>();
  for (int i = 0; i < kSoundTypeCount; ++i) {
    auto type = static_cast<SoundType>(i);
    am->sounds.push_back({type, SoundRecipes::sound(type)});
  }
  for (int i = 0; i < kMusicTypeCount; ++i) {
    auto type = static_cast<MusicType>(i);
    am->musics.push_back({type, SoundRecipes::music(type), ""});
  }
  am->lockMarkerTemplate = lock_marker();
  am->jingBiTemplates = JingBiTemplates();
  for (int i = 0; i < 3; ++i) am->eggSprites.push_back(ShopBarArt::EggSprite(i));
  for (int i = 0; i <= 10; ++i) am->wqTypeSpriteList.push_back(ShopBarArt::WeaponSprite(i));
  FillFishCatalogue(*am);
  FillFloorFishTemplates(*am);
  FillPickupTemplates(*am);
  FillAlienTemplates(am->alienTemplates);
  am->alienTemplates[6] = LongBoneAlienTemplate();
  FillProjectileTemplates(*am);
  FillEffectTemplates(*am);
  FillPetTemplates(*am);
  FillPetMenuTemplates(*am);
  FillRoundArt(*am);
  FillXNiTemplates(*am);
  am->fishColorMaterials = fish_materials();
  am->blueBubbleMaterial = std::make_shared<Material>(Material{"blueBubbleMaterial", Color::rgb(120, 180, 255), 0.f});
  am->whiteBubbleMaterial = std::make_shared<Material>(Material{"whiteBubbleMaterial", Color::white(), 0.f});
  am->timeUpImageSprite = caption("timeUpImageSprite", "TIME UP");
  am->fiveFenZhongUpImgSprite = caption("fiveFenZhongUpImgSprite", "5 MINUTES");
  am->tenFenZhongUpImgSprite = caption("tenFenZhongUpImgSprite", "10 MINUTES");
  am->notYetImgSprite = caption("notYetImgSprite", "NOT YET");
  am->tzhanMDNotYetDetalImgSprite = caption("tzhanMDNotYetDetalImgSprite", "FINISH THE ADVENTURE FIRST");
  am->newgameTitleSprite = caption("newgameTitleSprite", "NEW GAME");
  am->newgameDetailSprite = caption("newgameDetailSprite", "START THIS LEVEL AGAIN?");
  PromptCatalogue::fill(*am);
  return am;
}

void AssetCatalogue::install() { AssetManager::SetLoader(&AssetCatalogue::build); }

}  // namespace content
