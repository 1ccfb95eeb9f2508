#include "platform/ui/text.hpp"

#include <cmath>

#include "platform/core/dump_fields.hpp"
#include "platform/core/game_object.hpp"

namespace platform {

Text::Text() { raycast_target = false; }

void Text::emit(std::vector<DrawItem>& out) const {
  DrawItem item = box_item();
  item.kind = DrawItem::Kind::Text;
  item.text = plain_text();
  item.font_size = font_size * std::fabs(transform().lossy_scale().y);
  item.align = alignment;
  item.bold = bold;
  out.push_back(std::move(item));
}

void Text::describe(DumpFields& out) const {
  out.add("text", plain_text());
  if (color().a != 1) out.add("alpha", color().a);
}

}  // namespace platform
