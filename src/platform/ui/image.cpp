#include "platform/ui/image.hpp"

#include <cmath>

#include "platform/core/dump_fields.hpp"
#include "platform/core/game_object.hpp"
#include "platform/ui/rect_transform.hpp"

namespace platform {

void Image::set_native_size() {
  if (!sprite) return;
  RectTransform& rt = rect_transform();
  // Stretched anchors would add the parent's span: collapse them first, as native size means.
  if (rt.anchor_min() != rt.anchor_max()) rt.set_anchors(rt.anchor_min(), rt.anchor_min());
  rt.set_size_delta(sprite->native_pixels());
}

void Image::emit(std::vector<DrawItem>& out) const {
  DrawItem item = box_item();
  item.kind = sprite ? DrawItem::Kind::Sprite : DrawItem::Kind::Rect;
  item.sprite = sprite;
  if (type == Type::Filled) {
    item.fill_amount = fill_amount_;
    item.fill_method = fill_method;
  }
  if (preserve_aspect && sprite && sprite->size.x > 0 && sprite->size.y > 0 && item.size.x > 0 && item.size.y > 0) {
    // Fit the sprite's shape inside the box, centred; the box's centre becomes the item's pivot.
    float aspect = sprite->size.x / sprite->size.y;
    Vec2 fit = item.size;
    if (fit.x / fit.y > aspect)
      fit.x = fit.y * aspect;
    else
      fit.y = fit.x / aspect;
    Rect r = rect_transform().rect();
    Vec3 c = transform().transform_point({r.x + r.width / 2, r.y + r.height / 2, 0});
    item.position = {c.x, c.y};
    item.size = fit;
    item.pivot = {0.5f, 0.5f};
  }
  out.push_back(std::move(item));
}

void Image::describe(DumpFields& out) const {
  if (sprite) out.add("sprite", sprite->name);
  if (color().a != 1) out.add("alpha", color().a);
  if (type == Type::Filled) out.add("fill_amount", fill_amount_);
}

}  // namespace platform
