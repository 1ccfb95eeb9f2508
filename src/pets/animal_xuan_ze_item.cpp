/*
 * Drives one tile from locked egg to usable pet. Creation caches the child objects and wires both
 * buttons and the egg's end event to this object, so nothing else has to connect them. Hatching
 * swaps the lock picture for the breaking egg, and the egg's event then reveals the pet and lifts
 * the block on presses. A pet that is already owned can be revealed directly, with or without the
 * fade. Presses change the selection backgrounds first and then notify listeners, passing the
 * tile's own object.
 */
#include "pets/animal_xuan_ze_item.hpp"

#include "foundation/asset_manager.hpp"
#include "foundation/audio_manager.hpp"
#include "foundation/global.hpp"
#include "pets/fu_hua_eggbreak.hpp"
#include "platform/animation/tweens.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/graphics/sprite_renderer.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"

using platform::GameObject;
using platform::Vec2;

namespace {

// Gives null both when the path finds no child and when the child lacks the component, so the
// callers test every result before use.
template <class T>
T* child_component(GameObject& root, const char* path) {
  GameObject* go = root.find(path);
  return go ? go->get_component<T>() : nullptr;
}

}  // namespace

// The table is indexed by the kind's number, so its order must follow the enum: kind 2 gets (-6.5,
// -23). On false, out is left untouched.
bool AnimalXuanZeItem::PicturePosition(AnimailType type, Vec2& out) {
  static constexpr Vec2 kPositions[25] = {
      {0, -20},  {0, 1},   {-6.5f, -23}, {0, -25}, {0, -27}, {0, -29}, {0, -10}, {0, -10}, {0, -21},
      {-4, -21}, {0, -27}, {0, -21},     {0, -21}, {0, -16}, {0, -10}, {0, -19}, {0, -39}, {0, -14},
      {0, -27},  {0, -23}, {0, 0} /* BOSS: no tile */, {0, -25}, {0, -25}, {0, -10}, {0, -10}};
  const int n = static_cast<int>(type);
  // The range test has to come before the lookup, as a number outside 0 to 24 would read past the
  // table.
  if (n < 0 || n > 24 || type == AnimailType::BOSS) return false;
  out = kPositions[n];
  return true;
}

void AnimalXuanZeItem::on_created() {
  GameObject& go = game_object();
  assetManager = &AssetManager::GetAssetManager();
  nameImage = child_component<platform::Image>(go, "NameImage");
  normalBgImage = child_component<platform::Image>(go, "NormalBg");
  selectBgImage = child_component<platform::Image>(go, "SelectBg");
  eggbreak = child_component<FuHuaEggbreak>(go, "FuHuaEggbreak");
  jidanWithLock = go.find("JiDanLock");
  ray = go.find("Ray");
  btnItem = go.get_component<platform::Button>();
  btnInfo = child_component<platform::Button>(go, "BtnInfo");
  if (btnItem) btnItem->on_click.add_listener([this] { ItemDidPressed(); });
  if (btnInfo) btnInfo->on_click.add_listener([this] { InfoButtonDidPressed(); });
  if (eggbreak) eggbreak->onEggBreakAnimationFinish.add_listener([this] { OnEggBreakAnimationDidFinish(); });
}

void AnimalXuanZeItem::on_update() {
  if (Global::isGamePaused) return;
  if (GameObject* r = ray.get(); r && r->active_in_hierarchy()) {
    // The step is per frame and not scaled by time: 300 unpaused frames turn the ray by -60
    // degrees. A hidden ray keeps its angle.
    platform::Transform& t = r->transform();
    t.set_local_rotation_z(t.local_rotation_z() + kRayDegreesPerFrame);
  }
}

// Lifts the press block before anything is drawn, so the tile is usable even while its parts are
// still fading in.
void AnimalXuanZeItem::ShowOutAnimal(bool animated) {
  disable = false;
  if (nameImage) nameImage->game_object().set_active(true);
  if (btnInfo) btnInfo->game_object().set_active(true);
  if (jidanWithLock) jidanWithLock->set_active(false);
  if (animated) {
    if (platform::Image* img = nameImage.get()) {
      // Alpha drops to zero first, or the fade to 1 would start from a visible image and show
      // nothing.
      img->set_alpha(0);
      platform::Tweens::fade(*img, 1, kFadeSeconds);
    }
    if (platform::Button* b = btnInfo.get())
      if (platform::Image* img = b->image()) {
        img->set_alpha(0);
        platform::Tweens::fade(*img, 1, kFadeSeconds);
      }
  }
  ShowAnimal(animailType, animated);
}

void AnimalXuanZeItem::ShowAnimal(AnimailType type, bool animated) {
  // The kind is stored before any early return, so the info button reports it even when no picture
  // can be made.
  animailType = type;
  Vec2 at;
  if (!PicturePosition(type, at)) return;
  // One picture per tile, however often the tile is shown out.
  if (game_object().find(kPictureName)) return;
  const AssetManager& am = assetManager ? *assetManager : AssetManager::GetAssetManager();
  const platform::GameTemplate* tmpl = AssetManager::At(am.animalMenuTemplates, static_cast<int>(type));
  if (!tmpl) return;
  GameObject& pic = game_object().engine().instantiate(*tmpl, {0, 0, 0}, &game_object());
  // The name is what the search above looks for on the next call; without it a second picture
  // would be stacked on the first.
  pic.set_name(kPictureName);
  pic.transform().set_local_position({at.x, at.y, 0});
  pic.transform().set_local_scale({kPictureScale, kPictureScale, kPictureScale});
  if (auto* sr = pic.get_component<platform::SpriteRenderer>()) {
    sr->sorting_layer = "GUI";
    sr->sorting_order = kPictureSortingOrder;
    if (animated) {
      sr->set_alpha(0);
      platform::Tweens::fade(*sr, 1, kFadeSeconds);
    }
  }
}

void AnimalXuanZeItem::ShowSelection() {
  if (selectBgImage) selectBgImage->game_object().set_active(isSelected);
  if (normalBgImage) normalBgImage->game_object().set_active(!isSelected);
}

// Selects from code: it ignores the disable flag, plays no sound and never toggles off. Calling it
// twice leaves the tile selected but notifies the listeners twice.
void AnimalXuanZeItem::Selected() {
  isSelected = true;
  ShowSelection();
  onItemPressEvent.invoke(&game_object());
}

void AnimalXuanZeItem::ItemDidPressed() {
  if (disable) return;
  AudioManager::PlaySound(SoundType::BtnClick, 1);
  isSelected = !isSelected;
  // The backgrounds are updated before the event, so a listener sees a tile whose look already
  // matches isSelected.
  ShowSelection();
  onItemPressEvent.invoke(&game_object());
}

void AnimalXuanZeItem::InfoButtonDidPressed() {
  onInfoIntroduceBtnPress.invoke(animailType);
  AudioManager::PlaySound(SoundType::BtnClick, 1);
}

// Starts the hatching but leaves the tile disabled; the reveal waits for the egg's end event,
// which calls OnEggBreakAnimationDidFinish.
void AnimalXuanZeItem::FuHua() {
  if (jidanWithLock) jidanWithLock->set_active(false);
  if (eggbreak) eggbreak->game_object().set_active(true);
  if (ray) ray->set_active(true);
  AudioManager::PlaySound(SoundType::AnimalFuHuaBg, 1);
}

void AnimalXuanZeItem::OnEggBreakAnimationDidFinish() {
  ShowOutAnimal(true);
  AudioManager::PlayMusic(MusicType::MainMenuBg);
}
