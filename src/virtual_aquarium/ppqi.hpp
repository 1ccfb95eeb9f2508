#pragma once
// The bubble machine ornament of the virtual tank. Its run clip plays by itself now and then and
// lets out bursts of bubbles where its clip says so.
#include "foundation/base_class.hpp"
#include "platform/core/object.hpp"

namespace platform {
class Animator;
}

class PPQi : public BaseClass {
 public:
  platform::Ref<platform::Animator> animator;
  int runCounter = 1;

  void RunQQP();
  void RunQQPAnimationDidFinished();
  // A burst of bubbles from the child "BubblesPos", gone 15 s later.
  void ShowQiPao();
  // The 1 s count that sets the run clip going at every 15th second.
  void StartRunCounter();

 protected:
  void on_created() override;
  // Nothing at start-up, not even the base's.
  void on_start() override {}
};
