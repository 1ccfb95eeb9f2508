#pragma once
// One tile of the fish list: the fish's picture in its colour, its name, the hidden mark and the
// selection; a click reports the tile to the list.
#include <functional>

#include "foundation/base_class.hpp"
#include "foundation/records/xni_fish_config_item_info.hpp"
#include "platform/core/object.hpp"

namespace platform {
class Button;
class GameObject;
class Text;
}  // namespace platform
class AssetManager;

class FishConfigItem : public BaseClass {
 public:
  static constexpr float kHueSeconds = 0.1f;
  static constexpr float kHueStep = 0.02f;

  const AssetManager* assetManager = nullptr;
  platform::Ref<platform::GameObject> hiddenIconOb;
  platform::Ref<platform::GameObject> normalBgOb;
  platform::Ref<platform::GameObject> selectedBgOb;
  platform::Ref<platform::Button> btn;
  bool isSelected = false;
  bool isSoldOut = false;
  platform::Ref<platform::GameObject> fishob;
  std::function<void(FishConfigItem&)> onFishConfigItemClickAction;
  XNiFishConfigItemInfo itemInfo;
  platform::Ref<platform::Text> nameText;

  // The catalogue's menu template of a tile's fish: by the player fish's kind, or for the others
  // by the record's kind; -1 for a fish without a picture.
  static int MenuTemplateIndexOf(int zjFishType, XNiFishType recordType);

  void InitTheFish(const XNiFishConfigItemInfo& info);
  void SetItemSelected(bool selected);
  void SetFishHidden(bool hidden);
  void SetFishSoldOut();
  void OnBtnClick();
  bool HasFish() const { return static_cast<bool>(fishob); }

 protected:
  void on_created() override;
  void on_start() override { BaseClass::on_start(); }

 private:
  void Find();
  bool found_ = false;
};
