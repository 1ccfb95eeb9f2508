#pragma once
// The long-bone alien as the level record keeps it: one record of its own, never joined.
#include <vector>

#include "platform/math.hpp"
#include "tank/aliens/power_source_type.hpp"

struct AlienLongBoneDataObject {
  platform::Vec2 pos{};
  int healthValue = 0;
  PowerSourceType powerType = PowerSourceType::RoundHead;
  platform::Vec2 roundHeadPos{};
  platform::Vec2 sharpHeadPos{};
  std::vector<platform::Vec2> boneSegmentPosList;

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
