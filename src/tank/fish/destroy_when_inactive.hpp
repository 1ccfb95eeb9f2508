#pragma once
// Put on objects that nobody lists or reuses (the diamonds and shells a four-legged fish pushes
// up): once such an object goes inactive at the end of its life, it is destroyed instead of
// lingering for the rest of the scene.
#include "platform/core/component.hpp"

class DestroyWhenInactive : public platform::Component {
 protected:
  void on_object_deactivated() override;
};
