#pragma once
// The virtual tank's feed panel: one button for each kind of food the tank's fish need (live
// prey, drops or exotic pellets); a button drops one item of its kind. Showing and hiding switch
// only the child "Content".
#include <vector>

#include "foundation/base_class.hpp"
#include "foundation/game_types.hpp"
#include "platform/core/object.hpp"
#include "platform/ui/ui_event.hpp"

namespace platform {
class Button;
}

class XNiFeedPanel : public BaseClass {
 public:
  std::vector<RequiredShiWuType> shiwuTypeList;
  platform::Ref<platform::Button> litterZJFishBtn, xiaosryBtn, dasryBtn, xingxingBtn, jingguiziBtn, jituiBtn, bqlBtn,
      pisaBtn;
  bool isDisplaying = false;
  platform::UiEvent<RequiredShiWuType> onShiWuItemSelectEvent;

  // The button's path under the panel for a food kind; none for NormalFishShiWu.
  static const char* ItemPath(RequiredShiWuType type);

  void Display();
  void Hide();
  // One button shown for each kind of the list, the others hidden.
  void RefreshPanel();
  void HideAllItemButton();
  void OnCloseBtnClick() { Hide(); }
  void OnShiWuItemBtnClick(RequiredShiWuType type) { onShiWuItemSelectEvent.invoke(type); }

 protected:
  void on_created() override;

 private:
  platform::Ref<platform::Button>* Slot(RequiredShiWuType type);
};
