#include "level/game_over_panel.hpp"

#include "foundation/audio_manager.hpp"
#include "level/game_manager.hpp"
#include "platform/audio/audio_listener.hpp"
#include "platform/ui/button.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/ui/rich_text.hpp"
#include "platform/core/time.hpp"
#include "platform/animation/tweens.hpp"

void GameOverPanel::on_created() {
  bg = game_object().find("Bg");
  if (bg) {
    platform::Vec3 s = bg->transform().local_scale();
    originScale = {s.x, s.y};
    body_z_ = s.z;
  }
}

void GameOverPanel::on_start() {
  if (platform::GameObject* go = game_object().engine().find("GameManager")) gameManager = go->get_component<GameManager>();
  platform::Ref<GameOverPanel> self(this);
  if (platform::GameObject* go = game_object().find("Bg/BtnRestart")) btnRestart = go->get_component<platform::Button>();
  if (platform::GameObject* go = game_object().find("Bg/BtnReturn")) btnReturn = go->get_component<platform::Button>();
  if (btnRestart) btnRestart->on_click.add_listener([self] { if (self) self->OnBtnRestartClick(); });
  if (btnReturn) btnReturn->on_click.add_listener([self] { if (self) self->OnBtnReturnClick(); });
  if (platform::GameObject* go = game_object().find("Bg/TxtInfo")) txtInfo = go->get_component<platform::RichText>();
  if (txtInfo) txtInfo->set_text(info);
}

void GameOverPanel::Show() {
  platform::Time::set_time_scale(0);
  platform::AudioListener::set_pause(true);
  AudioManager::PlaySound(SoundType::GameOver, 1);
  if (platform::GameObject* body = bg.get()) {
    body->transform().set_local_scale({originScale.x / 2, originScale.y / 2, body_z_});
    platform::Tweens::scale(body->transform(), platform::Vec3{originScale.x, originScale.y, body_z_}, kPopInSeconds)
        .set_ease(platform::Ease::OutBack)
        .set_update(true);
  }
}

void GameOverPanel::OnBtnRestartClick() {
  platform::Time::set_time_scale(1);
  platform::AudioListener::set_pause(false);
  AudioManager::PlaySound(SoundType::BtnClick, 1);
  onGameOverPanelRestartBtnClickEvent.invoke();
}

void GameOverPanel::OnBtnReturnClick() {
  platform::Time::set_time_scale(1);
  platform::AudioListener::set_pause(false);
  AudioManager::PlaySound(SoundType::BtnClick, 1);
  onGameOverPanelReturnToMainMenuBtnClickEvent.invoke();
}
