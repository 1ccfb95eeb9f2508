#include "content/asset_catalogue.hpp"

#include <cmath>
#include <string>

#include "content/alien_templates.hpp"
#include "content/art_shapes.hpp"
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

// A target ring with cross hairs, drawn over the object a bomb has chosen.
platform::GameTemplate lock_marker() {
  const Color red = Color::rgb(255, 40, 40);
  auto sprite = art::sprite("LockMarker", {0.8f, 0.8f},
                            {art::ellipse({0, 0}, {1, 1}, Color::clear(), red, 0.08f),
                             art::line({{-0.5f, 0}, {0.5f, 0}}, red, 0.05f), art::line({{0, -0.5f}, {0, 0.5f}}, red, 0.05f)});
  return {"LockMarker", [sprite](platform::GameObject& root) {
            auto& r = root.add_component<platform::SpriteRenderer>();
            r.sprite = sprite;
            r.sorting_layer = "Game";
            r.sorting_order = 500;
          }};
}

// A dialog picture: a caption on a rounded plate.
platform::SpritePtr caption(std::string name, std::string text) {
  return art::sprite(std::move(name), {4, 1},
                     {art::box({0, 0}, {1, 1}, 0.3f, Color::rgb(255, 240, 200), Color::rgb(120, 70, 20), 0.04f),
                      art::text({0, 0}, {0.9f, 0.6f}, Color::rgb(90, 40, 10), std::move(text))});
}

// Fish colours. The little fish's colours turn its green round the colour wheel in even steps,
// every other one a shade darker;
// the piranhas, grey-blue with a red belly, are washed in a tint of their own and turned with it,
// so every colour of a list is told apart from the others and from an uncoloured fish. The
// rainbow colours start untinted and cycle their hue in play.
platform::Color hsv_tint(float hue, float saturation) {
  const float h = (hue - std::floor(hue)) * 6.f, f = h - std::floor(h);
  const float p = 1 - saturation, q = 1 - saturation * f, t = 1 - saturation * (1 - f);
  switch (static_cast<int>(h) % 6) {
    case 0: return {1, t, p, 1};
    case 1: return {q, 1, p, 1};
    case 2: return {p, 1, t, 1};
    case 3: return {p, q, 1, 1};
    case 4: return {t, p, 1, 1};
    default: return {1, p, q, 1};
  }
}

std::vector<MaterialPtr> fish_materials() {
  std::vector<MaterialPtr> out;
  for (int i = 0; i < 33; ++i) {
    auto m = std::make_shared<Material>();
    m->name = Global::GetColorMatericalNameByType(static_cast<ZJFishColorType>(i));
    if (i <= 13) {
      // Neighbours on the wheel differ in brightness too.
      m->hue_shift = static_cast<float>(i + 1) / 15.f;
      if (i % 2 == 0) m->tint = Color{0.78f, 0.78f, 0.78f, 1};
    } else if (i >= 17 && i <= 28) {
      const float hue = static_cast<float>(i - 17) / 12.f;
      m->tint = hsv_tint(hue, 0.55f);
      m->hue_shift = hue;
    } else {
      switch (static_cast<ZJFishColorType>(i)) {
        case ZJFishColorType::ZJColorGravvvvo:  // a dark red hunter
          m->hue_shift = 0.72f;
          m->tint = Color::rgb(230, 150, 150);
          break;
        case ZJFishColorType::ZJColorHollllin:  // gold
          m->hue_shift = 0.88f;
          m->tint = Color::rgb(255, 235, 150);
          break;
        case ZJFishColorType::XiaoSRYColorPellarCaihong: m->tint = Color::rgb(255, 230, 180); break;
        case ZJFishColorType::XiaoSRYColorMorvant:  // deep violet
          m->hue_shift = 0.6f;
          m->tint = Color::rgb(190, 140, 255);
          break;
        case ZJFishColorType::BigSRYColorTessaalyy:  // orange and black
          m->hue_shift = 0.08f;
          m->tint = Color::rgb(255, 190, 110);
          break;
        default: break;  // the rainbows
      }
    }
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
  am->mgClipCount = SoundRecipes::kMelodyCount;
  am->mgClipMaker = &SoundRecipes::melody;
  am->fishColorMaterials = fish_materials();
  am->blueBubbleMaterial = std::make_shared<Material>(Material{"blueBubbleMaterial", Color::rgb(120, 180, 255), 0.f});
  am->whiteBubbleMaterial = std::make_shared<Material>(Material{"whiteBubbleMaterial", Color::white(), 0.f});
  am->timeUpImageSprite = caption("timeUpImageSprite", "TIME UP");
  am->fiveFenZhongUpImgSprite = caption("fiveFenZhongUpImgSprite", "YOUR 5 MINUTES ARE UP");
  am->tenFenZhongUpImgSprite = caption("tenFenZhongUpImgSprite", "YOUR 10 MINUTES ARE UP");
  am->notYetImgSprite = caption("notYetImgSprite", "NOT YET");
  am->tzhanMDNotYetDetalImgSprite = caption("tzhanMDNotYetDetalImgSprite", "FINISH THE ADVENTURE FIRST");
  am->newgameTitleSprite = caption("newgameTitleSprite", "NEW GAME");
  am->newgameDetailSprite = caption("newgameDetailSprite", "QUIT TO THE LEVEL CHOICE?");
  PromptCatalogue::fill(*am);
  return am;
}

void AssetCatalogue::install() { AssetManager::SetLoader(&AssetCatalogue::build); }

}  // namespace content
