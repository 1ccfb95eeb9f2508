/*
 * Wires the OK button once when the object is created, pops the dialog in together with its "bg"
 * child on request, and hides the whole object when OK is pressed.
 */
#include "frontend/warning_should_enter_use_name_dialog.hpp"

#include "frontend/pop_in.hpp"
#include "platform/ui/button.hpp"
#include "platform/core/game_object.hpp"

void WarningShouldEnterUseNameDialog::on_created() {
  platform::GameObject& root = game_object();
  ob = root.find("bg");
  if (platform::GameObject* b = root.find("bg/BtnOK")) {
    btnok = b->get_component<platform::Button>();
    if (btnok) btnok->on_click.add_listener([this] { OnBtnOKClick(); });
  }
}

void WarningShouldEnterUseNameDialog::Display() { PopIn::Show(game_object(), ob.get()); }

void WarningShouldEnterUseNameDialog::OnBtnOKClick() { game_object().set_active(false); }
