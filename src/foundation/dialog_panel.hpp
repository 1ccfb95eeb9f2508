#pragma once
// The modal message and confirmation dialog of every scene. A caller sets the texts or pictures,
// adds handlers to the events it cares about and shows the dialog with a button set; every press
// raises at most its own event once and then forgets the handlers of all four events. Game time
// stops while the dialog is up.
#include <string>

#include "platform/core/behaviour.hpp"
#include "platform/core/math.hpp"
#include "platform/core/object.hpp"
#include "platform/ui/ui_event.hpp"

namespace platform {
class Button;
class GameObject;
class Image;
class Text;
}

enum class DialogBtnType : int { YesNo = 0, Ok = 1, ForResult = 2, SellCancel = 3 };

class DialogPanel : public platform::Behaviour {
 public:
  std::string titleString;
  std::string detailString;
  platform::Ref<platform::Image> titleImage;
  platform::Ref<platform::Image> detailImage;
  platform::Ref<platform::Text> titleText;
  platform::Ref<platform::Text> detailText;
  bool isDisplayByImage = false;
  bool isAfterNoBtnClickSetTimeScaleToNormal = true;
  // Cleared by an owner that keeps the clock stopped under the dialog (the store over a level).
  bool isAfterOkBtnClickSetTimeScaleToNormal = true;
  platform::Ref<platform::Button> btnYes;
  platform::Ref<platform::Button> btnNo;
  platform::Ref<platform::Button> btnOK;
  platform::Ref<platform::Button> btnForResult;
  platform::Ref<platform::Button> btnCancel;
  platform::Ref<platform::Button> btnSell;
  platform::Ref<platform::GameObject> dialog;
  platform::Vec2 dialogLocalScale{1, 1};
  platform::UiEvent<> onDialogYesBtnClickEvent;
  platform::UiEvent<> onDialogNoBtnClickEvent;
  platform::UiEvent<> onDialogSellBtnClickEvent;
  platform::UiEvent<> onDialogClickForResultBtnClickEvent;

  static constexpr float kPopInSeconds = 0.35f;

  void Show(DialogBtnType type);
  void HideAllBtns();
  void SetImagesNativeSize();

  void OnBtnYesClick();
  void OnBtnNoClick();
  void OnBtnOKClick();
  void OnBtnForResultClick();
  void OnBtnSellClick();
  void OnBtnCancelClick();

 protected:
  void on_created() override;
  void on_start() override;

 private:
  void bind(platform::Ref<platform::Button>& slot, const char* path, void (DialogPanel::*handler)());
  void find_sell_cancel();
  // Pictures or texts, as the flag says now; the sell dialog always pairs a title picture with
  // a detail text.
  void apply_display_mode();
  void forget_handlers();
  void hide();
  float body_z_ = 1;
};
