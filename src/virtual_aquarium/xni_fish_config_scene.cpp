/*
 * Lists the tank's unsold fish in tiles and lets the player hide, show or sell the selected one.
 * fishInfoList is the working copy that gets saved; each tile holds its own copy of one entry. A
 * change therefore goes to the tile first, then back through InfoOf into fishInfoList, and then
 * out with SaveFishesData. The selection in currentSelectedItem decides which fish the buttons act
 * on, and selling also passes through the dialog's confirmation.
 */
#include "virtual_aquarium/xni_fish_config_scene.hpp"

#include <string>

#include "foundation/audio_manager.hpp"
#include "foundation/data_manager.hpp"
#include "foundation/dialog_panel.hpp"
#include "foundation/records/game_manager_data_object.hpp"
#include "frontend/g_ad_mob_manager.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/random.hpp"
#include "platform/core/scene_manager.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/text.hpp"
#include "virtual_aquarium/fish_config_item.hpp"
#include "virtual_aquarium/xni_tank_record.hpp"

using platform::GameObject;

void XNiFishConfigScene::InitFishesList() {
  fishInfoList.clear();
  for (const xni_tank_record::Fish& f : xni_tank_record::AquariumFishes(xni_tank_record::ObtainTank())) {
    if (f.data.isSellOut) continue;
    XNiFishConfigItemInfo info;
    info.fishDataString = f.dataString;
    info.fishUniqueIDString = f.uniqueIDString;
    // Fish from the other lists get None, which makes the tile choose its picture by the record's
    // own kind.
    info.fishType = f.list == xni_tank_record::Fish::List::ZJFish ? static_cast<int>(f.zjType)
                                                                  : static_cast<int>(ZJFishType::None);
    fishInfoList.push_back(std::move(info));
  }
}

// Half the purchase price, rounded down: 25 gives 12 and 1 gives 0. A price of zero or less sells
// for nothing.
int XNiFishConfigScene::SellPriceOf(const XNiFishConfigItemInfo& info) {
  const int price = info.ObtainFishData().price;
  return price > 0 ? price / 2 : 0;
}

void XNiFishConfigScene::on_start() {
  BaseClass::on_start();
  InitFishesList();
  GAdMobManager::HideBannerIfAny();
  GameObject& root = game_object();
  // Tiles are named from 1 on. One that is missing or lacks the component is left out, so itemList
  // can be shorter than kTileCount.
  for (int i = 1; i <= kTileCount; ++i)
    if (GameObject* tile = root.find("ScrollView/Content/element-" + std::to_string(i)))
      if (auto* item = tile->get_component<FishConfigItem>()) itemList.emplace_back(item);
  if (GameObject* t = root.find("SubCanvas/BeKeTotalValue/Text")) bekValueText = t->get_component<platform::Text>();
  RefreshBKeValueText();
  // The click actions live in the tiles, so they hold a Ref to the scene and test it instead of
  // keeping a bare pointer.
  platform::Ref<XNiFishConfigScene> self(this);
  std::size_t next = 0;
  // Stops at the shorter of the two lists. Fish beyond the last tile are not shown, but they stay
  // in fishInfoList and are saved with the rest.
  for (std::size_t i = 0; i < fishInfoList.size() && next < itemList.size(); ++i) {
    if (fishInfoList[i].ObtainFishData().isSellOut) continue;
    FishConfigItem* item = itemList[next++].get();
    if (!item) continue;
    // Set before InitTheFish, so the tile can report clicks as soon as it has a picture.
    item->onFishConfigItemClickAction = [self](FishConfigItem& clicked) {
      if (XNiFishConfigScene* scene = self.get()) scene->OnFishConfigItemClick(clicked);
    };
    item->InitTheFish(fishInfoList[i]);
    tileInfo_.push_back(i);
  }
  // A button that is not found is skipped without stopping the set-up. The slot may be null, as
  // for the return button, which is not needed again after binding.
  auto bind = [&root](const char* path, platform::Ref<platform::Button>* slot, auto handler) {
    GameObject* go = root.find(path);
    auto* b = go ? go->get_component<platform::Button>() : nullptr;
    if (!b) return;
    b->on_click.add_listener(handler);
    if (slot) *slot = b;
  };
  bind("SubCanvas/BtnHide", &btnHide, [this] { OnBtnHideClick(); });
  bind("SubCanvas/BtnShow", &btnShow, [this] { OnBtnShowClick(); });
  bind("SubCanvas/BtnSell", &btnSell, [this] { OnBtnSellClick(); });
  bind("SubCanvas/BtnReturn", nullptr, [this] { OnBtnReturnClick(); });
  // Hide and Sell act on a selected fish, so they stay disabled until the first tile is clicked.
  if (platform::Button* b = btnHide.get()) b->set_interactable(false);
  if (platform::Button* b = btnSell.get()) b->set_interactable(false);
  if (GameObject* d = root.find("DialogCanvas/DialogPanel")) dialogPanel = d->get_component<DialogPanel>();
  if (platform::Random::range(0, 2) == 1) GAdMobManager::ShowInterstitialIfAny();
}

void XNiFishConfigScene::RefreshBKeValueText() {
  if (platform::Text* t = bekValueText.get()) t->set_text(std::to_string(DataManager::GetBKeValue()));
}

