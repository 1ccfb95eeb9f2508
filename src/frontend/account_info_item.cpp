/*
 * Binds a row's parts when it is created and keeps check icon and toggle in step with isSelected;
 * the row's owner supplies the profile and the click action.
 */
#include "frontend/account_info_item.hpp"

#include "frontend/profile_strings.hpp"
#include "platform/core/game_object.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/toggle.hpp"

void AccountInfoItem::on_created() {
  platform::GameObject& root = game_object();
  toggle = root.get_component<platform::Toggle>();
  checkIcon = root.find("CheckIcon");
  if (platform::GameObject* n = root.find("Name")) nameLabel = n->get_component<platform::Text>();
  if (toggle)
    toggle->on_value_changed.add_listener([this](bool) {
      // The action is looked up at each change, so the owner may fill it after the row has been
      // created.
      if (itemClickAction) itemClickAction(game_object());
    });
  Select(isSelected);
}

void AccountInfoItem::SetName(const std::string& profile) {
  // Kept whole even when no name can be read from it, since profile() must return it unchanged.
  profile_ = profile;
  std::string name = ProfileStrings::DisplayName(profile);
  // A string without a name keeps the template's text.
  if (!name.empty() && nameLabel) nameLabel->set_text(name);
}

void AccountInfoItem::Select(bool selected) {
  isSelected = selected;
  if (checkIcon) checkIcon->set_active(selected);
  if (toggle) toggle->set_is_on_without_notify(selected);
}
