#pragma once
// The kinds of player fish, stored as their numbers, and the per-kind rules of the kind table:
// the coin each drops, how often, and what it grows into.
#include <string_view>

#include "foundation/game_types.hpp"

enum class ZJFishType {
  Little = 0,
  Medium = 1,
  biggest = 2,
  Crown = 3,
  XXFish = 4,
  XiaoSRY = 5,
  BigHead = 6,
  LittleFishMom = 7,
  MediumFishMom = 8,
  BiggestFishMom = 9,
  BigSRY = 10,
  None = 11,
};

// Kinds Little .. BigSRY have a template; None and numbers outside the set do not.
constexpr bool IsZJFishTypeWithTemplate(int value) { return value >= 0 && value <= 10; }

std::string_view ZJFishTypeName(ZJFishType type);

// The kind a fish grows into, or None when it never grows.
ZJFishType ZJFishGrowsInto(ZJFishType type);

// Whether the meal points are enough to grow (the kind table's thresholds).
bool ZJFishCanGrowWith(ZJFishType type, int mealPoints);
