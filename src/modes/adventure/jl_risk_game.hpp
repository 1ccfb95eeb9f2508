#pragma once
// The adventure's controller. For now it only sets its mode and runs the level start-up; the
// progress record and the level flow of the adventure come later.
#include "level/game_manager.hpp"

class JLRiskGame : public GameManager {
 public:
  // The scene's level, until each level has its own class that says it.
  LevelType sceneLevelType = LevelType::LV1;

  LevelType GetLevelType() const override { return sceneLevelType; }
  // Until each level says which aliens its waves bring: one blue alien per wave, announced 4 s
  // ahead (or at once when a restored level resumes a wave that was due).
  void ShowAlien(bool alienComeOutAtOnce) override;

 protected:
  void on_start() override;
};
