/*
 * Freezes the level behind an overlay and lifts the freeze on the way out. Display sets the paused
 * flag and the zero time scale; the continue and main-menu handlers clear both before they raise
 * their events. Restart and new game only raise theirs, so their listeners run with the level
 * still frozen. Switch changes go straight to DataManager.
 */
#include "level/pause_panel.hpp"

#include "foundation/audio_manager.hpp"
#include "foundation/data_manager.hpp"
#include "foundation/global.hpp"
#include "platform/audio/audio_listener.hpp"
#include "platform/ui/button.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/time.hpp"
#include "platform/ui/toggle.hpp"
#include "platform/animation/tweens.hpp"

namespace {
// A path that finds no object gives null and leaves the matching Ref empty, so the parts are
// tested before use.
template <class T>
T* component_at(const platform::GameObject& root, const char* path) {
  platform::GameObject* go = root.find(path);
  return go ? go->get_component<T>() : nullptr;
}
}  // namespace

void PausePanel::find_parts() {
  panel = game_object().find("BG");
  btnContinue = component_at<platform::Button>(game_object(), "BG/Btns/BtnContinue");
  btnRestart = component_at<platform::Button>(game_object(), "BG/Btns/BtnRestart");
  btnReturnToMainMenu = component_at<platform::Button>(game_object(), "BG/Btns/BtnBack");
  btnNewGame = component_at<platform::Button>(game_object(), "BG/Btns/BtnNewGame");
  toggleMusic = component_at<platform::Toggle>(game_object(), "BG/ToggleMusic");
  toggleSound = component_at<platform::Toggle>(game_object(), "BG/ToggleSound");
}

void PausePanel::on_created() {
  find_parts();
  if (panel) {
    // The laid-out scale is the target of the pop-in. It is read once here because Display shrinks
    // the body, and a later reading could catch it half grown.
    platform::Vec3 s = panel->transform().local_scale();
    originScale = {s.x, s.y};
    body_z_ = s.z;
  }
  platform::Ref<PausePanel> self(this);
  auto bind = [&](platform::Ref<platform::Button>& b, void (PausePanel::*fn)()) {
    if (b) b->on_click.add_listener([self, fn] { if (self) ((*self).*fn)(); });
  };
  bind(btnContinue, &PausePanel::OnBtnContinueClick);
  bind(btnRestart, &PausePanel::OnBtnRestartClick);
  bind(btnReturnToMainMenu, &PausePanel::OnBtnReturnToMainMenuClick);
  bind(btnNewGame, &PausePanel::OnBtnNewGameClick);
  // The switches show the stored state before anyone listens, so setting them raises nothing.
  if (toggleMusic) {
    toggleMusic->set_is_on_without_notify(DataManager::ObtainMusicConfigData());
    toggleMusic->on_value_changed.add_listener([self](bool on) { if (self) self->OnToggleMusicValueChanged(on); });
  }
  if (toggleSound) {
    toggleSound->set_is_on_without_notify(DataManager::ObtainSoundConfigData());
    toggleSound->on_value_changed.add_listener([self](bool on) { if (self) self->OnToggleSoundValueChanged(on); });
  }
}

void PausePanel::Display() {
  Global::isGamePaused = true;
  game_object().set_active(true);
  if (platform::GameObject* body = panel.get()) {
    // A body laid out at 1 by 1 starts at 0.5 by 0.5 and grows back in 0.4 seconds, with z
    // unchanged.
    body->transform().set_local_scale({originScale.x / 2, originScale.y / 2, body_z_});
    // set_update(true) runs the tween on real time; on game time it would stand still once the
    // time scale below is 0.
    platform::Tweens::scale(body->transform(), platform::Vec3{originScale.x, originScale.y, body_z_}, kPopInSeconds)
        .set_ease(platform::Ease::OutBack)
        .set_update(true);
  }
  platform::Time::set_time_scale(0);
  // This wait must also count real time. The hook is tested when the wait ends, since it may never
  // have been installed.
  WaitForRealTime(kInterstitialAfterSeconds, [] {
    if (displayInterstitialAd) displayInterstitialAd();
  });
}

void PausePanel::DisplayNewGameButton() {
  // An empty Ref triggers another look-up, so the call also works before on_created has run.
  if (!btnNewGame) find_parts();
  if (btnNewGame) btnNewGame->game_object().set_active(true);
}

void PausePanel::OnToggleMusicValueChanged(bool on) {
  DataManager::KeepMusicConfigData(on);
  AudioManager::PlaySound(SoundType::BtnClick, 1);
}

void PausePanel::OnToggleSoundValueChanged(bool on) {
  DataManager::KeepSoundConfigData(on);
  AudioManager::PlaySound(SoundType::BtnClick, 1);
}

void PausePanel::OnBtnContinueClick() {
  platform::Time::set_time_scale(1);
  Global::isGamePaused = false;
  game_object().set_active(false);
  AudioManager::PlaySound(SoundType::BtnClick, 1);
  platform::AudioListener::set_pause(false);
  onPausePanelContinueButtonClickEvent.invoke();
}

// Unlike continue, this leaves the overlay active while the listener takes over.
void PausePanel::OnBtnReturnToMainMenuClick() {
  platform::Time::set_time_scale(1);
  Global::isGamePaused = false;
  platform::AudioListener::set_pause(false);
  AudioManager::PlaySound(SoundType::BtnClick, 1);
  onPausePanelReturnToMainMenuButtonClickEvent.invoke();
}

void PausePanel::OnBtnRestartClick() {
  AudioManager::PlaySound(SoundType::BtnClick, 1);
  onPausePanelRestartButtonClickEvent.invoke();
}

void PausePanel::OnBtnNewGameClick() {
  AudioManager::PlaySound(SoundType::BtnClick, 1);
  onNewGameButtonClickEvent.invoke();
}
