#pragma once
// The tadpole's transformation panel: one button per pet kind in three groups; the buttons of the
// hatched pets are usable, and a choice hides the panel and tells the level controller, which
// makes the change. The tank goes on while it is open.
#include "foundation/game_types.hpp"
#include "platform/core/behaviour.hpp"
#include "platform/core/object.hpp"
#include "platform/ui/ui_event.hpp"

namespace platform {
class Button;
class GameObject;
}  // namespace platform

class KDouBShengPanel : public platform::Behaviour {
 public:
  platform::Ref<platform::Button> btnCancel;
  platform::UiEvent<AnimailType> onKDouBShengDidSelectedItemEvent;

  void Display();
  void Hide();
  void OnBtnCancelClick();
  void OnItemClick(AnimailType type);
  // The button object of a kind, or none (the boss and the bonus egg have none).
  platform::GameObject* GetItemObjectByAnimalType(AnimailType type) const;
  // Its path below the panel, or none.
  static const char* ItemPathOf(AnimailType type);

 protected:
  void on_created() override;
  void on_start() override;
};
