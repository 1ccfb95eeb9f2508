/*
 * Binds the six menu buttons in one loop over the menu types and passes a click on as its type,
 * leaving the action to whoever listens.
 */
#include "virtual_aquarium/xni_left_menu_bar.hpp"

#include "platform/core/game_object.hpp"
#include "platform/ui/button.hpp"

const char* XNILeftMenuBar::ButtonPath(XNIMenuType type) {
  switch (type) {
    case XNIMenuType::SDian: return "Menus/BtnSDian";
    case XNIMenuType::WY: return "Menus/BtnWY";
    case XNIMenuType::FishesConfig: return "Menus/BtnFishesConfig";
    case XNIMenuType::LevelConfig: return "Menus/BtnLevelConfig";
    case XNIMenuType::AnimalPick: return "Menus/BtnAnimalPick";
    case XNIMenuType::Return: return "Menus/BtnReturn";
  }
  return "";
}

void XNILeftMenuBar::on_created() {
  // Relies on the types running from 0 without gaps and on Return being last; a type added after
  // it would get no button.
  for (int i = 0; i <= static_cast<int>(XNIMenuType::Return); ++i) {
    const auto type = static_cast<XNIMenuType>(i);
    platform::GameObject* go = game_object().find(ButtonPath(type));
    auto* b = go ? go->get_component<platform::Button>() : nullptr;
    if (b) b->on_click.add_listener([this, type] { OnBtnClick(type); });
  }
}
