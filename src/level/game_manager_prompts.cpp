// Level prompts: pictures shown in the strip at the bottom of the screen, at once or from a
// queue, and the one-time pointers at shop bar buttons.
#include <string>

#include "foundation/asset_manager.hpp"
#include "foundation/data_manager.hpp"
#include "level/game_manager.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/ui/image.hpp"
#include "platform/animation/tweens.hpp"

namespace {

const char* MenuPromptPath(MenuPromptType type) {
  switch (type) {
    case MenuPromptType::GMZJFish: return "Canvas/GUI/MenuPrompts/PromptGMZJFish";
    case MenuPromptType::GMJiDan: return "Canvas/GUI/MenuPrompts/PromptGMJiDan";
    case MenuPromptType::UpgradeShiWu: return "Canvas/GUI/MenuPrompts/PromptGMShiWu";
  }
  return "";
}

// How many entries of a type may already be in the level's list for one more to show at once.
int AtOnceLimit(BottomPromptType type) {
  // The limit is compared with >, so 2 lets a prompt show with two entries listed and refuses it
  // with three. The default 0 shows a type at once until it is listed a first time.
  switch (type) {
    case BottomPromptType::ZJFishJiE:
    case BottomPromptType::DropOnly1ShiWu: return 2;
    case BottomPromptType::StopShootingEightClawAlien: return 3;
    default: return 0;
  }
}

}  // namespace

// Hands out one shared entry per type for the whole level. The first request copies it from the
// catalogue; later ones return the same pointer, so a mark set through one holder is seen by all,
// including the queue.
std::shared_ptr<BottomPromptInfo> GameManager::GetBottomPromptInfo(BottomPromptType type) {
  const int t = static_cast<int>(type);
  for (auto& info : levelBottomPromptInfos)
    if (info->type == t) return info;
  // The catalogue outlives level scenes; its own marks are left alone.
  for (const BottomPromptInfo& entry : AssetManager::GetAssetManager().bottomPromptInfos) {
    if (entry.type != t) continue;
    auto copy = std::make_shared<BottomPromptInfo>(entry);
    copy->isDisplayed = false;
    levelBottomPromptInfos.push_back(copy);
    return copy;
  }
  return nullptr;
}

int GameManager::GetBottomPrompInfoCountInList(BottomPromptType type) const {
  int n = 0;
  for (auto& info : bottomPrompts)
    if (info && info->type == static_cast<int>(type)) ++n;
  return n;
}

bool GameManager::IsBottomPromptOnScreen() const {
  return bottomPromptImage && bottomPromptImage->game_object().active_self();
}

void GameManager::ShowBottomPromptAtOnceByType(BottomPromptType type) {
  if (GetBottomPrompInfoCountInList(type) > AtOnceLimit(type) || IsBottomPromptOnScreen()) return;
  std::shared_ptr<BottomPromptInfo> info = GetBottomPromptInfo(type);
  if (!info) return;
  DisplayBottomPromptPicture(*info);
  // The entry is shared with the queue, so this mark also stops the timer from showing it again.
  // The two types left out below are never listed here, so their count does not grow from being
  // shown.
  info->isDisplayed = true;
  if (type != BottomPromptType::NotEnoughJingBi && type != BottomPromptType::AlienWillOut) bottomPrompts.push_back(info);
}

void GameManager::AddBottomPromptToList(BottomPromptType type) {
  if (GetBottomPrompInfoCountInList(type) > 1) return;
  if (std::shared_ptr<BottomPromptInfo> info = GetBottomPromptInfo(type)) bottomPrompts.push_back(std::move(info));
}

void GameManager::StartDisplayBottomPromptTimer() {
  cancel(bottomPromptTimer);
  // Shows at most one picture per tick and waits while another is on screen. Shown entries stay in
  // bottomPrompts, marked, because the limits count them.
  bottomPromptTimer = repeat(0, 0.2f, [this] {
    if (IsBottomPromptOnScreen()) return;
    for (auto& info : bottomPrompts) {
      if (!info || info->isDisplayed) continue;
      info->isDisplayed = true;
      DisplayBottomPromptPicture(*info);
      return;
    }
  });
}

void GameManager::DisplayBottomPromptPicture(const BottomPromptInfo& info) {
  platform::Image* image = bottomPromptImage.get();
  if (!image) return;
  image->sprite = info.txtSprite;
  image->set_native_size();
  // Made transparent before it is switched on, or the new picture would flash at full strength
  // before fading in.
  SetColorTransparent(*image, true);
  image->game_object().set_active(true);
  platform::Tweens::fade(*image, 1, 0.25f);
  // A hide timer left from an earlier picture would cut this one short: started 3 seconds before,
  // it would hide the new picture after 1 second instead of 4.
  cancel(bottomPromptHideTimer);
  bottomPromptHideTimer = Delay(4, [this] {
    if (platform::Image* img = bottomPromptImage.get()) img->game_object().set_active(false);
  });
}

void GameManager::ShowMenuPrompt(MenuPromptType type) {
  if (DataManager::ObtainMenuPromptHasDisplayedConfig(type)) return;
  if (platform::GameObject* prompt = game_object().engine().find(MenuPromptPath(type))) {
    if (auto* image = prompt->get_component<platform::Image>()) SetColorTransparent(*image, true);
    platform::Vec3 s = prompt->transform().local_scale();
    // The picture starts at half its size and grows back to the scale read above, with a slight
    // overshoot from OutBack. The scale has to be read first, as it is the target of the movement.
    prompt->transform().set_local_scale({s.x / 2, s.y / 2, 0});
    prompt->set_active(true);
    if (auto* image = prompt->get_component<platform::Image>()) platform::Tweens::fade(*image, 1, 0.3f);
    platform::Tweens::scale(prompt->transform(), platform::Vec3{s.x, s.y, 0}, 0.35f).set_ease(platform::Ease::OutBack);
  }
  DataManager::SetMenuPromptDisplayedConfig(type);
}

void GameManager::HideMenuPrompt() {
  for (MenuPromptType t : {MenuPromptType::GMZJFish, MenuPromptType::GMJiDan, MenuPromptType::UpgradeShiWu})
    if (platform::GameObject* prompt = game_object().engine().find(MenuPromptPath(t))) prompt->set_active(false);
}
