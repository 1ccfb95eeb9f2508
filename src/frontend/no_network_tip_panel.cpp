/*
 * Stops the game clock while the panel is up and lets the player probe the connection again or
 * leave for the menu. A probe that succeeds ends in Disappear; one that fails puts the try button
 * back in place of the spinner. The pop-in and the spinner run on real time, because scaled time
 * stands still here.
 */
#include "frontend/no_network_tip_panel.hpp"

#include "foundation/audio_manager.hpp"
#include "platform/animation/tweens.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/scene_manager.hpp"
#include "platform/core/time.hpp"
#include "platform/services/services.hpp"
#include "platform/ui/button.hpp"

void NoNetworkTipPanel::on_created() { Bind(); }

void NoNetworkTipPanel::Bind() {
  // Keeps the listeners from being added twice, which would run each handler twice per press.
  if (bound_) return;
  bound_ = true;
  const platform::GameObject& root = game_object();
  auto button_at = [&root](const char* path) -> platform::Button* {
    platform::GameObject* go = root.find(path);
    return go ? go->get_component<platform::Button>() : nullptr;
  };
  btnTry = button_at("Bg/BtnTry");
  btnReturnBack = button_at("Bg/BtnReturn");
  loadingIcon = root.find("Bg/LoadingIcon");
  // The listeners test this reference first, so a press that finds the panel gone does nothing.
  platform::Ref<NoNetworkTipPanel> self(this);
  if (btnTry) btnTry->on_click.add_listener([self] { if (self) self->OnBtnTryClick(); });
  if (btnReturnBack) btnReturnBack->on_click.add_listener([self] { if (self) self->OnBtnReturnBack(); });
  HideLoadingIcon();
}

void NoNetworkTipPanel::Display() {
  platform::Time::set_time_scale(0);  // the paused flag is left alone
  game_object().set_active(true);
  if (platform::GameObject* bg = game_object().find("Bg")) {
    platform::Transform& t = bg->transform();
    // Ends a pop-in left from an earlier showing, which would compete with the new one for the
    // scale.
    platform::Tweens::kill_all(t);
    t.set_local_scale({kPopInFromScale, kPopInFromScale, kPopInFromScale});
    platform::Tweens::scale(t, 1.f, kPopInSeconds).set_ease(platform::Ease::OutBack).set_update(true);
  }
}

void NoNetworkTipPanel::Disappear() {
  platform::Time::set_time_scale(1);
  HideLoadingIcon();
  // A probe that succeeded left the button hidden, so it has to come back for the next showing.
  if (btnTry) btnTry->game_object().set_active(true);
  game_object().set_active(false);
}

void NoNetworkTipPanel::OnBtnTryClick() {
  if (isProbing_) return;  // one probe at a time
  AudioManager::PlaySound(SoundType::BtnClick, 1);
  if (btnTry) btnTry->game_object().set_active(false);
  ShowLoadingIcon();
  isProbing_ = true;
  platform::Ref<NoNetworkTipPanel> self(this);
  platform::Services::current().probe().check(
      [self](bool connected) {
        if (!self) return;
        // Cleared before the outcome is looked at, so another try is possible after either answer.
        self->isProbing_ = false;
        if (connected) {
          self->Disappear();
          return;
        }
        self->HideLoadingIcon();
        if (self->btnTry) self->btnTry->game_object().set_active(true);
      },
      platform::Ref<platform::Object>(this));
}

void NoNetworkTipPanel::OnBtnReturnBack() {
  AudioManager::PlaySound(SoundType::BtnClick, 1);
  // Undoes the stop made in Display, since this way out does not pass through Disappear.
  platform::Time::set_time_scale(1);
  platform::SceneManager::load_scene("MainScene");
}

void NoNetworkTipPanel::ShowLoadingIcon() {
  if (platform::GameObject* icon = loadingIcon.get()) icon->set_active(true);
  isSpinning_ = true;
  lastSpinStep_ = platform::Time::real_time_since_startup();
}

void NoNetworkTipPanel::HideLoadingIcon() {
  if (platform::GameObject* icon = loadingIcon.get()) icon->set_active(false);
  isSpinning_ = false;
}

// On real time, so it turns while the game clock is stopped; one step a frame at most.
void NoNetworkTipPanel::on_update() {
  if (!isSpinning_) return;
  const double now = platform::Time::real_time_since_startup();
  // At 9 degrees every 0.05 s a full turn takes 40 steps, about 2 seconds; steps missed in a long
  // frame are not made up.
  if (now - lastSpinStep_ < kSpinStepSeconds) return;
  lastSpinStep_ = now;
  if (platform::GameObject* icon = loadingIcon.get()) {
    platform::Transform& t = icon->transform();
    t.set_local_rotation_z(t.local_rotation_z() - kSpinStepDegrees);
  }
}
