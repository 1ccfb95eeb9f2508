#pragma once
// "A name is needed": opened by the add-profile dialog when the typed name cannot make a profile;
// its OK button hides it.
#include "platform/core/behaviour.hpp"
#include "platform/core/object.hpp"

namespace platform {
class Button;
class GameObject;
}

class WarningShouldEnterUseNameDialog : public platform::Behaviour {
 public:
  platform::Ref<platform::Button> btnok;
  platform::Ref<platform::GameObject> ob;

  void Display();
  void OnBtnOKClick();

 protected:
  void on_created() override;
};
