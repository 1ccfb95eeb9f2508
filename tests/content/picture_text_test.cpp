// Words drawn into a picture (a shop card's description, a dialog's detail) are sized by their box:
// the picture draws a text at its box's height and shrinks a line too wide for its box. Lines of
// one picture given one box height must come out at one size, so no line of a description is
// smaller than its neighbours.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "built_scene.hpp"
#include "content/scene_catalogue.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/scene_manager.hpp"
#include "platform/graphics/sprite.hpp"
#include "platform/graphics/sprite_renderer.hpp"
#include "platform/ui/font_metrics.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text_layout.hpp"

namespace {

using contenttest::Built;
using contenttest::Screen;

// The size a text shape is drawn at, as a fraction of its picture's height.
float DrawnSize(const platform::ArtShape& shape, platform::Vec2 picture) {
  const float lineHeight = platform::FontMetrics::shared().line_height();
  float size = shape.size.y / lineHeight;
  const float ems = platform::text_width(shape.text, 100, false) / 100;
  const float room = shape.size.x * picture.x / picture.y;  // the box's width, in picture heights
  if (ems * size > room) size = room / ems;
  return size;
}

// Pictures whose lines of one box height are drawn at different sizes, one line of the report each.
std::string Uneven(const platform::SpritePtr& sprite) {
  if (!sprite || !sprite->art) return {};
  std::map<float, std::vector<const platform::ArtShape*>> byHeight;
  for (const platform::ArtShape& s : sprite->art->shapes)
    if (s.kind == platform::ArtShape::Kind::Text && !s.text.empty()) byHeight[s.size.y].push_back(&s);
  std::string out;
  for (const auto& [height, shapes] : byHeight) {
    if (shapes.size() < 2) continue;
    float lo = 1e9f, hi = 0;
    for (const platform::ArtShape* s : shapes) {
      lo = std::min(lo, DrawnSize(*s, sprite->size));
      hi = std::max(hi, DrawnSize(*s, sprite->size));
    }
    if (hi - lo > 0.01f * hi) {
      out += sprite->name + ":";
      for (const platform::ArtShape* s : shapes) out += " \"" + s->text + "\"";
      out += "\n";
    }
  }
  return out;
}

TEST(PictureText, TheLinesOfOnePictureAreDrawnAtOneSize) {
  std::vector<std::string> names;
  {
    platform::Engine engine;
    content::register_scenes();
    names = platform::SceneManager::builder_names();
  }
  std::string report;
  std::vector<std::string> seen;
  for (const std::string& name : names) {
    Built b(name, Screen{1280, 720});
    ASSERT_TRUE(b.ok) << name;
    for (platform::GameObject* go : b.engine.all_objects()) {
      platform::SpritePtr sprite;
      if (auto* img = go->get_component<platform::Image>()) sprite = img->sprite;
      else if (auto* r = go->get_component<platform::SpriteRenderer>()) sprite = r->sprite;
      if (!sprite || std::find(seen.begin(), seen.end(), sprite->name) != seen.end()) continue;
      seen.push_back(sprite->name);
      report += Uneven(sprite);
    }
  }
  EXPECT_TRUE(report.empty()) << report;
}

}  // namespace
