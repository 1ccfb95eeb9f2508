#pragma once
// One button of the tadpole's transformation panel: its pet kind, set in the scene.
#include "foundation/game_types.hpp"
#include "platform/core/behaviour.hpp"
#include "platform/core/object.hpp"
#include "platform/ui/ui_event.hpp"

namespace platform {
class Button;
}

class KDouBSItem : public platform::Behaviour {
 public:
  AnimailType itemType = AnimailType::WoLiu;
  platform::Ref<platform::Button> btn;
  platform::UiEvent<AnimailType> onKDouBShengItemSelectedEvent;

  // Makes the button usable and shows the pet on it.
  void Enable();
  void OnItemClick();

 protected:
  void on_created() override;
  void on_start() override;
};
