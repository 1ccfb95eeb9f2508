#pragma once
// The virtual aquarium's fish list, scene "XNiFishesConfigScene": up to 20 of the tank's fish as
// tiles; the selected fish is hidden from the tank, shown again or sold back for half its price.
// The choices are stored for the tank, which applies them when it next restores itself.
#include <vector>

#include "foundation/base_class.hpp"
#include "foundation/records/xni_fish_config_item_info.hpp"
#include "platform/core/object.hpp"

namespace platform {
class Button;
class Text;
}  // namespace platform
class DialogPanel;
class FishConfigItem;

class XNiFishConfigScene : public BaseClass {
 public:
  static constexpr int kTileCount = 20;

  std::vector<XNiFishConfigItemInfo> fishInfoList;
  std::vector<platform::Ref<FishConfigItem>> itemList;
  platform::Ref<platform::Button> btnHide, btnShow, btnSell;
  platform::Ref<FishConfigItem> currentSelectedItem;
  platform::Ref<DialogPanel> dialogPanel;
  platform::Ref<platform::Text> bekValueText;

  // The tank record's aquarium fish that are not sold: player fish, two-tongs, four-legged and
  // special fish, in the record's order.
  void InitFishesList();
  void SaveFishesData();
  void DisplayShowButton();
  void DisplayHideButton();
  void OnBtnHideClick();
  void OnBtnShowClick();
  void OnBtnSellClick();
  void OnDialogConfirmSellBtnClick();
  void OnBtnReturnClick();
  void OnFishConfigItemClick(FishConfigItem& item);
  // Half the price, rounded down.
  static int SellPriceOf(const XNiFishConfigItemInfo& info);

 protected:
  void on_start() override;

 private:
  void RefreshBKeValueText();
  // Hide or show the selected tile's fish, keep it and offer the other button.
  void SetSelectedFishHidden(bool hidden);
  // Where the tile's info lives in fishInfoList.
  XNiFishConfigItemInfo* InfoOf(const FishConfigItem& item);
  std::vector<std::size_t> tileInfo_;  // fishInfoList index of each filled tile
};
