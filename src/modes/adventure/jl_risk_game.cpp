#include "modes/adventure/jl_risk_game.hpp"

void JLRiskGame::on_start() {
  gameMode = GameMode::Risk;
  CommonStartUp();
  AdjustTopRightUILayout();
}

void JLRiskGame::ShowAlien(bool alienComeOutAtOnce) {
  if (isLevelPassThrough) return;
  // The sneezing pet that can scare a wave away comes with the pet powers.
  isAlienScaredAwayByAnimalBZi = false;
  float wait = 0;
  if (!alienComeOutAtOnce) {
    GameManager::ShowAlien(false);
    isAlienWillComeAfter4Seconds = true;
    wait = 4;
  }
  alienCountThisTime = 1;
  InitAlienComeOutPosition(alienCountThisTime);
  if (!alienComeOutAtOnce) DisplayRadarForAlien();
  Delay(wait, [this] {
    isAlienWillComeAfter4Seconds = false;
    if (!alienComeOutPositionList.empty()) ShowBlueAlien(alienComeOutPositionList.front());
  });
}
