#pragma once
// A bubble left where an alien died. Its creator sets its order and alpha and removes it; the
// end of its animation only makes it see-through.
#include "foundation/base_class.hpp"

class AlienDieQiPao : public BaseClass {
 public:
  void QiPaoAnimationDidFinish();

 protected:
  void on_created() override;
  // No swim area for a bubble.
  void on_start() override {}
};
