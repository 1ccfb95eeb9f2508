/*
 * Checks at the end of each frame whether the top bar needs laying out, and moves controls only
 * when a stored key differs from the present state. The key holds the screen's width and height,
 * then a 1 or 0 for each control. Layout measures in canvas units from the top left and converts
 * the result to world positions.
 */
#include "content/top_bar_layout.hpp"

#include <algorithm>

#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"

namespace content {

using platform::GameObject;
using platform::RectTransform;
using platform::Vec2;

// An object with no Text component counts by its active state alone.
bool TopBarLayout::Shown(const GameObject& go) const {
  if (!go.active_in_hierarchy()) return false;
  const auto* text = go.get_component<platform::Text>();
  return !text || !text->text().empty();
}

void TopBarLayout::on_late_update() {
  // What the layout depends on: the screen and which controls take room.
  const platform::ScreenState& s = game_object().engine().screen();
  // Compared in place, without building a key every frame.
  bool same = laidOutFor_.size() == controls.size() + 2 && laidOutFor_[0] == s.width && laidOutFor_[1] == s.height;
  for (std::size_t i = 0; same && i < controls.size(); ++i) {
    GameObject* c = controls[i].get();
    same = laidOutFor_[i + 2] == (c && Shown(*c) ? 1 : 0);
  }
  if (same) return;
  std::vector<int> key{s.width, s.height};
  for (const auto& c : controls) key.push_back(c && Shown(*c) ? 1 : 0);
  laidOutFor_ = std::move(key);
  Layout();
}

// Call this directly after changing the banner, a spacing or a control's size, since the key does
// not cover them.
void TopBarLayout::Layout() {
  auto* canvas = game_object().get_component_in_parent<platform::Canvas>();
  if (!canvas) return;
  canvas->refresh();
  const float f = canvas->scale_factor();
  if (f <= 0) return;
  const float width = canvas->width();
  const float bannerRight = (banner.x + banner.width) / f;
  const float bannerBottom = (banner.y + banner.height) / f;
  // Canvas units measured from its top-left corner, y downwards, turned into world points.
  const platform::Rect world = canvas->game_object().get_component<RectTransform>()->world_rect();
  const float k = canvas->world_per_unit();
  auto place = [&](GameObject& go, float right, float middle) {
    RectTransform* rt = go.get_component<RectTransform>();
    const Vec2 size = rt->size(), pivot = rt->pivot();
    platform::Vec3 p = go.transform().position();
    // right is the wanted right edge: 1270 with a width of 100 and a pivot of 0.5 puts the pivot
    // at 1220.
    p.x = world.x_min() + k * (right - size.x * (1 - pivot.x));
    p.y = world.y_max() - k * (middle + size.y * (0.5f - pivot.y));
    go.transform().set_position(p);
    rt->sync();
  };

  std::vector<GameObject*> secondRow;
  float right = width - margin;
  for (const auto& ref : controls) {
    GameObject* go = ref.get();
    if (!go || !Shown(*go)) continue;
    const float w = go->get_component<RectTransform>()->size().x;
    if (!secondRow.empty() || right - w < bannerRight + spacing) {
      secondRow.push_back(go);
      continue;
    }
    place(*go, right, barHeight / 2);
    right -= w + spacing;
  }
  float tallest = 0;
  for (GameObject* go : secondRow) tallest = std::max(tallest, go->get_component<RectTransform>()->size().y);
  // With a bar of 72, a banner bottom at 50 and a tallest control of 60 this is 72 + 6 + 30 = 108.
  const float middle = std::max(barHeight, bannerBottom) + spacing / 2 + tallest / 2;
  right = width - margin;
  for (GameObject* go : secondRow) {
    place(*go, right, middle);
    right -= go->get_component<RectTransform>()->size().x + spacing;
  }
}

}  // namespace content
