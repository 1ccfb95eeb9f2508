#pragma once
// The stories: 32 short illustrated stories unlocked one at a time. Entered with the order to
// unlock (from a challenge result) it unlocks a random locked story and shows it; otherwise it
// shows the first unlocked story. Next and previous page through the unlocked ones in order.
#include <functional>
#include <string>
#include <vector>

#include "foundation/base_class.hpp"
#include "platform/core/object.hpp"

namespace platform {
class Button;
class GameObject;
class Text;
}  // namespace platform

class StoriesScene : public BaseClass {
 public:
  static constexpr int kStoryCount = 32;
  static constexpr float kInterstitialAfterSeconds = 1;
  static constexpr const char* kMenuScene = "MainScene";

  // Shows an interstitial; the ad wrapper installs it (and shows nothing once ads are removed).
  static inline std::function<void()> displayInterstitialAd;

  // The stored unlocked list read as story numbers, ascending. Empty, unreadable, repeated and
  // out-of-range parts are left out, so a damaged record never names a story that is not there.
  static std::vector<int> ParseUnlockedList(const std::string& stored);
  // The label of a story: its number and " of 32".
  static std::string IndexInfoOf(int story);

  platform::Ref<platform::Button> btnReturn;
  platform::Ref<platform::Button> btnNext;
  platform::Ref<platform::Button> btnPrev;
  platform::Ref<platform::Text> txtIndexInfo;
  std::vector<int> unlockNameList;
  int currentShowingIndexOfList = 0;

  void InitUnlockedIndexList();
  void UnlockOneRandomStory();
  void ShowFirstUnlockStory();
  bool IsNameUnlock(int story) const;
  void AddUnlockNameToList(int story);
  void DisplayStoryByIndex(int index);
  void HideStroyByIndex(int index);
  void SetTextIndexInfoByIndex(int index);
  void CheckNextAndPrevButton(int index);

  void OnBtnReturnToMainMenuClick();
  void OnBtnNextClick();
  void OnBtnPrevClick();

 protected:
  // Replaces the base start-up: the scene has no swim area.
  void on_start() override;

 private:
  platform::GameObject* StoryObject(int index) const;
  void CreateBubbles();
  platform::Button* bind(const char* path, void (StoriesScene::*handler)());
};
