#pragma once
// One tile of the picking view: a locked egg until its pet is hatched, then the pet's picture,
// name and info button; a press toggles its selection while it is usable.
#include "foundation/base_class.hpp"
#include "foundation/game_types.hpp"
#include "platform/core/math.hpp"
#include "platform/core/object.hpp"
#include "platform/ui/ui_event.hpp"

namespace platform {
class Button;
class GameObject;
class Image;
}
class AssetManager;
class FuHuaEggbreak;

class AnimalXuanZeItem : public BaseClass {
 public:
  platform::Ref<platform::Image> nameImage;
  platform::Ref<platform::Image> normalBgImage;
  platform::Ref<platform::Image> selectBgImage;
  platform::Ref<FuHuaEggbreak> eggbreak;
  platform::Ref<platform::GameObject> jidanWithLock;
  const AssetManager* assetManager = nullptr;
  platform::Ref<platform::GameObject> ray;
  platform::Ref<platform::Button> btnItem;
  platform::Ref<platform::Button> btnInfo;
  bool isSelected = false;
  AnimailType animailType = AnimailType::WoLiu;
  // A tile ignores presses until it is shown out.
  bool disable = true;
  platform::UiEvent<platform::GameObject*> onItemPressEvent;
  platform::UiEvent<AnimailType> onInfoIntroduceBtnPress;

  static constexpr float kFadeSeconds = 0.35f;
  static constexpr int kPictureSortingOrder = 32759;
  static constexpr float kPictureScale = 80;
  static constexpr float kRayDegreesPerFrame = -0.2f;
  static constexpr const char* kPictureName = "AnimalPicture";

  // The pet picture's place inside its tile; false for a kind without a tile.
  static bool PicturePosition(AnimailType type, platform::Vec2& out);

  void ShowOutAnimal(bool animated);
  void ShowAnimal(AnimailType type, bool animated);
  void Selected();
  void FuHua();
  void Hide() {}
  void ItemDidPressed();
  void InfoButtonDidPressed();
  void OnEggBreakAnimationDidFinish();

 protected:
  // Children are found when the tile is made, so the scene's controller may show tiles out in
  // its own start-up whatever order the objects start in.
  void on_created() override;
  void on_start() override {}
  void on_update() override;

 private:
  void ShowSelection();
};