// Finds the tile's position in itemList and uses the number at the same position in tileInfo_ as
// the index into fishInfoList. The result points into that vector, so it must not be kept across a
// change of the list's size. Null means no entry was found for the tile.
XNiFishConfigItemInfo* XNiFishConfigScene::InfoOf(const FishConfigItem& item) {
  for (std::size_t tile = 0; tile < tileInfo_.size() && tile < itemList.size(); ++tile)
    if (itemList[tile].get() == &item) return &fishInfoList[tileInfo_[tile]];
  return nullptr;
}

void XNiFishConfigScene::OnFishConfigItemClick(FishConfigItem& item) {
  if (item.isSoldOut || !item.HasFish()) return;
  AudioManager::PlaySound(SoundType::BtnClick, 1);
  // A second click on the selected tile plays the sound but changes nothing.
  if (currentSelectedItem.get() == &item) return;
  if (FishConfigItem* previous = currentSelectedItem.get()) previous->SetItemSelected(false);
  currentSelectedItem = &item;
  item.SetItemSelected(true);
  // Hide and Show take turns: a hidden fish offers Show, a visible one Hide.
  if (item.itemInfo.ObtainFishData().isHidden)
    DisplayShowButton();
  else
    DisplayHideButton();
  if (platform::Button* b = btnSell.get()) b->set_interactable(true);
}

void XNiFishConfigScene::DisplayShowButton() {
  if (platform::Button* b = btnShow.get()) {
    b->game_object().set_active(true);
    b->set_interactable(true);
  }
  if (platform::Button* b = btnHide.get()) b->game_object().set_active(false);
  AudioManager::PlaySound(SoundType::BtnClick, 1);
}

void XNiFishConfigScene::DisplayHideButton() {
  if (platform::Button* b = btnHide.get()) {
    b->game_object().set_active(true);
    b->set_interactable(true);
  }
  if (platform::Button* b = btnShow.get()) b->game_object().set_active(false);
}

void XNiFishConfigScene::OnBtnHideClick() { SetSelectedFishHidden(true); }

void XNiFishConfigScene::OnBtnShowClick() { SetSelectedFishHidden(false); }

void XNiFishConfigScene::SetSelectedFishHidden(bool hidden) {
  if (FishConfigItem* item = currentSelectedItem.get()) {
    item->SetFishHidden(hidden);
    // SaveFishesData reads fishInfoList and not the tiles, so without this copy the change would
    // be missing from the save.
    if (XNiFishConfigItemInfo* info = InfoOf(*item)) *info = item->itemInfo;
    // The button left is the one that undoes it.
    if (hidden)
      DisplayShowButton();
    else
      DisplayHideButton();
  }
  AudioManager::PlaySound(SoundType::BtnClick, 1);
  SaveFishesData();
}

void XNiFishConfigScene::OnBtnSellClick() {
  AudioManager::PlaySound(SoundType::BtnClick, 1);
  FishConfigItem* item = currentSelectedItem.get();
  DialogPanel* d = dialogPanel.get();
  if (!item || !d) return;
  d->isDisplayByImage = false;
  // The price comes from the same function that sets the payment on confirmation, so the amount
  // shown is the amount paid.
  d->detailString = "ARE YOU SURE YOU WANT TO SELL YOUR FISH WITH " + std::to_string(SellPriceOf(item->itemInfo)) + " SHELLS";
  d->Show(DialogBtnType::SellCancel);
  d->onDialogSellBtnClickEvent.add_listener([this] { OnDialogConfirmSellBtnClick(); });
}

void XNiFishConfigScene::OnDialogConfirmSellBtnClick() {
  FishConfigItem* item = currentSelectedItem.get();
  // With no selection, or a fish already sold, nothing is paid, so a repeated confirmation cannot
  // pay twice for one fish.
  if (!item || item->isSoldOut) return;
  const int paid = SellPriceOf(item->itemInfo);
  item->SetFishSoldOut();
  if (XNiFishConfigItemInfo* info = InfoOf(*item)) *info = item->itemInfo;
  // The sold fish first, then the shells: an interruption never pays for a fish still kept.
  SaveFishesData();
  DataManager::ChangeBeKeValueBy(paid);
  RefreshBKeValueText();
  // With the selection dropped, Sell is disabled until another tile is clicked, and Hide or Show
  // finds no fish to change.
  currentSelectedItem.reset();
  if (platform::Button* b = btnSell.get()) b->set_interactable(false);
}

// Writes the whole list as one text, its entries joined with '|', so three fish give two
// separators. Fish sold during this visit are still among them, marked as sold.
void XNiFishConfigScene::SaveFishesData() {
  std::string text;
  for (const XNiFishConfigItemInfo& info : fishInfoList) {
    if (!text.empty()) text += '|';
    text += info.GetSaveDataString();
  }
  DataManager::KeepXniFishesSettingInConfigSceneData(text);
}

void XNiFishConfigScene::OnBtnReturnClick() {
  // Saved before the scene changes, because fishInfoList belongs to this scene.
  SaveFishesData();
  AudioManager::PlaySound(SoundType::BtnClick, 1);
  platform::SceneManager::load_scene("XNiScene");
}
