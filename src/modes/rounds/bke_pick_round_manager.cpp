/*
 * Runs the bonus round as two timers plus a per-frame check: one drops shells and counts the time
 * down, the other saves the state, and on_update ends the round once nothing is left to collect.
 * The run length, the earnings and the time left live in fields that on_start either fills from a
 * saved record or sets afresh. Collected shells are paid into the stored total on the spot, while
 * the round's own sum is kept beside it for the result scene. The references looked up in
 * on_created may be empty, so they are tested before use. The end of the round hinges on
 * isFinished, which also stops later saves.
 */
#include "modes/rounds/bke_pick_round_manager.hpp"

#include <algorithm>

#include "foundation/asset_manager.hpp"
#include "foundation/audio_manager.hpp"
#include "foundation/data_manager.hpp"
#include "foundation/global.hpp"
#include "foundation/records/bke_award_result_scene_data.hpp"
#include "foundation/records/bke_pick_round_data_object.hpp"
#include "frontend/g_ad_mob_manager.hpp"
#include "level/pause_panel.hpp"
#include "modes/rounds/bke_round_parts.hpp"
#include "platform/core/dump_fields.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/random.hpp"
#include "platform/core/scene_manager.hpp"
#include "platform/graphics/sprite_renderer.hpp"
#include "platform/storage/record.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/rich_text.hpp"
#include "platform/ui/text.hpp"
#include "tank/pickups/bke.hpp"
#include "tank/pickups/bke_manager.hpp"

using platform::GameObject;

namespace {

// Gives null both when the path finds no object and when the object lacks the component, so one
// test at the caller covers both cases.
template <class T>
T* component_at(platform::Engine& e, const char* path) {
  GameObject* go = e.find(path);
  return go ? go->get_component<T>() : nullptr;
}

// DropStep picks an index from 0 to 4 here, so a change in the number of kinds needs the same
// change in its range.
constexpr BKeType kDropKinds[] = {BKeType::Gray, BKeType::Yellow, BKeType::Bag, BKeType::Blue, BKeType::Silver};

}  // namespace

// The step is the pay of the first shell in a run and the unit that WorthOf multiplies. A kind
// without a step gives 0, which makes its worth 0 at any run length.
int BKePickRoundManager::StepOf(BKeType type) {
  switch (type) {
    case BKeType::Gray: return 1;
    case BKeType::Yellow: return 2;
    case BKeType::Blue: return 5;
    case BKeType::Silver: return 10;
    case BKeType::Bag: return 20;
    default: return 0;
  }
}

// Pay grows by one step per shell until the cap, where it jumps to 25 steps. For Blue with step 5,
// the third shell in a row pays 15, the ninth 45 and the tenth 125, shown as "+125(MAX!)".
BKePickRoundManager::Worth BKePickRoundManager::WorthOf(BKeType type, int run) {
  const int step = StepOf(type);
  if (run >= kMaxRun) {
    const int max = step * 25;
    return {max, "+" + std::to_string(max) + "(MAX!)"};
  }
  return {run * step, "+" + std::to_string(run * step)};
}

platform::Color BKePickRoundManager::ColorOf(BKeType type) {
  switch (type) {
    case BKeType::Gray: return platform::Color::rgb(203, 203, 203);
    case BKeType::Yellow: return platform::Color::rgb(247, 206, 74);
    case BKeType::Blue: return platform::Color::rgb(30, 171, 229);
    case BKeType::Silver: return platform::Color::rgb(216, 244, 214);
    case BKeType::Bag: return platform::Color::rgb(200, 158, 120);
    default: return platform::Color::white();
  }
}

// The pitch climbs with the run, and at half the rate for Blue: the tenth Yellow plays at 2.0, the
// tenth Blue at 1.5. The first shell of a run is already raised, to 1.1 or 1.05.
float BKePickRoundManager::GetBKeCollectedSoundPitch(BKeType type, int run) {
  return 1 + (type == BKeType::Blue ? 0.05f : 0.1f) * static_cast<float>(run);
}

// Levels 1 to 5 and any number outside 6 to 20 share the LV1 music. Starting, pausing and stopping
// all derive the type from the same stored level, so they address the same track.
MusicType BKePickRoundManager::GetBgMusicType(LevelType next) {
  const int r = static_cast<int>(next);
  if (r >= 6 && r <= 10) return MusicType::LV2Bg;
  if (r >= 11 && r <= 15) return MusicType::LV3Bg;
  if (r >= 16 && r <= 20) return MusicType::LV4Bg;
  return MusicType::LV1Bg;
}

