#pragma once
// The shop's naming dialog: a name for the fish about to be bought. A pre-named kind's own name
// is shown locked, so the player can only confirm or cancel. A name is trimmed; it must not be
// empty nor hold the marks the saved lists are joined with, and it is kept short.
#include <functional>
#include <string>
#include <string_view>

#include "foundation/game_types.hpp"
#include "platform/core/behaviour.hpp"
#include "platform/core/math.hpp"
#include "platform/core/object.hpp"

namespace platform {
class Button;
class GameObject;
class InputField;
}  // namespace platform

class NameFishDialogPanel : public platform::Behaviour {
 public:
  static constexpr int kMaxNameCharacters = 16;
  static constexpr float kPopInSeconds = 0.5f;

  platform::Ref<platform::Button> btnOK;
  platform::Ref<platform::Button> btnCancel;
  platform::Ref<platform::InputField> nameText;
  platform::Ref<platform::GameObject> dialog;
  platform::Vec2 dialogLocalScale{1, 1};
  platform::Ref<platform::GameObject> errorImg;
  std::function<void(const std::string&)> onOKBtnClickAction;

  void Show();
  // The fixed name of a pre-named kind (14 to 19), locked; other kinds change nothing.
  void DisplayPreName(XNiFishType type);
  void OnBtnOkClick();
  void OnBtnCacelClick();

  // A pre-named kind's name as shown; "" for the other kinds.
  static std::string PreNameOf(XNiFishType type);
  // The typed name without the white space at its ends; "" when it cannot name a fish.
  static std::string CheckedName(std::string_view typed);

 protected:
  void on_created() override;

 private:
  void Find();
  bool found_ = false;
};
