#pragma once
// The time mode's level picker "SJianModeLevelPickerScene": four entries, each open once the
// adventure has opened it; an open entry leads through the pet choice into its level.
#include "foundation/game_types.hpp"
#include "platform/core/behaviour.hpp"

class SJianModeLevelPickerScene : public platform::Behaviour {
 public:
  void SetBigLevelModeEneble(LevelType level, bool enable);
  void EnterButtonClick(LevelType level);
  void OnBtnReturnClick();

 protected:
  void on_start() override;
};
