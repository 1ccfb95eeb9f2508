#pragma once
// The game-over overlay: it stops the clock and all audio but its own sound, pops in on real
// time with the level controller's message, and raises restart and return events.
#include <string>

#include "foundation/base_class.hpp"
#include "platform/core/math.hpp"
#include "platform/core/object.hpp"
#include "platform/ui/ui_event.hpp"

namespace platform {
class Button;
class GameObject;
class RichText;
}  // namespace platform
class GameManager;

class GameOverPanel : public BaseClass {
 public:
  platform::Ref<platform::GameObject> bg;  // the body "Bg"
  // The message; the level controller sets it before the panel starts.
  std::string info;
  platform::Ref<platform::Button> btnReturn;
  platform::Ref<platform::Button> btnRestart;
  platform::Ref<GameManager> gameManager;
  platform::Ref<platform::RichText> txtInfo;
  platform::UiEvent<> onGameOverPanelRestartBtnClickEvent;
  platform::UiEvent<> onGameOverPanelReturnToMainMenuBtnClickEvent;
  platform::Vec2 originScale{1, 1};

  static constexpr float kPopInSeconds = 0.5f;

  void Show();
  void OnBtnRestartClick();
  void OnBtnReturnClick();

 protected:
  void on_created() override;
  // Its own start-up, without the behaviour base's.
  void on_start() override;

 private:
  float body_z_ = 1;
};
