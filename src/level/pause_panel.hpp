#pragma once
// The pause overlay of a level: it stops the game (the paused flag and a zero time scale), pops
// in on real time, carries the music and sound switches and raises an event per button; the
// level controller decides what each event does.
#include <functional>

#include "foundation/base_class.hpp"
#include "platform/core/math.hpp"
#include "platform/core/object.hpp"
#include "platform/ui/ui_event.hpp"

namespace platform {
class Button;
class GameObject;
class Toggle;
}  // namespace platform

class PausePanel : public BaseClass {
 public:
  platform::Ref<platform::GameObject> panel;  // the body "BG"
  platform::Ref<platform::Button> btnContinue;
  platform::Ref<platform::Button> btnRestart;
  platform::Ref<platform::Button> btnReturnToMainMenu;
  platform::Ref<platform::Button> btnNewGame;
  platform::Ref<platform::Toggle> toggleMusic;
  platform::Ref<platform::Toggle> toggleSound;
  platform::UiEvent<> onPausePanelContinueButtonClickEvent;
  platform::UiEvent<> onPausePanelRestartButtonClickEvent;
  platform::UiEvent<> onPausePanelReturnToMainMenuButtonClickEvent;
  platform::UiEvent<> onNewGameButtonClickEvent;
  platform::Vec2 originScale{1, 1};

  static constexpr float kPopInSeconds = 0.4f;
  static constexpr float kInterstitialAfterSeconds = 0.5f;
  // Shows an interstitial ad; the ad wrapper installs it (it does nothing with ads removed).
  static inline std::function<void()> displayInterstitialAd;

  void Display();
  void DisplayNewGameButton();

  void OnBtnContinueClick();
  void OnBtnRestartClick();
  void OnBtnReturnToMainMenuClick();
  void OnBtnNewGameClick();
  void OnToggleMusicValueChanged(bool on);
  void OnToggleSoundValueChanged(bool on);

 protected:
  void on_created() override;
  // Nothing at start: not even the behaviour base's start-up.
  void on_start() override {}

 private:
  void find_parts();
  float body_z_ = 1;
};
