/*
 * Builds the confirmation overlay and reduces every way it can end to a single answer. The buttons
 * and Escape go through choose(), and on_destroyed() answers false if nothing was chosen. The
 * first outcome sets answered_, which blocks later ones, so answer_ runs at most once. setup() has
 * to run first, as it stores answer_.
 */
#include "platform/services/desktop_purchase_dialog.hpp"

#include "platform/core/engine.hpp"
#include "platform/services/service_overlay.hpp"

namespace platform {
namespace {
ServiceOverlay::Element text(std::string s, Vec2 offset, Vec2 size, float font_px, bool bold = false) {
  ServiceOverlay::Element e;
  e.kind = DrawItem::Kind::Text;
  e.text = std::move(s);
  e.offset = offset;
  e.size = size;
  e.font_px = font_px;
  e.bold = bold;
  return e;
}

ServiceOverlay::Element button(std::string_view name, Vec2 offset, Color color) {
  ServiceOverlay::Element e;
  e.name = std::string(name);
  e.offset = offset;
  e.size = {180, 60};
  e.color = color;
  e.clickable = true;
  return e;
}
}  // namespace

void DesktopPurchaseDialog::setup(const std::string& product_id, const std::string& price_text,
                                  std::function<void(bool)> answer) {
  answer_ = std::move(answer);
  ServiceOverlay* o = overlay();
  if (!o) o = &game_object().add_component<ServiceOverlay>();
  o->elements.clear();
  ServiceOverlay::Element backdrop;
  backdrop.name = "Backdrop";
  backdrop.full_screen = true;
  backdrop.color = Color::rgb(0, 0, 0, 170);
  o->add(backdrop);
  ServiceOverlay::Element panel;
  panel.name = "Panel";
  panel.offset = {-320, -200};
  panel.size = {640, 400};
  panel.color = Color::rgb(245, 242, 232);
  o->add(panel);
  Color ink = Color::rgb(30, 30, 40);
  // text() leaves the colour at its default, so each line is coloured through the reference that
  // add() returns.
  auto& title = o->add(text("Sandbox purchase", {-300, 110}, {600, 60}, 38, true));
  title.color = ink;
  auto& item = o->add(text(product_id, {-300, 55}, {600, 40}, 26));
  item.color = ink;
  // An empty price is an ordinary case here, since the desktop service has no prices unless it was
  // given some.
  auto& price = o->add(text(price_text.empty() ? "Price: none from the store" : "Price: " + price_text, {-300, 10}, {600, 40}, 26));
  price.color = ink;
  auto& note = o->add(text("Nothing is charged: this is an offline test store.", {-300, -45}, {600, 40}, 22));
  note.color = Color::rgb(150, 40, 40);
  // A button is a clickable box plus a separate, non-clickable label over the same rectangle, so
  // the two must move together. Buy spans -200 to -20 and Cancel 20 to 200, which leaves both
  // equally far from the centre.
  o->add(button(buy_button, {-200, -170}, Color::rgb(60, 150, 80)));
  o->add(text("Buy", {-200, -170}, {180, 60}, 28, true));
  o->add(button(cancel_button, {20, -170}, Color::rgb(120, 120, 130)));
  o->add(text("Cancel", {20, -170}, {180, 60}, 28, true));
}

void DesktopPurchaseDialog::on_click(std::string_view b) {
  if (b == buy_button) choose(true);
  else if (b == cancel_button) choose(false);
}

void DesktopPurchaseDialog::choose(bool buy) {
  if (answered_) return;
  // Set before destroy(), so the on_destroyed() that follows a purchase does not add a
  // cancellation to it.
  answered_ = true;
  game_object().engine().destroy(&game_object());
  // Called through a local copy, which stays valid even if the callback leads to answer_ being
  // replaced.
  if (auto f = answer_) f(buy);
}

void DesktopPurchaseDialog::on_destroyed() {
  if (answered_) return;
  answered_ = true;
  if (auto f = answer_) f(false);
}

}  // namespace platform
