#pragma once
// The profile list: one row per profile of the device, the current one checked. Choosing a row
// makes its profile the current one at once; the menu refreshes when the list closes. The list
// cannot be closed while no profile is chosen.
#include <functional>
#include <vector>

#include "platform/core/behaviour.hpp"
#include "platform/core/game_template.hpp"
#include "platform/core/object.hpp"

namespace platform {
class Button;
class GameObject;
}
class AddAccount;

class AccountList : public platform::Behaviour {
 public:
  static constexpr float kRowHeight = 80;

  platform::Ref<platform::Button> btnReturn;
  platform::GameTemplate itemRowTemplate;
  platform::Ref<platform::GameObject> contentOb;
  std::vector<platform::Ref<platform::GameObject>> itemList;
  platform::Ref<platform::GameObject> panel;
  platform::Ref<AddAccount> addAccount;
  std::function<void()> accountListDidCloseAction;

  void Display();
  void OnBtnReturnClick();
  void OnNewUserBtnClick();
  void ShowAccounts();
  void RemoveAllItems();
  void UnselectAllItem();

 protected:
  void on_created() override;

 private:
  void OnItemClick(platform::GameObject& row);
};
