#pragma once
// The virtual aquarium's tank settings, scene "XNiLevelSettingScene": four switches (fish names,
// bubble machine, alien portal, shell drops). An ornament's switch cannot go off before the
// ornament is bought; a dialog says so and the switch stays on.
#include "foundation/records/xni_fish_emporium_data.hpp"
#include "foundation/records/xni_level_setting_data.hpp"
#include "platform/core/behaviour.hpp"
#include "platform/core/object.hpp"
#include "platform/graphics/sprite.hpp"

namespace platform {
class Toggle;
}
class DialogPanel;

class XNiLevelSettingScene : public platform::Behaviour {
 public:
  XNiLevelSettingData settingData;
  platform::Ref<platform::Toggle> displayNameToggle, displayPPQToggle, displayAlenCSM, displayDropBKe;
  platform::Ref<DialogPanel> dialogPanel;
  platform::SpritePtr bukeyongTitleImage, ppqDetailImage, csmDetailImage;
  XNiFishEmporiumData emporiumData;

  void OnToggleEnableDisplayNameClick(bool on);
  void OnToggleEnableDisplayPPQClick(bool on);
  void OnToggleEnableDisplayAlienCSMClick(bool on);
  void OnToggleEnableDropBKeClick(bool on);
  void DisplayBuyPPQFirstDialog();
  void DisplayBuyAlienCSMFirstDialog();
  void OnReturnBackBtnClick();

 protected:
  void on_start() override;

 private:
  void DisplayBuyFirstDialog(const platform::SpritePtr& detail);
};
