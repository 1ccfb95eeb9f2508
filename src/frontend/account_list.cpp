/*
 * Builds the profile rows from the stored account list and keeps them in itemList, in the order
 * shown. Display and a newly added profile both clear the rows and build them again, so rows are
 * never updated in place. A click travels from the row's toggle through itemClickAction to
 * OnItemClick, which moves the check and stores the choice.
 */
#include "frontend/account_list.hpp"

#include <string>

#include "foundation/data_manager.hpp"
#include "frontend/account_info_item.hpp"
#include "frontend/add_account.hpp"
#include "frontend/pop_in.hpp"
#include "frontend/profile_strings.hpp"
#include "platform/ui/button.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/ui/rect_transform.hpp"

void AccountList::on_created() {
  platform::GameObject& root = game_object();
  panel = root.find("BG");
  contentOb = root.find("BG/Scroll View/Content");
  if (platform::GameObject* b = root.find("BG/BtnClose")) {
    btnReturn = b->get_component<platform::Button>();
    if (btnReturn) btnReturn->on_click.add_listener([this] { OnBtnReturnClick(); });
  }
  if (platform::GameObject* b = root.find("BG/BtnNewUser"))
    if (auto* button = b->get_component<platform::Button>()) button->on_click.add_listener([this] { OnNewUserBtnClick(); });
  if (platform::GameObject* a = root.engine().find("Canvas/DialogCanvas/NewAccountName")) {
    addAccount = a->get_component<AddAccount>();
    // From now on a new profile rebuilds the rows; the menu refreshes when the list closes.
    if (addAccount)
      addAccount->addNewAccountSucceedAction = [this] {
        // AddAccount has already stored the new profile and made it current when this runs, so the
        // rebuilt list contains it and checks it.
        RemoveAllItems();
        ShowAccounts();
      };
  }
}

void AccountList::Display() {
  PopIn::Show(game_object(), panel.get());
  if (btnReturn) btnReturn->game_object().set_active(!DataManager::ObtainCurrentAccount().empty());
  RemoveAllItems();
  ShowAccounts();
}

void AccountList::OnBtnReturnClick() {
  game_object().set_active(false);
  if (accountListDidCloseAction) accountListDidCloseAction();
}

void AccountList::OnNewUserBtnClick() {
  if (addAccount) addAccount->Display();
}

void AccountList::ShowAccounts() {
  // Read once before the loop, so that all rows are compared with the same profile.
  const std::string current = DataManager::ObtainCurrentAccount();
  const std::vector<std::string> profiles = ProfileStrings::Split(DataManager::ObtainAccounts(), ProfileStrings::kListJoiner);
  platform::Engine& engine = game_object().engine();
  for (const std::string& profile : profiles) {
    if (!itemRowTemplate) break;
    platform::GameObject& row = engine.instantiate(itemRowTemplate, platform::Vec3{});
    auto* item = row.get_component<AccountInfoItem>();
    if (item) {
      item->SetName(profile);
      item->itemClickAction = [this](platform::GameObject& r) { OnItemClick(r); };
    }
    // Added before the row is named and placed, because both use the list's size as the row's
    // number, counted from 1.
    itemList.emplace_back(row);
    // Numbered, so that each row has a path of its own.
    row.set_name("Row" + std::to_string(itemList.size()));
    if (contentOb) {
      row.transform().set_parent(&contentOb->transform(), false);
      row.transform().set_local_scale({1, 1, 1});
      // Half a row is taken off so that the offset points at the row's middle: with a height of 80
      // the first row sits at -40, the second at -120.
      if (auto* rt = row.get_component<platform::RectTransform>())
        rt->set_anchored_position({0, -kRowHeight * (static_cast<float>(itemList.size()) - 0.5f)});
    }
    if (item) item->Select(profile == current);
  }
  // The content grows with the rows and keeps its width: three rows make it 240 high, and no rows
  // make it 0.
  if (contentOb)
    if (auto* rt = contentOb->get_component<platform::RectTransform>())
      rt->set_size_delta({rt->size_delta().x, kRowHeight * static_cast<float>(itemList.size())});
}

void AccountList::RemoveAllItems() {
  // Works from the content's children, not from itemList, so whatever else lies under the content
  // goes as well.
  if (contentOb) {
    // Gone from sight at once; the objects themselves go at the end of the frame.
    const std::vector<platform::Transform*> rows = contentOb->transform().children();
    for (platform::Transform* child : rows) {
      child->game_object().set_active(false);
      game_object().engine().destroy(&child->game_object());
    }
  }
  itemList.clear();
}

void AccountList::UnselectAllItem() {
  for (auto& row : itemList)
    if (row)
      if (auto* item = row->get_component<AccountInfoItem>()) item->Select(false);
}

// A click on the row already chosen switches its toggle off; clearing all rows and then selecting
// this one switches it on again, so one row stays checked.
void AccountList::OnItemClick(platform::GameObject& row) {
  UnselectAllItem();
  if (auto* item = row.get_component<AccountInfoItem>()) {
    item->Select(true);
    DataManager::KeepCurrentAccount(item->profile());
  }
}
