#pragma once
// Time-mode progress: which of the four levels are open and where the mode resumes.
#include "foundation/game_types.hpp"

struct SJianModePlayingLevelDataObject {
  bool isLevel1TGuang = false;
  bool isLevel2TGuang = false;
  bool isLevel3TGuang = false;
  bool isLevel4TGuang = false;
  LevelType currentPayingLevelType = LevelType::BigNone;
  PlayingSceneType playingSceneType = PlayingSceneType::SJianModeLevelPicker;

  // Back to the picker; the open levels stay open. The caller stores the record.
  void Reset() {
    currentPayingLevelType = LevelType::BigNone;
    playingSceneType = PlayingSceneType::SJianModeLevelPicker;
  }

  template <class V>
  void fields(V& v) {
    v("isLevel1TGuang", isLevel1TGuang);
    v("isLevel2TGuang", isLevel2TGuang);
    v("isLevel3TGuang", isLevel3TGuang);
    v("isLevel4TGuang", isLevel4TGuang);
    v("currentPayingLevelType", currentPayingLevelType);
    v("playingSceneType", playingSceneType);
  }
};
