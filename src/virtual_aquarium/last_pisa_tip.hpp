#pragma once
// The tip picture over the pizza-loving piranha after some meals: it goes when its clip ends.
#include "platform/core/behaviour.hpp"

class LastPisaTip : public platform::Behaviour {
 public:
  void AnimationdDidFinised();

 protected:
  void on_created() override;
};