// Five levels share a background: 1 to 5 give 0, 6 to 10 give 1, and 20 gives 3. The range check
// has to come before the division, because integer division truncates toward zero and level 0
// would otherwise yield index 0 instead of -1.
int BKePickRoundManager::BackgroundIndexOf(LevelType next) {
  const int r = static_cast<int>(next);
  if (r < 1 || r > 20) return -1;
  return (r - 1) / 5;
}

void BKePickRoundManager::on_created() {
  platform::Engine& e = game_object().engine();
  assetManager = &AssetManager::GetAssetManager();
  timeCounter = component_at<BKeTimeCounter>(e, "Canvas/BKePickerUI");
  if (timeCounter) timeCounter->onTimeCounterDidFinisedEvent.add_listener([this] { OnTimeCounterDidFinised(); });
  bKeManager = game_object().get_component<BKeManager>();
  if (BKeManager* m = bKeManager.get()) {
    // The manager only reports a collected shell; pay, run length and effects are worked out in
    // the delegate.
    m->onBKeCollectedEvent.add([this](BKe& b) { OnBKeDidCollectedDelegate(b); });
    // The round plays its own sound with a pitch that follows the run, so the manager's collecting
    // sound is switched off.
    m->isPlayBKeCollectedSound = false;
  }
  txtTimeInSecondValue = component_at<platform::RichText>(e, "Canvas/TimeInSecondValue");
  wordsAnimate = component_at<BRWordsAnimate>(e, "Canvas/Words");
  btnPause = component_at<platform::Button>(e, "Canvas/GUI/TopRightUILayout/BtnPause");
  if (btnPause) btnPause->on_click.add_listener([this] { OnBtnPauseClick(); });
  pausePanel = component_at<PausePanel>(e, "Canvas/GUI/SubCanvas/PausePanel");
  if (PausePanel* p = pausePanel.get()) {
    p->onPausePanelContinueButtonClickEvent.add_listener([this] { OnPausePanelContinueButtonClick(); });
    p->onPausePanelReturnToMainMenuButtonClickEvent.add_listener([this] { OnPausePanelReturnToMainMenuButtonClick(); });
  }
  // The level record is read here because on_start needs it for the music, the background and the
  // round's length.
  riskPlayingLevelDataObject = DataManager::GetRiskPlayingLevelDataObject();
  totalBKeValueText = component_at<platform::Text>(e, "Canvas/GUI/TopRightUILayout/BeKeTotalValue/Text");
  WriteTotalLabel();
}

// A saved round resumes in one of two ways. If the countdown had finished, the drops start at once
// and the saved shells are put back; if not, the countdown plays again and only the time and
// earnings carry over. With no readable save, the length comes from the level record.
void BKePickRoundManager::on_start() {
  BaseClass::on_start();
  const LevelType next = riskPlayingLevelDataObject.riskLevelType;
  AudioManager::PlayMusic(GetBgMusicType(next));

  const std::string saved = DataManager::ObtainBKePickRoundSceneData();
  BKePickRoundDataObject state;
  if (!saved.empty() && platform::read_record(saved, state)) {
    isInitFromSavedData = true;
    // A remainder beyond the round's own length, or negative earnings, come from a damaged save.
    dropTime = std::clamp(state.droptimeleft, 0, std::max(riskPlayingLevelDataObject.dropTimeForBKePickRound, 0));
    earnedBKeValueThisTime = std::max(state.earnedBKeThisTime, 0);
    allBKeDataString = state.allBKeDataString;
    isTimeCountDownFinish = state.istimecountFinish;
  }

  // The member is set in on_created; the fallback covers a call made without it.
  const AssetManager& am = assetManager ? *assetManager : AssetManager::GetAssetManager();
  if (const platform::SpritePtr* bg = AssetManager::At(am.roundBackgrounds, BackgroundIndexOf(next))) {
    GameObject& back = game_object().engine().create_object("RoundBackground");
    auto& sr = back.add_component<platform::SpriteRenderer>();
    sr.sprite = *bg;
    sr.sorting_layer = "Background";
    sr.sorting_order = 1;
  }

  if (!isInitFromSavedData) {
    dropTime = riskPlayingLevelDataObject.dropTimeForBKePickRound;
  } else if (isTimeCountDownFinish) {
    // The countdown and title words belong to the part already played, so they are hidden and the
    // drop timer is started directly instead of through OnTimeCounterDidFinised.
    if (timeCounter) timeCounter->game_object().set_active(false);
    if (wordsAnimate) wordsAnimate->game_object().set_active(false);
    StartGenerateBke();
    if (BKeManager* m = bKeManager.get()) m->InitBkeFromSavedData(allBKeDataString);
  }

  repeat(0, kSaveEverySeconds, [this] { SaveBKePickRoundSceneData(); });
  WriteTimeLabel();
  if (GAdMobManager* ads = GAdMobManager::Get()) ads->LoadAdmobBannerAD(0, 0);
}

