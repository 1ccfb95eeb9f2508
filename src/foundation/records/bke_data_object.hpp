#pragma once
// A shell as the shell manager writes it; the shells of a tank are joined with "|".
#include <string>

#include "platform/core/math.hpp"
#include "tank/pickups/bke_type.hpp"

struct BKeDataObject {
  BKeType type = BKeType::None;
  platform::Vec2 pos{};
  std::string sortingLayerName;
  int sortingOrder = 0;

  template <class V>
  void fields(V& v) {
    v("type", type);
    v("pos", pos);
    v("sortingLayerName", sortingLayerName);
    v("sortingOrder", sortingOrder);
  }
};
