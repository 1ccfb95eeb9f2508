#include "foundation/dialog_panel.hpp"

#include "foundation/audio_manager.hpp"
#include "platform/ui/button.hpp"
#include "platform/core/game_object.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "platform/core/time.hpp"
#include "platform/animation/tweens.hpp"

namespace {
template <class T>
T* component_at(const platform::GameObject& root, const char* path) {
  platform::GameObject* go = root.find(path);
  return go ? go->get_component<T>() : nullptr;
}
void set_shown(platform::Component* c, bool shown) {
  if (c) c->game_object().set_active(shown);
}
}  // namespace

void DialogPanel::bind(platform::Ref<platform::Button>& slot, const char* path, void (DialogPanel::*handler)()) {
  platform::Button* button = component_at<platform::Button>(game_object(), path);
  slot = button;
  if (!button) return;
  button->on_click.add_listener([self = platform::Ref<DialogPanel>(this), handler] {
    if (self) ((*self).*handler)();
  });
}

void DialogPanel::on_created() {
  titleText = component_at<platform::Text>(game_object(), "bg/TxtTitle");
  detailText = component_at<platform::Text>(game_object(), "bg/TxtDetail");
  if (titleText) titleText->set_text(titleString);
  if (detailText) detailText->set_text(detailString);
  bind(btnNo, "bg/BtnNo", &DialogPanel::OnBtnNoClick);
  bind(btnYes, "bg/BtnYes", &DialogPanel::OnBtnYesClick);
  bind(btnOK, "bg/BtnOK", &DialogPanel::OnBtnOKClick);
  bind(btnForResult, "bg/BtnForResult", &DialogPanel::OnBtnForResultClick);
  titleImage = component_at<platform::Image>(game_object(), "bg/ImgTitle");
  detailImage = component_at<platform::Image>(game_object(), "bg/ImgDetail");
  dialog = game_object().find("bg");
  if (dialog) {
    const platform::Vec3 s = dialog->transform().local_scale();
    dialogLocalScale = {s.x, s.y};
    body_z_ = s.z;
  }
}

void DialogPanel::on_start() {
  if (isDisplayByImage) SetImagesNativeSize();
  apply_display_mode();
}

void DialogPanel::apply_display_mode() {
  set_shown(titleImage.get(), isDisplayByImage);
  set_shown(detailImage.get(), isDisplayByImage);
  set_shown(titleText.get(), !isDisplayByImage);
  set_shown(detailText.get(), !isDisplayByImage);
  if (btnSell) {
    set_shown(detailText.get(), true);
    set_shown(detailImage.get(), false);
    set_shown(titleImage.get(), true);
  }
}

void DialogPanel::find_sell_cancel() {
  if (btnSell || btnCancel) return;
  bind(btnCancel, "bg/BtnCancel", &DialogPanel::OnBtnCancelClick);
  bind(btnSell, "bg/BtnSell", &DialogPanel::OnBtnSellClick);
}

void DialogPanel::HideAllBtns() {
  set_shown(btnNo.get(), false);
  set_shown(btnYes.get(), false);
  set_shown(btnOK.get(), false);
}

void DialogPanel::SetImagesNativeSize() {
  if (titleImage) titleImage->set_native_size();
  if (detailImage) detailImage->set_native_size();
}

void DialogPanel::Show(DialogBtnType type) {
  platform::Time::set_time_scale(0);
  game_object().set_active(true);  // runs the created hook the first time
  HideAllBtns();
  switch (type) {
    case DialogBtnType::YesNo:
      set_shown(btnNo.get(), true);
      set_shown(btnYes.get(), true);
      break;
    case DialogBtnType::Ok:
      set_shown(btnOK.get(), true);
      break;
    case DialogBtnType::ForResult:
      set_shown(btnForResult.get(), true);
      break;
    case DialogBtnType::SellCancel:
      find_sell_cancel();
      set_shown(btnSell.get(), true);
      set_shown(btnCancel.get(), true);
      break;
  }
  if (dialog) {
    platform::Transform& body = dialog->transform();
    platform::Tweens::kill_all(body);
    body.set_local_scale({dialogLocalScale.x / 2, dialogLocalScale.y / 2, body_z_});
    platform::Tweens::scale(body, platform::Vec3{dialogLocalScale.x, dialogLocalScale.y, body_z_}, kPopInSeconds)
        .set_ease(platform::Ease::OutBack)
        .set_update(true);
  }
  SetImagesNativeSize();
  // Every showing decides pictures or texts anew: a picture dialog after a text dialog (or the
  // reverse) must not come out blank or show the last caller's pictures.
  apply_display_mode();
  if (!isDisplayByImage) {
    if (detailText) detailText->set_text(detailString);
    if (titleText) titleText->set_text(titleString);
  }
}

void DialogPanel::forget_handlers() {
  onDialogYesBtnClickEvent.remove_all_listeners();
  onDialogNoBtnClickEvent.remove_all_listeners();
  onDialogSellBtnClickEvent.remove_all_listeners();
  onDialogClickForResultBtnClickEvent.remove_all_listeners();
}

void DialogPanel::hide() { game_object().set_active(false); }

void DialogPanel::OnBtnYesClick() {
  hide();
  AudioManager::PlaySound(SoundType::BtnClickAfter, 1);
  onDialogYesBtnClickEvent.invoke();
  forget_handlers();
  platform::Time::set_time_scale(1);
}

void DialogPanel::OnBtnNoClick() {
  hide();
  AudioManager::PlaySound(SoundType::BtnClickAfter, 1);
  onDialogNoBtnClickEvent.invoke();
  forget_handlers();
  if (isAfterNoBtnClickSetTimeScaleToNormal) platform::Time::set_time_scale(1);
}

void DialogPanel::OnBtnOKClick() {
  AudioManager::PlaySound(SoundType::BtnClickAfter, 1);
  forget_handlers();
  hide();
  if (isAfterOkBtnClickSetTimeScaleToNormal) platform::Time::set_time_scale(1);
}

void DialogPanel::OnBtnForResultClick() {
  AudioManager::PlaySound(SoundType::BtnClickAfter, 1);
  onDialogClickForResultBtnClickEvent.invoke();
  forget_handlers();
  platform::Time::set_time_scale(1);
}

void DialogPanel::OnBtnSellClick() {
  onDialogSellBtnClickEvent.invoke();
  forget_handlers();
  platform::Time::set_time_scale(1);
  hide();
  AudioManager::PlaySound(SoundType::BtnClickAfter, 1);
}

void DialogPanel::OnBtnCancelClick() {
  hide();
  AudioManager::PlaySound(SoundType::BtnClickAfter, 1);
  forget_handlers();
  platform::Time::set_time_scale(1);
}
