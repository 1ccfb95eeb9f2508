#include "modes/adventure/jl_risk_game.hpp"

void JLRiskGame::on_start() {
  gameMode = GameMode::Risk;
  CommonStartUp();
  AdjustTopRightUILayout();
}
