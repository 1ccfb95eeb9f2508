#pragma once
// The add-profile dialog: a name input with OK and Cancel. A usable name makes a new profile,
// appends it to the device's list and makes it the current one.
#include <functional>

#include "platform/core/behaviour.hpp"
#include "platform/core/object.hpp"

namespace platform {
class Button;
class GameObject;
class InputField;
}
class WarningShouldEnterUseNameDialog;

class AddAccount : public platform::Behaviour {
 public:
  platform::Ref<platform::Button> btnCancel;
  platform::Ref<platform::Button> btnOk;
  platform::Ref<platform::InputField> txtAccount;
  platform::Ref<platform::GameObject> panel;
  platform::Ref<WarningShouldEnterUseNameDialog> warningDialog;
  // One slot: the last writer wins (the menu, then the profile list once it has been opened).
  std::function<void()> addNewAccountSucceedAction;

  // Opens with an empty name.
  void Display();
  void OnBtnOKClick();
  // Without a current profile a name is still needed (the warning); otherwise the dialog closes.
  void OnBtnCancelClick();

 protected:
  void on_created() override;

 private:
  void find_parts();
  bool found_ = false;
};
