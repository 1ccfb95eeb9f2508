#pragma once
// The challenge mode's level picker "TZhanMDLevelPickerScene": four open entries leading through
// the pet choice into their levels, the stories (shown once a story is unlocked) and the return.
#include "foundation/game_types.hpp"
#include "platform/core/behaviour.hpp"

class TZhanMDLevelPickerScene : public platform::Behaviour {
 public:
  void OnTZhanMDEnterBtnClick(LevelType level);
  void OnBtnReturnClick();
  void OnBtnStoriesClick();

 protected:
  void on_start() override;
};
