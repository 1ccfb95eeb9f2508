/*
 * Answers three per-kind questions with plain switches: the printable name, the next growth stage,
 * and whether the meal points suffice to reach it. No state is kept. A caller has to combine the
 * last two answers itself; the six kinds that have a threshold are the same six that have a next
 * stage.
 */
#include "tank/fish/zj_fish_type.hpp"

std::string_view ZJFishTypeName(ZJFishType type) {
  switch (type) {
    case ZJFishType::Little: return "Little";
    case ZJFishType::Medium: return "Medium";
    case ZJFishType::biggest: return "biggest";
    case ZJFishType::Crown: return "Crown";
    case ZJFishType::XXFish: return "XXFish";
    case ZJFishType::XiaoSRY: return "XiaoSRY";
    case ZJFishType::BigHead: return "BigHead";
    case ZJFishType::LittleFishMom: return "LittleFishMom";
    case ZJFishType::MediumFishMom: return "MediumFishMom";
    case ZJFishType::BiggestFishMom: return "BiggestFishMom";
    case ZJFishType::BigSRY: return "BigSRY";
    case ZJFishType::None: break;
  }
  // None ends up here, and so does a number outside the enum.
  return "None";
}

ZJFishType ZJFishGrowsInto(ZJFishType type) {
  switch (type) {
    case ZJFishType::Little: return ZJFishType::Medium;
    case ZJFishType::Medium: return ZJFishType::biggest;
    case ZJFishType::biggest: return ZJFishType::Crown;
    case ZJFishType::XXFish: return ZJFishType::Crown;
    case ZJFishType::LittleFishMom: return ZJFishType::MediumFishMom;
    case ZJFishType::MediumFishMom: return ZJFishType::BiggestFishMom;
    default: return ZJFishType::None;
  }
}

// The lower thresholds are strict and the last is not: Little needs 2 points, Medium 10, biggest
// 70.
bool ZJFishCanGrowWith(ZJFishType type, int mealPoints) {
  switch (type) {
    case ZJFishType::Little:
    case ZJFishType::LittleFishMom: return mealPoints > 1;
    case ZJFishType::Medium:
    case ZJFishType::MediumFishMom: return mealPoints > 9;
    case ZJFishType::biggest:
    case ZJFishType::XXFish: return mealPoints >= 70;
    default: return false;
  }
}
