/*
 * Takes a name from the input field, turns it into a profile string and stores it, then tells
 * whoever filled addNewAccountSucceedAction. A refused name, or a cancel while there is no current
 * profile, shows the warning and leaves the dialog open.
 */
#include "frontend/add_account.hpp"

#include <string>

#include "foundation/data_manager.hpp"
#include "frontend/pop_in.hpp"
#include "frontend/profile_strings.hpp"
#include "frontend/warning_should_enter_use_name_dialog.hpp"
#include "platform/ui/button.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/ui/input_field.hpp"

void AddAccount::on_created() { find_parts(); }

void AddAccount::find_parts() {
  // Called from both on_created and Display. Without this guard the listeners would be added
  // twice, and one click on OK would run its handler twice.
  if (found_) return;
  found_ = true;
  platform::GameObject& root = game_object();
  panel = root.find("bg");
  if (platform::GameObject* b = root.find("bg/BtnOK")) btnOk = b->get_component<platform::Button>();
  if (platform::GameObject* b = root.find("bg/BtnCancel")) btnCancel = b->get_component<platform::Button>();
  if (platform::GameObject* f = root.find("bg/InputField")) txtAccount = f->get_component<platform::InputField>();
  if (platform::GameObject* w = root.engine().find("Canvas/DialogCanvas/WarningShouldEnterUseNameDialog"))
    warningDialog = w->get_component<WarningShouldEnterUseNameDialog>();
  if (btnOk) btnOk->on_click.add_listener([this] { OnBtnOKClick(); });
  if (btnCancel) btnCancel->on_click.add_listener([this] { OnBtnCancelClick(); });
  if (txtAccount) txtAccount->character_limit = ProfileStrings::kMaxNameCharacters;
}

void AddAccount::Display() {
  PopIn::Show(game_object(), panel.get());
  find_parts();
  if (txtAccount) {
    // Set without notifying, so clearing the old name does not count as an edit.
    txtAccount->set_text_without_notify("");
    txtAccount->focus();
  }
}

void AddAccount::OnBtnOKClick() {
  const std::string name = txtAccount ? txtAccount->text() : std::string{};
  // Profiles are kept joined in one string that is split again for the list, so a name holding a
  // separator is refused like a blank one.
  if (ProfileStrings::IsBlank(name) || ProfileStrings::HasSeparator(name)) {
    if (warningDialog) warningDialog->Display();
    return;
  }
  const std::string accounts = DataManager::ObtainAccounts();
  const std::string profile = ProfileStrings::Make(name, accounts);
  DataManager::KeepAccounts(ProfileStrings::Append(accounts, profile));
  if (txtAccount) txtAccount->end_edit();
  game_object().set_active(false);
  // Both the list and the current profile must be stored before the action below runs, because the
  // profile list reads them again in that action.
  DataManager::KeepCurrentAccount(profile);
  if (addNewAccountSucceedAction) addNewAccountSucceedAction();
}

void AddAccount::OnBtnCancelClick() {
  if (DataManager::ObtainCurrentAccount().empty()) {
    if (warningDialog) warningDialog->Display();
    return;
  }
  if (txtAccount) txtAccount->end_edit();
  game_object().set_active(false);
}
