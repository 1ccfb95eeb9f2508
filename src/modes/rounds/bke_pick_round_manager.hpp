#pragma once
// The shell bonus round "BKeDropRoundScene": after a countdown, one to three shells fall every
// second for the round's length; a run of the same kind pays more, up to the tenth in a row.
// When the time is up and the last shell is gone, the round hands its earnings to the result
// scene. It saves itself every 2 s (and after every shell), so leaving and coming back goes on.
#include <functional>
#include <string>

#include "foundation/base_class.hpp"
#include "foundation/records/risk_playing_level_data_object.hpp"
#include "foundation/sound_type.hpp"
#include "platform/core/math.hpp"
#include "platform/core/object.hpp"
#include "tank/pickups/bke_type.hpp"

namespace platform {
class Button;
class RichText;
class Text;
}
class AssetManager;
class BKe;
class BKeManager;
class BKeTimeCounter;
class BRWordsAnimate;
class PausePanel;

class BKePickRoundManager : public BaseClass {
 public:
  platform::Ref<BKeTimeCounter> timeCounter;
  platform::Ref<BRWordsAnimate> wordsAnimate;
  platform::Ref<platform::RichText> txtTimeInSecondValue;
  const AssetManager* assetManager = nullptr;
  int dropTime = 100;
  platform::Ref<BKeManager> bKeManager;
  BKeType preCollectBKeType = BKeType::None;
  int collectSameTypeBKeCount = 0;
  platform::Ref<platform::Button> btnPause;
  platform::Ref<PausePanel> pausePanel;
  RiskPlayingLevelDataObject riskPlayingLevelDataObject;
  int earnedBKeValueThisTime = 0;
  bool isInitFromSavedData = false;
  std::string allBKeDataString;
  bool isTimeCountDownFinish = false;
  bool isFinished = false;
  platform::Ref<platform::Text> totalBKeValueText;

  static constexpr int kMaxRun = 10;
  static constexpr float kSaveEverySeconds = 2;

  struct Worth {
    int value = 0;
    std::string text;
  };
  // What the s-th shell of a run of that kind pays and shows; 0 for a kind that never drops.
  static Worth WorthOf(BKeType type, int run);
  static int StepOf(BKeType type);
  static platform::Color ColorOf(BKeType type);
  static float GetBKeCollectedSoundPitch(BKeType type, int run);
  // The round's music by the level due next.
  static MusicType GetBgMusicType(LevelType next);
  // The round's background in the catalogue's list, -1 for none.
  static int BackgroundIndexOf(LevelType next);

  void LoadBonusResultScene();
  void SaveBKePickRoundSceneData();
  void ClearBKePickRoundSceneData();
  void PlayBKeCollectedSound(BKeType type, float pitch);
  void DisplayBKeWorthValueText(const std::string& text, float x, float y, BKeType type);
  void StartGenerateBke();
  bool IsAllBKeInVisible() const;

  void OnTimeCounterDidFinised();
  void OnBKeDidCollectedDelegate(BKe& bke);
  void OnBtnPauseClick();
  void OnPausePanelContinueButtonClick();
  void OnPausePanelReturnToMainMenuButtonClick();

  void describe(platform::DumpFields& out) const override;

 protected:
  void on_created() override;
  void on_start() override;
  void on_update() override;
  void on_destroyed() override;

 private:
  void DropStep();
  void WriteTimeLabel();
  void WriteTotalLabel();
  TimerId dropTask_ = 0;
};
