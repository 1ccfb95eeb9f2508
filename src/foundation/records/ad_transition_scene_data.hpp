#pragma once
// Where the ad transition scene goes next, and which ad it shows.
#include <string>

#include "foundation/game_types.hpp"

struct AdTransitionSceneData {
  std::string nextSceneName;
  ADType type = ADType::Interstitial;

  template <class V>
  void fields(V& v) {
    v("nextSceneName", nextSceneName);
    v("type", type);
  }
};