void BKePickRoundManager::on_destroyed() { GAdMobManager::HideBannerIfAny(); }

void BKePickRoundManager::WriteTimeLabel() {
  if (txtTimeInSecondValue) txtTimeInSecondValue->set_text(Global::FormatTime(dropTime));
}

void BKePickRoundManager::WriteTotalLabel() {
  if (totalBKeValueText) totalBKeValueText->set_text(std::to_string(DataManager::GetBKeValue()));
}

// Setting the flag lets on_update end the round, and it goes into the save so that a resumed round
// skips the countdown.
void BKePickRoundManager::OnTimeCounterDidFinised() {
  if (wordsAnimate) wordsAnimate->FadeOut();
  StartGenerateBke();
  isTimeCountDownFinish = true;
}

// Both the end of the countdown and a resumed round come here. The guard keeps a single timer; a
// second one would double the drops and use up the time twice as fast.
void BKePickRoundManager::StartGenerateBke() {
  if (dropTask_) return;
  dropTask_ = repeat(1, 1, [this] { DropStep(); });
}

// Time is taken off before the shells are made, so the tick from 1 to 0 still drops its shells.
// They appear within the same call, so on_update does not see zero time before the last batch
// exists. Later ticks return at once and leave dropTime at exactly 0, the value on_update tests
// for.
void BKePickRoundManager::DropStep() {
  if (dropTime < 1) return;
  --dropTime;
  WriteTimeLabel();
  BKeManager* m = bKeManager.get();
  // Without a manager the clock still runs down, and IsAllBKeInVisible reports true, so the round
  // can end.
  if (!m) return;
  const int n = platform::Random::range(1, 4);
  const platform::Rect& area = availableSwimArea;
  for (int i = 0; i < n; ++i) {
    const BKeType type = kDropKinds[platform::Random::range(0, 5)];
    // Shells start half a unit inside the left and right edges and at most 0.4 below the top edge.
    // An area from -4 to 4 gives x between -3.5 and 3.5.
    const float x = platform::Random::range(area.x_min() + 0.5f, area.x_max() - 0.5f);
    const float y = area.y_max() - platform::Random::range(0.f, 0.4f);
    m->CreateBKeByType(type, {x, y}, "GUI", platform::Random::range(9999, 19999));
  }
}

void BKePickRoundManager::OnBKeDidCollectedDelegate(BKe& bke) {
  // A shell already marked is ignored, and the mark is set before anything is paid, so a repeated
  // event for the same shell pays nothing.
  if (bke.isCollected) return;
  bke.SetCollected();
  const BKeType type = bke.type;
  // A different kind starts a new run at 1. Yellow, Yellow, Blue, Yellow counts 1, 2, 1, 1 and
  // pays 2, 4, 5 and 2.
  const int run = type == preCollectBKeType ? collectSameTypeBKeCount + 1 : 1;
  collectSameTypeBKeCount = run;
  PlayBKeCollectedSound(type, GetBKeCollectedSoundPitch(type, run));
  preCollectBKeType = type;
  const Worth worth = WorthOf(type, run);
  // After the tenth shell the remembered kind is cleared, so the next shell starts at 1 even if it
  // is the same kind: ten Yellow end with 50, and the eleventh pays 2. The worth is computed
  // beforehand and keeps the full run.
  if (run >= kMaxRun) {
    preCollectBKeType = BKeType::None;
    collectSameTypeBKeCount = 1;
  }
  // The round's sum saturates instead of overflowing. It is separate from the stored total, which
  // the next line raises and the label then reads back.
  earnedBKeValueThisTime = Global::SaturatingAdd(earnedBKeValueThisTime, worth.value);
  DataManager::ChangeBeKeValueBy(worth.value);
  WriteTotalLabel();
  // The position is read before the shell begins its move to the total, so the text appears where
  // the shell was taken.
  const platform::Vec3 at = bke.transform().position();
  DisplayBKeWorthValueText(worth.text, at.x, at.y, type);
  bke.MoveToTotalBKeValuePosAnimatedAndRefreshItValue();
  // The shells are paid at once: the saved round must not hand them out a second time.
  SaveBKePickRoundSceneData();
}

void BKePickRoundManager::PlayBKeCollectedSound(BKeType type, float pitch) {
  switch (type) {
    case BKeType::Gray:
    case BKeType::Yellow: AudioManager::PlaySound(SoundType::JinBiCollected, pitch); break;
    case BKeType::Blue: AudioManager::PlaySound(SoundType::ZhuanShiCollected, pitch); break;
    case BKeType::Silver: AudioManager::PlaySound(SoundType::ZhengZhuCollected, pitch); break;
    case BKeType::Bag: AudioManager::PlaySound(SoundType::BeKeBagCollected, pitch); break;
    default: break;
  }
}

