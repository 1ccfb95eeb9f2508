#pragma once
// The virtual tank's menu bar on "Canvas/GUI/XNiMenuBar": six buttons, each raising the bar's
// click event with its menu type.
#include "platform/core/behaviour.hpp"
#include "platform/ui/ui_event.hpp"
#include "virtual_aquarium/xni_menu_type.hpp"

class XNILeftMenuBar : public platform::Behaviour {
 public:
  platform::UiEvent<XNIMenuType> onXNILeftMenuBarClickEvent;

  // The button's path under the bar, by menu type.
  static const char* ButtonPath(XNIMenuType type);
  void OnBtnClick(XNIMenuType type) { onXNILeftMenuBarClickEvent.invoke(type); }

 protected:
  void on_created() override;
};
