/*
 * Runs the revive offer from pop-up to answer. Display stops the clock; each answer hides the
 * panel, sets the time scale back to 1 and then calls one of three callbacks: shells paid, video
 * watched or offer refused. The video path ends in the ad manager's closed callback, and
 * isRewardedADSucceed carries the result there from the reward callback.
 */
#include "level/revive_panel.hpp"

#include <string>

#include "foundation/audio_manager.hpp"
#include "foundation/data_manager.hpp"
#include "frontend/g_ad_mob_manager.hpp"
#include "frontend/store.hpp"
#include "platform/ui/button.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/ui/rich_text.hpp"
#include "platform/ui/text.hpp"
#include "platform/core/time.hpp"
#include "platform/animation/tweens.hpp"

namespace {
template <class T>
T* component_at(const platform::GameObject& root, const char* path) {
  platform::GameObject* go = root.find(path);
  return go ? go->get_component<T>() : nullptr;
}
}  // namespace

// The manager may be absent, so it is tested before it is asked. Removed ads turn the answer to
// false even with a video loaded.
bool RevivePanel::IsRewarderADLoaded() {
  GAdMobManager* ads = GAdMobManager::Get();
  return ads && ads->IsRewarderADLoaded() && !DataManager::IsRemovedAD();
}

void RevivePanel::on_created() {
  const platform::GameObject& root = game_object();
  content = root.find("Content");
  bkeValueText = component_at<platform::Text>(root, "Content/BeKeTotalValue/Text");
  btnShowBkeStore = component_at<platform::Button>(root, "Content/BeKeTotalValue/Button");
  btnBKeToRevive = component_at<platform::Button>(root, "Content/BtnsLayout/BtnBKe2Revive");
  txtPrice = component_at<platform::RichText>(root, "Content/BtnsLayout/BtnBKe2Revive/Price");
  btnFreeVideoRevive = component_at<platform::Button>(root, "Content/BtnsLayout/BtnFreeVideo2Revive");
  numberTxt = component_at<platform::RichText>(root, "Content/Circle/Number");
  btnClose = component_at<platform::Button>(root, "Content/BtnClose");
  if (platform::GameObject* canvas = root.engine().find("Canvas"))
    if (platform::GameObject* store = canvas->find("GUI/SubCanvas/StorePanel")) theBKeStore = store->get_component<Store>();
  platform::Ref<RevivePanel> self(this);
  auto bind = [&](platform::Ref<platform::Button>& b, void (RevivePanel::*fn)()) {
    if (b) b->on_click.add_listener([self, fn] { if (self) ((*self).*fn)(); });
  };
  bind(btnShowBkeStore, &RevivePanel::OnBtnShowBkeStoreClick);
  bind(btnBKeToRevive, &RevivePanel::OnBtnBKeToReviveClick);
  bind(btnFreeVideoRevive, &RevivePanel::OnBtnFreeVideoReviveClick);
  bind(btnClose, &RevivePanel::OnBtnCloseClick);
  // The store's one slot keeps what was there (the level's own label) and adds this panel's.
  if (Store* store = theBKeStore.get()) {
    // The old function is copied out before the slot is overwritten, so the new one can call it
    // first and both labels follow the shell count.
    std::function<void()> before = store->bkeValueChangeAction;
    store->bkeValueChangeAction = [self, before] {
      if (before) before();
      if (self) self->RefreshBKeValueText();
    };
  }
}

void RevivePanel::on_start() {
  isRewardedADSucceed = false;
  if (!IsRewarderADLoaded()) {
    if (btnFreeVideoRevive) btnFreeVideoRevive->game_object().set_active(false);
    if (btnBKeToRevive) {
      // With no video to offer, the shell button moves to x 0 and keeps its height.
      platform::Transform& t = btnBKeToRevive->transform();
      platform::Vec3 p = t.position();
      t.set_position({0, p.y, 0});
    }
  }
}

