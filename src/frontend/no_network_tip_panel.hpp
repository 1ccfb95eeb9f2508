#pragma once
// The panel that holds a level while the connection is missing: it stops the game clock and
// offers to try again (one probe, with a spinner while it runs) or to go back to the menu.
#include "platform/core/behaviour.hpp"
#include "platform/core/object.hpp"

namespace platform {
class Button;
class GameObject;
}  // namespace platform

class NoNetworkTipPanel : public platform::Behaviour {
 public:
  platform::Ref<platform::Button> btnTry;
  platform::Ref<platform::Button> btnReturnBack;
  platform::Ref<platform::GameObject> loadingIcon;

  static constexpr float kPopInSeconds = 0.5f;
  static constexpr float kPopInFromScale = 0.2f;
  static constexpr float kSpinStepSeconds = 0.05f;  // real time
  static constexpr float kSpinStepDegrees = 9;

  void Display();
  void Disappear();
  void OnBtnTryClick();
  void OnBtnReturnBack();
  void ShowLoadingIcon();
  void HideLoadingIcon();

 protected:
  void on_created() override;
  void on_update() override;

 private:
  void Bind();
  bool bound_ = false;
  bool isSpinning_ = false;
  bool isProbing_ = false;
  double lastSpinStep_ = 0;
};
