/*
 * Shows one unlocked story at a time and pages through the rest. At the start the stored list is
 * read into unlockNameList, then either one more random story is unlocked or the first one is
 * shown. The current position is an index into that sorted list, not a story number, and paging
 * hides the old story before it shows the next. A new unlock goes to storage first, and the list
 * is rebuilt from there.
 */
#include "frontend/stories_scene.hpp"

#include <algorithm>

#include "foundation/asset_manager.hpp"
#include "foundation/audio_manager.hpp"
#include "foundation/data_manager.hpp"
#include "foundation/global.hpp"
#include "platform/ui/button.hpp"
#include "platform/graphics/camera.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/random.hpp"
#include "platform/core/scene_manager.hpp"
#include "platform/ui/text.hpp"
#include "tank/effects/bubble_manager.hpp"

// Drops repeats and numbers outside 1 to kStoryCount, then sorts, so damaged data cannot lead to a
// missing story. Numbers 7, 3, 7, 0 become 3, 7 when kStoryCount is at least 7.
std::vector<int> StoriesScene::ParseUnlockedList(const std::string& stored) {
  std::vector<int> out;
  for (int n : Global::StarListNumbers(stored))
    if (n >= 1 && n <= kStoryCount && std::find(out.begin(), out.end(), n) == out.end()) out.push_back(n);
  std::sort(out.begin(), out.end());
  return out;
}

std::string StoriesScene::IndexInfoOf(int story) { return std::to_string(story) + " of " + std::to_string(kStoryCount); }

platform::Button* StoriesScene::bind(const char* path, void (StoriesScene::*handler)()) {
  platform::GameObject* go = game_object().engine().find(path);
  auto* button = go ? go->get_component<platform::Button>() : nullptr;
  if (button) button->on_click.add_listener([this, handler] { (this->*handler)(); });
  return button;
}

void StoriesScene::on_start() {
  btnReturn = bind("SubCanvas/BtnReturnBack", &StoriesScene::OnBtnReturnToMainMenuClick);
  btnNext = bind("SubCanvas/TopBar/BtnNext", &StoriesScene::OnBtnNextClick);
  btnPrev = bind("SubCanvas/TopBar/BtnPrev", &StoriesScene::OnBtnPrevClick);
  if (platform::GameObject* t = game_object().engine().find("SubCanvas/TopBar/TextIndexInfo"))
    txtIndexInfo = t->get_component<platform::Text>();

  // Has to come before the choice below: the random unlock finds the locked stories by what is
  // absent from this list.
  InitUnlockedIndexList();
  // The order stays as the caller wrote it: each entry made with it unlocks one more story.
  if (DataManager::GetEnterStorySceneNeedUnlockRandomIndex() == 1)
    UnlockOneRandomStory();
  else
    ShowFirstUnlockStory();

  CreateBubbles();
  AudioManager::PlayMusic(MusicType::ECCSBg);
  // The hook is tested when the wait ends, so it may be set or cleared until then.
  WaitForRealTime(kInterstitialAfterSeconds, [] {
    if (displayInterstitialAd) displayInterstitialAd();
  });
}

void StoriesScene::InitUnlockedIndexList() { unlockNameList = ParseUnlockedList(DataManager::ObtainUnlockStoriesData()); }

void StoriesScene::UnlockOneRandomStory() {
  std::vector<int> locked;
  for (int n = 1; n <= kStoryCount; ++n)
    if (!IsNameUnlock(n)) locked.push_back(n);
  // With everything unlocked there is nothing to draw from, so the first story is shown instead.
  if (locked.empty()) {
    ShowFirstUnlockStory();
    return;
  }
  // Relies on an exclusive upper bound: with four locked stories the draw gives 0 to 3.
  const int story = locked[static_cast<std::size_t>(platform::Random::range(0, static_cast<int>(locked.size())))];
  AddUnlockNameToList(story);
  // The rebuilt list is sorted, so the new story need not be last: adding 5 to 2 and 9 puts it at
  // index 1.
  const auto at = std::find(unlockNameList.begin(), unlockNameList.end(), story);
  if (at == unlockNameList.end()) return;
  currentShowingIndexOfList = static_cast<int>(at - unlockNameList.begin());
  DisplayStoryByIndex(currentShowingIndexOfList);
}

void StoriesScene::ShowFirstUnlockStory() {
  if (unlockNameList.empty()) return;  // nothing to show; the buttons keep their scene state
  currentShowingIndexOfList = 0;
  DisplayStoryByIndex(0);
}

