#pragma once
// A coin or other drop as the level record keeps it; the drops are joined with "@".
#include "platform/core/math.hpp"
#include "tank/pickups/jing_bi_type.hpp"

struct JingBiDataObject {
  JingBiType type = JingBiType::YinSe;
  bool isCollected = false;
  platform::Vec2 pos{};
  int layerOrder = 0;
  bool isCanCollected = true;

  template <class V>
  void fields(V& v) {
    v("type", type);
    v("isCollected", isCollected);
    v("pos", pos);
    v("layerOrder", layerOrder);
    v("isCanCollected", isCanCollected);
  }
};
