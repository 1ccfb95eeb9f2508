/*
 * Links each food kind to a button under "Content" and shows the buttons that shiwuTypeList asks
 * for. on_created finds the buttons and gives each a listener that sends its kind through
 * onShiWuItemSelectEvent. The owner fills the list and calls Display, or RefreshPanel if the list
 * changes while the panel is open.
 */
#include "virtual_aquarium/xni_feed_panel.hpp"

#include "platform/core/game_object.hpp"
#include "platform/ui/button.hpp"

namespace {
// The kinds that have a button. Each one needs a case in both ItemPath and Slot, because the loops
// over this table use those results without a null test. A new food has to be added in all three
// places.
constexpr RequiredShiWuType kFoods[] = {RequiredShiWuType::LitterZJFish, RequiredShiWuType::XiaoSRY,
                                        RequiredShiWuType::DaSRY,        RequiredShiWuType::XingXing,
                                        RequiredShiWuType::JingGuizi,    RequiredShiWuType::BQL,
                                        RequiredShiWuType::PiSa,         RequiredShiWuType::JTui};
}

const char* XNiFeedPanel::ItemPath(RequiredShiWuType type) {
  switch (type) {
    case RequiredShiWuType::LitterZJFish: return "Content/Items/LittleZJFish";
    case RequiredShiWuType::XiaoSRY: return "Content/Items/XiaoSRY";
    case RequiredShiWuType::DaSRY: return "Content/Items/DaSRY";
    case RequiredShiWuType::XingXing: return "Content/Items/XingXing";
    case RequiredShiWuType::JingGuizi: return "Content/Items/JingGuiZi";
    case RequiredShiWuType::BQL: return "Content/Items/BQL";
    case RequiredShiWuType::PiSa: return "Content/Items/PiSa";
    case RequiredShiWuType::JTui: return "Content/Items/JiTui";
    default: return nullptr;
  }
}

// Returns the member itself rather than the button, so on_created can fill it and the other
// methods can read it. Null means the kind has no button, as for NormalFishShiWu.
platform::Ref<platform::Button>* XNiFeedPanel::Slot(RequiredShiWuType type) {
  switch (type) {
    case RequiredShiWuType::LitterZJFish: return &litterZJFishBtn;
    case RequiredShiWuType::XiaoSRY: return &xiaosryBtn;
    case RequiredShiWuType::DaSRY: return &dasryBtn;
    case RequiredShiWuType::XingXing: return &xingxingBtn;
    case RequiredShiWuType::JingGuizi: return &jingguiziBtn;
    case RequiredShiWuType::BQL: return &bqlBtn;
    case RequiredShiWuType::PiSa: return &pisaBtn;
    case RequiredShiWuType::JTui: return &jituiBtn;
    default: return nullptr;
  }
}

void XNiFeedPanel::on_created() {
  for (RequiredShiWuType k : kFoods) {
    platform::GameObject* go = game_object().find(ItemPath(k));
    auto* b = go ? go->get_component<platform::Button>() : nullptr;
    // A button missing from the scene leaves its Ref empty, and the later loops skip it.
    if (!b) continue;
    *Slot(k) = b;
    // The kind is captured by value, since the loop variable is gone by the time of a click.
    b->on_click.add_listener([this, k] { OnShiWuItemBtnClick(k); });
  }
  if (platform::GameObject* go = game_object().find("Content/BtnClose"))
    if (auto* b = go->get_component<platform::Button>()) b->on_click.add_listener([this] { OnCloseBtnClick(); });
}

void XNiFeedPanel::Display() {
  if (platform::GameObject* content = game_object().find("Content")) content->set_active(true);
  RefreshPanel();
  isDisplaying = true;
}

void XNiFeedPanel::Hide() {
  if (platform::GameObject* content = game_object().find("Content")) content->set_active(false);
  isDisplaying = false;
}

void XNiFeedPanel::HideAllItemButton() {
  for (RequiredShiWuType k : kFoods)
    if (platform::Button* b = Slot(k)->get()) b->game_object().set_active(false);
}

void XNiFeedPanel::RefreshPanel() {
  // Starting from all hidden removes kinds that have left the list, and a kind listed twice just
  // shows its button twice over. An empty list leaves no food button visible.
  HideAllItemButton();
  for (RequiredShiWuType k : shiwuTypeList)
    if (auto* slot = Slot(k))
      if (platform::Button* b = slot->get()) b->game_object().set_active(true);
}
