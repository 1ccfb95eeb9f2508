/*
 * Shows four stored tank settings as switches and saves the whole record whenever one is changed.
 * Ownership of the two ornaments is read once at start, and the handlers go by that copy. A switch
 * for an ornament not owned is put back on, saves nothing and brings up a dialog instead.
 */
#include "virtual_aquarium/xni_level_setting_scene.hpp"

#include "foundation/audio_manager.hpp"
#include "foundation/data_manager.hpp"
#include "foundation/dialog_panel.hpp"
#include "frontend/g_ad_mob_manager.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/scene_manager.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/toggle.hpp"

using platform::GameObject;

void XNiLevelSettingScene::on_start() {
  GAdMobManager::HideBannerIfAny();
  GameObject& root = game_object();
  emporiumData = DataManager::ObtainXNiFishEmporiumData();
  if (GameObject* d = root.find("DialogCanvas/DialogPanel")) dialogPanel = d->get_component<DialogPanel>();
  settingData = DataManager::ObtainXNiLevelSettingData();
  struct Switch {
    const char* path;
    platform::Ref<platform::Toggle>* slot;
    bool value;
    void (XNiLevelSettingScene::*handler)(bool);
  };
  const Switch switches[] = {
      {"Content/Toggles/DisplayName", &displayNameToggle, settingData.enableDisplayName,
       &XNiLevelSettingScene::OnToggleEnableDisplayNameClick},
      {"Content/Toggles/DisplayPPQ", &displayPPQToggle, settingData.enableDisplayPPQ,
       &XNiLevelSettingScene::OnToggleEnableDisplayPPQClick},
      {"Content/Toggles/DisplayCSM", &displayAlenCSM, settingData.enableDisplayAlienCSM,
       &XNiLevelSettingScene::OnToggleEnableDisplayAlienCSMClick},
      {"Content/Toggles/EnableDropBKe", &displayDropBKe, settingData.enableDropBKe,
       &XNiLevelSettingScene::OnToggleEnableDropBKeClick},
  };
  // Each switch shows its stored value before it listens, so opening the scene raises nothing.
  for (const Switch& s : switches) {
    // A switch missing from the scene leaves its slot empty; the second loop then passes over it
    // and the others still work.
    GameObject* go = root.find(s.path);
    auto* t = go ? go->get_component<platform::Toggle>() : nullptr;
    if (!t) continue;
    *s.slot = t;
    t->set_is_on_without_notify(s.value);
  }
  for (const Switch& s : switches)
    if (platform::Toggle* t = s.slot->get()) {
      // The handler is copied out because the listener outlives the local switches array; a
      // captured reference to s would dangle once on_start returns.
      auto handler = s.handler;
      t->on_value_changed.add_listener([this, handler](bool on) { (this->*handler)(on); });
    }
  if (GameObject* b = root.find("SubCanvas/BtnReturn"))
    if (auto* btn = b->get_component<platform::Button>()) btn->on_click.add_listener([this] { OnReturnBackBtnClick(); });
  GAdMobManager::ShowInterstitialIfAny();
}

void XNiLevelSettingScene::OnToggleEnableDisplayNameClick(bool on) {
  AudioManager::PlaySound(SoundType::BtnClick, 1);
  settingData.enableDisplayName = on;
  DataManager::KeepXNiLevelSettingData(settingData);
}

// Unowned, the setting stays as stored: a switch turned off comes in as false, is shown on again,
// and settingData is not touched.
void XNiLevelSettingScene::OnToggleEnableDisplayPPQClick(bool on) {
  AudioManager::PlaySound(SoundType::BtnClick, 1);
  if (emporiumData.IsPPQOwned()) {
    settingData.enableDisplayPPQ = on;
    DataManager::KeepXNiLevelSettingData(settingData);
    return;
  }
  // Set back without a second report of the change.
  if (platform::Toggle* t = displayPPQToggle.get()) t->set_is_on_without_notify(true);
  DisplayBuyPPQFirstDialog();
}

void XNiLevelSettingScene::OnToggleEnableDisplayAlienCSMClick(bool on) {
  AudioManager::PlaySound(SoundType::BtnClick, 1);
  // The same guard as for the other ornament; the switch is put back even if no dialog can be
  // shown.
  if (!emporiumData.IsAlienCSMOwned()) {
    DisplayBuyAlienCSMFirstDialog();
    if (platform::Toggle* t = displayAlenCSM.get()) t->set_is_on_without_notify(true);
    return;
  }
  settingData.enableDisplayAlienCSM = on;
  DataManager::KeepXNiLevelSettingData(settingData);
}

void XNiLevelSettingScene::OnToggleEnableDropBKeClick(bool on) {
  AudioManager::PlaySound(SoundType::BtnClick, 1);
  settingData.enableDropBKe = on;
  DataManager::KeepXNiLevelSettingData(settingData);
}

// Shared by both ornaments, which differ only in the detail picture. Without a dialog panel it
// does nothing.
void XNiLevelSettingScene::DisplayBuyFirstDialog(const platform::SpritePtr& detail) {
  DialogPanel* d = dialogPanel.get();
  if (!d) return;
  d->isDisplayByImage = true;
  d->Show(DialogBtnType::Ok);
  if (d->titleImage) d->titleImage->sprite = bukeyongTitleImage;
  if (platform::Image* image = d->detailImage.get()) {
    // The new picture goes in before the sizing call, and the scale is set last so that it applies
    // to the final size.
    image->sprite = detail;
    d->SetImagesNativeSize();
    // Negative on both axes: the scene's detail pictures are drawn for it.
    image->transform().set_local_scale({-0.4f, -0.4f, 1});
  }
}

void XNiLevelSettingScene::DisplayBuyPPQFirstDialog() { DisplayBuyFirstDialog(ppqDetailImage); }
void XNiLevelSettingScene::DisplayBuyAlienCSMFirstDialog() { DisplayBuyFirstDialog(csmDetailImage); }

// Nothing is saved here, since the handlers store an accepted change at once.
void XNiLevelSettingScene::OnReturnBackBtnClick() {
  AudioManager::PlaySound(SoundType::BtnClick, 1);
  platform::SceneManager::load_scene("XNiScene");
}
