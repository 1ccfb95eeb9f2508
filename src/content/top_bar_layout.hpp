#pragma once
// Keeps a level's top-bar controls clear of the banner ad's place at the top left. From the
// screen's right edge leftwards, each shown control goes into the bar while it fits right of the
// banner; from the first that does not, the rest go into a second row under the bar (and under
// the banner), again from the right edge. Laid out again when the screen's size changes or a
// control is shown, hidden or given its first text.
#include <vector>

#include "platform/core/behaviour.hpp"
#include "platform/core/math.hpp"
#include "platform/core/object.hpp"

namespace platform {
class GameObject;
}

namespace content {

class TopBarLayout : public platform::Behaviour {
 public:
  // The controls, the rightmost first; a label without text takes no room.
  std::vector<platform::Ref<platform::GameObject>> controls;
  float barHeight = 72;  // canvas units
  float margin = 10;     // from the screen's right edge
  float spacing = 12;    // between two controls, and below the bar
  // The banner's place in screen pixels from the top-left corner.
  platform::Rect banner;

  void Layout();

 protected:
  void on_late_update() override;

 private:
  bool Shown(const platform::GameObject& go) const;
  std::vector<int> laidOutFor_;
};

}  // namespace content
