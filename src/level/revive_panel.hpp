#pragma once
// The offer to bring the level back after its last fish died: for 500 shells or for a watched
// rewarded video. The panel takes the shells and plays its sounds; the level controller's three
// callbacks decide the rest.
#include <functional>

#include "platform/core/behaviour.hpp"
#include "platform/core/object.hpp"

namespace platform {
class Button;
class GameObject;
class RichText;
class Text;
}  // namespace platform

class Store;

class RevivePanel : public platform::Behaviour {
 public:
  platform::Ref<platform::Button> btnBKeToRevive;
  platform::Ref<platform::Button> btnFreeVideoRevive;
  platform::Ref<platform::RichText> numberTxt;  // not written by the panel
  platform::Ref<platform::Button> btnClose;
  platform::Ref<platform::GameObject> content;
  bool isRewardedADSucceed = false;
  int reviveTimes = 0;  // set by the level controller, not read here
  std::function<void()> SpendBKeToReviveAction;
  std::function<void()> WatchVideoToReviveAction;
  std::function<void()> CancelReviveAction;
  platform::Ref<platform::RichText> txtPrice;
  int reviveNeedBKeValue = 500;
  platform::Ref<platform::Text> bkeValueText;
  platform::Ref<platform::Button> btnShowBkeStore;
  platform::Ref<Store> theBKeStore;

  static constexpr float kPopInSeconds = 0.35f;

  // A video the ad wrapper can show now; none once ads are removed.
  static bool IsRewarderADLoaded();

  void Display();
  void OnBtnBKeToReviveClick();
  void OnBtnFreeVideoReviveClick();
  void OnBtnCloseClick();
  void OnBtnShowBkeStoreClick();
  void RefreshBKeValueText();

 protected:
  void on_created() override;
  void on_start() override;

 private:
  void Hide();
  void Shake(platform::Button& button);
};
