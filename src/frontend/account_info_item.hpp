#pragma once
// One row of the profile list: a toggle showing a profile's name, with a check icon while it is
// the chosen one. Any change of the toggle reports the row, whatever the new value.
#include <functional>
#include <string>

#include "platform/core/behaviour.hpp"
#include "platform/core/object.hpp"

namespace platform {
class GameObject;
class Text;
class Toggle;
}

class AccountInfoItem : public platform::Behaviour {
 public:
  platform::Ref<platform::Toggle> toggle;
  platform::Ref<platform::GameObject> checkIcon;
  platform::Ref<platform::Text> nameLabel;
  bool isSelected = false;
  std::function<void(platform::GameObject&)> itemClickAction;

  // The profile string this row stands for.
  const std::string& profile() const { return profile_; }
  void SetName(const std::string& profile);
  // Sets the mark only: the toggle is set without telling its listeners, so unselecting the
  // other rows from a row's own report never reports again.
  void Select(bool selected);

 protected:
  void on_created() override;

 private:
  std::string profile_;
};