void RevivePanel::RefreshBKeValueText() {
  if (bkeValueText) bkeValueText->set_text(std::to_string(DataManager::GetBKeValue()));
}

void RevivePanel::Display() {
  platform::Time::set_time_scale(0);
  AudioManager::PlaySound(SoundType::DisplayRevivePanel, 1);
  game_object().set_active(true);
  // Asked afresh at each showing, since a video may have loaded or been used up since the last
  // one.
  if (btnFreeVideoRevive) btnFreeVideoRevive->game_object().set_active(IsRewarderADLoaded());
  RefreshBKeValueText();
  if (platform::GameObject* body = content.get()) {
    float z = body->transform().local_scale().z;
    body->transform().set_local_scale({0.5f, 0.5f, z});
    // The body grows from half size to a fixed 1 by 1, on real time because the game clock is
    // already stopped.
    platform::Tweens::scale(body->transform(), platform::Vec3{1, 1, z}, kPopInSeconds)
        .set_ease(platform::Ease::OutBack)
        .set_update(true);
  }
  if (txtPrice) txtPrice->set_text(std::to_string(reviveNeedBKeValue));
}

void RevivePanel::Hide() { game_object().set_active(false); }

void RevivePanel::Shake(platform::Button& button) {
  platform::Transform& t = button.transform();
  platform::Tweens::kill_all(t, true);  // a second shake starts from where the first began
  // Real time again: the panel is up with a time scale of 0, which would freeze a shake on game
  // time.
  platform::Tweens::shake_position(t, 1, 10, 10, 90, true).set_update(true);
}

void RevivePanel::OnBtnBKeToReviveClick() {
  AudioManager::PlaySound(SoundType::BtnClickAfter, 1);
  // At a price of 500, a player with 499 shells gets the shake and pays nothing, and the panel
  // stays open; with 500 the purchase goes through.
  if (DataManager::GetBKeValue() < reviveNeedBKeValue) {
    if (btnBKeToRevive) Shake(*btnBKeToRevive);
    return;
  }
  DataManager::ChangeBeKeValueBy(-reviveNeedBKeValue);
  Hide();
  platform::Time::set_time_scale(1);
  // The callback runs last, with the shells taken and the clock running. Calling a local copy
  // keeps the function alive even if the callback replaces the member.
  if (auto action = SpendBKeToReviveAction) action();
}

void RevivePanel::OnBtnFreeVideoReviveClick() {
  AudioManager::PlaySound(SoundType::BtnClickAfter, 1);
  GAdMobManager* ads = GAdMobManager::Get();
  // Tested again at the tap, because the video offered by Display may no longer be available.
  if (!IsRewarderADLoaded() || !ads) {
    if (btnFreeVideoRevive) Shake(*btnFreeVideoRevive);
    return;
  }
  ads->DisplayRewarderAD();
  platform::Ref<RevivePanel> self(this);
  // Earning the reward only sets the flag. The revive waits for the closed callback, so the level
  // does not resume while the video is still up.
  ads->rewardedEarnDidSucceedAction = [self] {
    if (self) self->isRewardedADSucceed = true;
  };
  ads->rewardedADDidClosedAction = [self] {
    if (!self) return;
    self->Hide();
    platform::Time::set_time_scale(1);
    // Closed before the reward: a refusal, as the close button but silent.
    auto action = self->isRewardedADSucceed ? self->WatchVideoToReviveAction : self->CancelReviveAction;
    // Cleared once the callback is chosen, so that an old reward cannot count for the next video.
    self->isRewardedADSucceed = false;
    if (action) action();
  };
}

void RevivePanel::OnBtnCloseClick() {
  AudioManager::PlaySound(SoundType::BtnClick, 1);
  Hide();
  platform::Time::set_time_scale(1);
  if (auto action = CancelReviveAction) action();
}

void RevivePanel::OnBtnShowBkeStoreClick() {
  // Over the panel: the clock stays as the panel set it, and the store sits lower.
  if (Store* store = theBKeStore.get()) store->Display(true, true);
}
