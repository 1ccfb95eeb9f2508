#pragma once
// Challenge-mode progress: the level chosen and where the mode resumes.
#include "foundation/game_types.hpp"

struct TZhanMDPlayingLevelDataObject {
  LevelType currentPayingLevelType = LevelType::BigNone;
  PlayingSceneType playingSceneType = PlayingSceneType::TZhanMDLevelPicker;

  void Reset() { *this = TZhanMDPlayingLevelDataObject{}; }

  template <class V>
  void fields(V& v) {
    v("currentPayingLevelType", currentPayingLevelType);
    v("playingSceneType", playingSceneType);
  }
};
