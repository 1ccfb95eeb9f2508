#pragma once
// The kind of the fish that was last alone in the tank: what a revive brings back.
#include "tank/fish/zj_fish_type.hpp"

struct TheLastAliveFishInfo {
  // -1 none noted yet, 0 a player fish, 1 a four-legged fish, 2 a two-tongs fish.
  int type = -1;
  ZJFishType zjFishType = ZJFishType::Little;
};