bool StoriesScene::IsNameUnlock(int story) const {
  return std::find(unlockNameList.begin(), unlockNameList.end(), story) != unlockNameList.end();
}

// Appends to the stored text as it stands, so "2*9" becomes "2*9*5"; sorting happens only in the
// list in memory.
void StoriesScene::AddUnlockNameToList(int story) {
  const std::string stored = DataManager::ObtainUnlockStoriesData();
  DataManager::KeepUnlockStoriesData(stored.empty() ? std::to_string(story) : stored + "*" + std::to_string(story));
  InitUnlockedIndexList();
}

// The scene objects are named by story number: in the list 2, 5, 9, index 1 finds "SubCanvas/5".
// An index outside the list gives null.
platform::GameObject* StoriesScene::StoryObject(int index) const {
  if (index < 0 || index >= static_cast<int>(unlockNameList.size())) return nullptr;
  return game_object().engine().find("SubCanvas/" + std::to_string(unlockNameList[static_cast<std::size_t>(index)]));
}

// Does not hide the story shown before, so a caller that changes pages has to do that first, while
// it still has the old index.
void StoriesScene::DisplayStoryByIndex(int index) {
  if (platform::GameObject* story = StoryObject(index)) story->set_active(true);
  SetTextIndexInfoByIndex(index);
  CheckNextAndPrevButton(index);
}

void StoriesScene::HideStroyByIndex(int index) {
  if (platform::GameObject* story = StoryObject(index)) story->set_active(false);
}

// Shows the story's own number, not its place among the unlocked ones: index 1 of 2, 5, 9 reads as
// story 5.
void StoriesScene::SetTextIndexInfoByIndex(int index) {
  if (txtIndexInfo && index >= 0 && index < static_cast<int>(unlockNameList.size()))
    txtIndexInfo->set_text(IndexInfoOf(unlockNameList[static_cast<std::size_t>(index)]));
}

// In a list of three, index 0 allows only next, index 2 only previous and index 1 both; a single
// story allows neither.
void StoriesScene::CheckNextAndPrevButton(int index) {
  const int count = static_cast<int>(unlockNameList.size());
  if (btnPrev) btnPrev->set_interactable(count > 1 && index > 0);
  if (btnNext) btnNext->set_interactable(count > 1 && index < count - 1);
}

void StoriesScene::OnBtnNextClick() {
  AudioManager::PlaySound(SoundType::BtnClick, 1);
  // Keeps the index inside the list whatever state the button is in; with an empty list 0 + 1 >= 0
  // returns here too.
  if (currentShowingIndexOfList + 1 >= static_cast<int>(unlockNameList.size())) return;
  HideStroyByIndex(currentShowingIndexOfList);
  DisplayStoryByIndex(++currentShowingIndexOfList);
}

void StoriesScene::OnBtnPrevClick() {
  AudioManager::PlaySound(SoundType::BtnClick, 1);
  if (currentShowingIndexOfList <= 0) return;
  HideStroyByIndex(currentShowingIndexOfList);
  DisplayStoryByIndex(--currentShowingIndexOfList);
}

void StoriesScene::OnBtnReturnToMainMenuClick() {
  AudioManager::PlaySound(SoundType::BtnClick, 1);
  AudioManager::StopMusic(MusicType::ECCSBg);
  platform::SceneManager::load_scene(kMenuScene);
}

void StoriesScene::CreateBubbles() {
  platform::Engine& engine = game_object().engine();
  platform::GameObject* go =
      AssetManager::InstantiateAtPlace(engine, AssetManager::GetAssetManager().particleTemplates, 2, "Canvas/BubblePlaceHolder");
  auto* bm = go ? go->get_component<BubbleManager>() : nullptr;
  // The scene goes on without bubbles when the template or its component cannot be had.
  if (!bm) return;
  bm->rateOverTime = 0.5f;
  bm->maxParticles = 100000;
  bm->orderInLayer = 30000;
  // Twice the world x of the screen's right edge, which is the full visible width when the camera
  // is centred on x = 0: an edge at 9 gives 18. Without a main camera xscale keeps its value.
  if (platform::Camera* cam = platform::Camera::main())
    bm->xscale = 2 * cam->screen_to_world_point({static_cast<float>(engine.screen().width),
                                                 static_cast<float>(engine.screen().height)}).x;
}
