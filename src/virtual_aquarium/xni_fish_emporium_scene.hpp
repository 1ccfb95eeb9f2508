#pragma once
// The virtual aquarium's fish shop, scene "XNiFishEmporiumScene": the day's stock in seven
// slots (six fish and the upgrade row), the shell balance with the shell store, and the sale of
// a fish for shells within the tank's room (10 fish, 20 once the bubble machine is owned), named
// in the naming dialog; an upgrade costs 20000 after a confirmation. Bought fish wait in the
// profile's purchase list until the tank places them.
#include <string>
#include <vector>

#include "foundation/game_types.hpp"
#include "foundation/records/random_fish_info.hpp"
#include "foundation/records/xni_fish_emporium_data.hpp"
#include "foundation/records/xni_purchased_fish_data.hpp"
#include "platform/core/behaviour.hpp"
#include "platform/core/object.hpp"
#include "platform/graphics/sprite.hpp"

namespace platform {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace platform
class DialogPanel;
class NameFishDialogPanel;
class Store;

enum class SlotType : int { A = 0, B, C, D, E, F, Update };

class XNiFishEmporiumScene : public platform::Behaviour {
 public:
  static constexpr int kTankLimit = 10;
  static constexpr int kTankLimitWithPPQ = 20;
  static constexpr float kHueSeconds = 0.1f;

  std::string currentDataString;
  XNiFishEmporiumData emporiumData;
  // Pictures set by the scene.
  platform::SpritePtr aPositionTip, bPositionTip, cPositionTip, dPositionTip;
  platform::SpritePtr ePositionFourLeggedTip, ePositionTwoTongsTip, ePositionZJBigHeadTip, ePositionZJFishMMTip,
      ePositionZJDaSRYTip, ePositionGuTouFishTip, ePositionWiffleBallYuTip, ePositionXiaoAlienBlueFishTip;
  platform::Ref<DialogPanel> dialogPanel;
  platform::Ref<NameFishDialogPanel> nameFishDialogPanel;
  platform::SpritePtr fPositionPreNameGraaavoTip, fPositionPreNameMoooorvantTip, fPositionPreNamePeeellarVTip,
      fPositionPreNameTeeessaalyTip, fPositionPreNameHoollinTip;
  platform::SpritePtr fPositionMusicPropertyTip, fPositionSpeedPropertyTip, fPositionSwimBackwardsPropertyTip,
      fPositionMeatLikePropertyTip, fPositionExoticFoodPropertyTip;
  platform::SpritePtr updatePositionCoookieTip, updatePositionPPQTip, updatePositionAlienCSMTip,
      updatePositionLargeShiWuTip;
  platform::SpritePtr aquariumFullTitleImg, aquariumFullAndTipPPQ, notEnoughBkeTitleImg, notEnoughBKeToGMFishDetialImg,
      confirmPurchaseImg, areSureToBuyPPQImg, areSureToBuyAlienCSMImg, areSureToUpdateFishShiWuImg;
  platform::Ref<Store> theStore;
  platform::Ref<platform::Button> btnAddBKe;
  std::vector<XNiPurchasedFishData> purchasedFishDatas;
  platform::Ref<platform::Text> bkeValueText;
  int hasPurchasedFishCnt = 0;
  bool isHasPPQ = false;

  // The food the shop gives a fish it sells: the kind's standard diet, and the diet of a slot F
  // or random fish by its property and kind. Draws go through the one random source.
  static RequiredShiWuType GetStandardEatShiWu(XNiFishType type);
  static RequiredShiWuType GetFPositionRequiredShiWuTypeByTShuPorperty(FishTShuProperty property, XNiFishType type);

  // The picture children of the kinds, by slot; "" for a kind the slot has no picture of.
  static const char* EPositionChildOf(XNiFishType type);
  static const char* FPositionChildOf(XNiFishType type);
  static const char* SlotPath(SlotType slot);

  void InitBuyButton();
  // The aquarium fish of the saved tank that count against its room.
  int ObtainHasPurchasedXNiFishCount() const;
  void SetSlotSoldOut(SlotType slot);
  void SetPositionPrice(SlotType slot, int price);
  void SetCPositionFishClrMaterial(ZJFishColorType colour);
  void SetDPositionFishClrMaterial(ZJFishColorType colour);
  void DisplayEPositionWuPin(XNiFishType type);
  void InitEPositionIntroduceImage(XNiFishType type);
  void DisplayFPositionWuPin(XNiFishType type, platform::GameObject& slot);
  void InitFPositionIntroduceImage(FishTShuProperty property, platform::GameObject& slot);
  platform::SpritePtr GetFPositionTipImageByTShuProperty(FishTShuProperty property) const;
  void DisplayUpdatePositionUpdateItemAndTipImage(UpdatePositionWPType step);
  void DisplayUpdatePositionRandomFishAndTipImage(const RandomFishInfo& info);
  void DisplaySoldOutImageAndHideOther(platform::GameObject& slot);

  void OnABuyButtonClick() { OnFishBuyButtonClick(SlotType::A); }
  void OnBBuyButtonClick() { OnFishBuyButtonClick(SlotType::B); }
  void OnCBuyButtonClick() { OnFishBuyButtonClick(SlotType::C); }
  void OnDBuyButtonClick() { OnFishBuyButtonClick(SlotType::D); }
  void OnEBuyButtonClick() { OnFishBuyButtonClick(SlotType::E); }
  void OnFBuyButtonClick() { OnFishBuyButtonClick(SlotType::F); }
  void OnUpdateButtonClick();
  void OnGMUpdateItemDialogYesBtnClick();
  void DisplayNotEnoughBKeDialog(bool isFish);
  // True (and the full dialog shown) when the tank has no room for another fish.
  bool DisplayAquariumFullTipDialog();
  void KeepAllPurchasedFishesData();
  void OnBtnAddBKeClick();
  void OnReturnBackBtnClick();
  void RefreshBKeValueText();

 protected:
  void on_start() override;

 private:
  void OnFishBuyButtonClick(SlotType slot);
  void PurchaseFish(SlotType slot, const std::string& name);
  void PurchaseInUpdateSlot(const std::string& name);
  void AddPurchase(const XNiPurchasedFishData& record);
  int PriceOf(SlotType slot) const;
  bool IsSlotSold(SlotType slot) const;
  void SetSlotSold(SlotType slot);
  platform::GameObject* Slot(SlotType slot) const;
  void SetIntroduceImage(platform::GameObject& slot, const platform::SpritePtr& picture);
  void StartHueCycle(platform::Image* image, float step);
  void ShowPictureDialog(const platform::SpritePtr& title, const platform::SpritePtr& detail, bool yesNo);
};
