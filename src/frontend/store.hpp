#pragma once
// The shell store dialog: five shell packs and the removal of ads with their prices, the
// profile's shell total, a waiting overlay while a purchase runs and a result dialog. It buys
// through IAPManager, which credits what the purchase service delivers; the store shows it.
#include <functional>
#include <string>

#include "platform/core/behaviour.hpp"
#include "platform/core/math.hpp"
#include "platform/core/object.hpp"

namespace platform {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace platform
class DialogPanel;
enum class IAPItemType : int;

class Store : public platform::Behaviour {
 public:
  platform::Ref<platform::GameObject> storeContentObject;
  // The owner scene's refresh of its own shell label.
  std::function<void()> bkeValueChangeAction;
  platform::Ref<platform::Button> item1Btn;
  platform::Ref<platform::Button> item2Btn;
  platform::Ref<platform::Button> item3Btn;
  platform::Ref<platform::Button> item4Btn;
  platform::Ref<platform::Button> item5Btn;
  platform::Ref<platform::Button> btnGMRemoveAds;
  platform::Ref<platform::GameObject> loadingObject;
  platform::Ref<platform::GameObject> loadingAnimator;
  platform::Ref<DialogPanel> dialogPanel;
  platform::Ref<platform::Text> totalBKeValueText;
  platform::Ref<platform::Image> firstDot;
  platform::Ref<platform::Image> secondDot;
  platform::Ref<platform::Image> trirdDot;
  platform::Ref<platform::Text> priceOfGMRemoveAdsText;
  platform::Ref<platform::Text> priceOfGM2WBkeText;
  platform::Ref<platform::Text> priceOfGM5WBkeText;
  platform::Ref<platform::Text> priceOfGM15WBkeText;
  platform::Ref<platform::Text> priceOfGM35WBkeText;
  platform::Ref<platform::Text> priceOfGM88WBkeText;
  platform::Ref<platform::GameObject> removeAdsIconOnItem2;
  platform::Ref<platform::GameObject> andTextObjectOnItem2;
  bool isRewardADSucceed = false;
  bool isNotSetTimeScale = false;

  static constexpr float kPopInSeconds = 0.5f;
  static constexpr float kPopInFromScale = 0.2f;
  static constexpr float kLoweredY = -40;
  static constexpr const char* kItemsPath = "Content/Scroll View/Viewport/Content/";

  void Display(bool notSetTimeScale, bool isPosNeedDown);
  // Row 1 to 5: the packs, smallest first.
  void OnItemClick(int row);
  void OnRemoveAdsBtnClick();
  void OnBtnRestoreClick();
  void OnBtnCloseClick();
  void HideRemoveAdsItemAndIcon();
  bool IsOpen() const;

 protected:
  void on_created() override;

 private:
  void Bind();
  void RefreshTotal();
  void ShowLoading();
  void HideLoading();
  void ShowResult(const std::string& title, const std::string& detail);
  void OnPurchaseBKeSucceed(IAPItemType type);
  void OnPurchaseRemoveAdsSucceed();
  void OnPurchaseFailed(const std::string& error);
  bool bound_ = false;
  platform::Vec2 contentPosition_{};
};
