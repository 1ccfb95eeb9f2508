#pragma once
// The saved entry of one pet inside the level record.
#include <string>

#include "foundation/game_types.hpp"

struct AnimalDataDict {
  AnimailType type = AnimailType::WoLiu;
  std::string dataString;
  bool isDead = false;
  bool isHidden = false;
  float progress = 0;

  template <class V>
  void fields(V& v) {
    v("type", type);
    v("dataString", dataString);
    v("isDead", isDead);
    v("isHidden", isHidden);
    v("progress", progress);
  }
};
