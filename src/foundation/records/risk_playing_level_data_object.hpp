/*
 * Holds the adventure's resume point as a level, a scene and the values that go with them, which
 * fields names to a visitor.
 */
#pragma once
// Adventure progress of a profile: the level due next and where the adventure resumes.
#include <string>

#include "foundation/game_types.hpp"

struct RiskPlayingLevelDataObject {
  // A fresh profile is due LV1 in the LevelPlaying scene, with award mode off.
  LevelType riskLevelType = LevelType::LV1;
  bool isBeKeAwardMode = false;
  AnimailType theFuHuaAnimalType = AnimailType::WoLiu;
  PlayingSceneType playingSceneType = PlayingSceneType::LevelPlaying;
  std::string bonusResultSceneDataString;
  int dropTimeForBKePickRound = 0;

  template <class V>
  void fields(V& v) {
    v("riskLevelType", riskLevelType);
    v("isBeKeAwardMode", isBeKeAwardMode);
    v("theFuHuaAnimalType", theFuHuaAnimalType);
    v("playingSceneType", playingSceneType);
    v("bonusResultSceneDataString", bonusResultSceneDataString);
    v("dropTimeForBKePickRound", dropTimeForBKePickRound);
  }
};
