#pragma once
// The saved record of the long-bone alien; the level record keeps it as a string of its own.
#include <vector>

#include "platform/core/math.hpp"
#include "tank/aliens/long_bone_types.hpp"

struct AlienLongBoneDataObject {
  platform::Vec2 pos{};  // the controller object's position
  int healthValue = 0;
  PowerSourceType powerType = PowerSourceType::RoundHead;
  platform::Vec2 roundHeadPos{};
  platform::Vec2 sharpHeadPos{};
  std::vector<platform::Vec2> boneSegmentPosList;  // in the controller's bone order

  template <class V>
  void fields(V& v) {
    v("pos", pos);
    v("healthValue", healthValue);
    v("powerType", powerType);
    v("roundHeadPos", roundHeadPos);
    v("sharpHeadPos", sharpHeadPos);
    v("boneSegmentPosList", boneSegmentPosList);
  }
};