// The label's text and colour are handed over as fields, which BKeValueText reads in its on_start;
// they must be set before that runs.
void BKePickRoundManager::DisplayBKeWorthValueText(const std::string& text, float x, float y, BKeType type) {
  const AssetManager& am = assetManager ? *assetManager : AssetManager::GetAssetManager();
  if (!am.worthTextTemplate) return;
  platform::Engine& e = game_object().engine();
  GameObject* parent = e.find("Canvas/SubCanvasForBKeValueText");
  GameObject& go = e.instantiate(am.worthTextTemplate, {x, y, 0}, parent);
  if (auto* label = go.get_component<BKeValueText>()) {
    label->txtColor = ColorOf(type).with_alpha(1);
    label->txtString = text;
    label->SetTxtPosition(x, y);
  }
}

// Shells that no longer exist and shells that are inactive both count as gone, so an empty list
// gives true.
bool BKePickRoundManager::IsAllBKeInVisible() const {
  const BKeManager* m = bKeManager.get();
  if (!m) return true;
  for (const auto& ref : m->bkeList)
    if (const GameObject* go = ref.get(); go && go->active_self()) return false;
  return true;
}

// The round ends only when it is not paused, the countdown is done, no time is left and no shell
// is active. Setting isFinished first makes this happen once and blocks the repeating save, which
// could otherwise write the record back after it is cleared.
void BKePickRoundManager::on_update() {
  if (Global::isGamePaused || isFinished || !isTimeCountDownFinish || dropTime != 0 || !IsAllBKeInVisible()) return;
  isFinished = true;
  ClearBKePickRoundSceneData();
  AudioManager::StopMusic(GetBgMusicType(riskPlayingLevelDataObject.riskLevelType));
  LoadBonusResultScene();
}

// The same text is stored twice: inside the level record, together with the scene type that marks
// the result as the current stage, and as the separate result record. Both are written before the
// scene changes.
void BKePickRoundManager::LoadBonusResultScene() {
  BKeAwardResultSceneData result;
  result.fromType = LaunchBonusResultType::Risk;
  result.earnBKeValueFromPickRound = earnedBKeValueThisTime;
  result.nextRiskLevelType = riskPlayingLevelDataObject.riskLevelType;
  const std::string text = platform::write_record(result);
  riskPlayingLevelDataObject.bonusResultSceneDataString = text;
  riskPlayingLevelDataObject.playingSceneType = PlayingSceneType::BonusResult;
  DataManager::KeepRiskPlayingLevelDataObject(riskPlayingLevelDataObject);
  DataManager::KeepBKeAwardResultSceneData(text);
  platform::SceneManager::load_scene("BonusResultScene");
}

void BKePickRoundManager::SaveBKePickRoundSceneData() {
  // A finished round is cleared and must stay so until the scene goes.
  if (isFinished) return;
  BKePickRoundDataObject state;
  state.droptimeleft = dropTime;
  state.earnedBKeThisTime = earnedBKeValueThisTime;
  // The shells are read from the manager at the moment of saving, not from allBKeDataString, which
  // holds what was loaded at the start.
  if (const BKeManager* m = bKeManager.get()) state.allBKeDataString = m->ObtainAllBKeData();
  state.istimecountFinish = isTimeCountDownFinish;
  DataManager::KeepBKePickRoundSceneData(platform::write_record(state));
}

void BKePickRoundManager::ClearBKePickRoundSceneData() { DataManager::ClearBKePickRoundSceneData(); }

void BKePickRoundManager::OnBtnPauseClick() {
  AudioManager::PlaySound(SoundType::BtnClick, 1);
  AudioManager::PauseMusic(GetBgMusicType(riskPlayingLevelDataObject.riskLevelType));
  SaveBKePickRoundSceneData();
  if (pausePanel) pausePanel->Display();
}

void BKePickRoundManager::OnPausePanelContinueButtonClick() {
  AudioManager::PlayMusic(GetBgMusicType(riskPlayingLevelDataObject.riskLevelType));
}

// Nothing is saved here; the return relies on the saves made by OnBtnPauseClick, by the timer and
// after each shell.
void BKePickRoundManager::OnPausePanelReturnToMainMenuButtonClick() {
  AudioManager::StopMusic(GetBgMusicType(riskPlayingLevelDataObject.riskLevelType));
  platform::SceneManager::load_scene("MainScene");
}

void BKePickRoundManager::describe(platform::DumpFields& out) const {
  out.add("dropTime", dropTime);
  out.add("earned", earnedBKeValueThisTime);
  out.add("countdownDone", isTimeCountDownFinish);
  out.add("finished", isFinished);
}
