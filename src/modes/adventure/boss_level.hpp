#pragma once
// The boss level "BossLevel": the boss fights the picked pets while one random alien joins every
// 9 s until the boss is dead; every tap fires the top weapon. Won (boss dead, no alien left, a
// pet alive), the whole egg ends it: the first win hatches the tadpole and starts the bonus
// run, every later win opens the result scene with its shell award.
#include "modes/adventure/jl_risk_game.hpp"

class BossLevel : public JLRiskGame {
 public:
  BossLevel() { sceneLevelType = LevelType::LVBoss; }

  static constexpr int kAlienKinds = 7;

  LevelType GetLevelType() const override { return LevelType::LVBoss; }
  void ShowAlien(bool alienComeOutAtOnce) override;
  void EndBossLevel() override;

 private:
  bool isEnded_ = false;
};
