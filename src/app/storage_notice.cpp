/*
 * Builds a strip with a message and an OK button from overlay elements on an object that outlives
 * scene loads, then adds the component that runs it. A countdown in the frame callback and a click
 * on OK both end in Close, which destroys that object together with its overlay.
 */
#include "app/storage_notice.hpp"

#include "platform/core/dump_fields.hpp"
#include "platform/core/engine.hpp"
#include "platform/services/service_overlay.hpp"

using platform::Color;
using platform::ServiceOverlay;

StorageNotice& StorageNotice::Show(platform::Engine& engine) {
  platform::GameObject& go = engine.create_object("StorageNotice");
  engine.dont_destroy_on_load(go);
  auto& overlay = go.add_component<ServiceOverlay>();
  // A strip near the top of the screen, clear of the shop bar and the counters.
  ServiceOverlay::Element strip;
  strip.name = "Strip";
  strip.anchor = {0.5f, 1.f};
  strip.offset = {-470, -150};
  strip.size = {940, 70};
  strip.color = Color::rgb(120, 40, 40, 235);
  overlay.add(strip);
  ServiceOverlay::Element text;
  text.kind = platform::DrawItem::Kind::Text;
  text.name = "Text";
  text.anchor = {0.5f, 1.f};
  text.offset = {-455, -145};
  text.size = {790, 60};
  text.text = std::string(kText);
  text.font_px = 20;
  overlay.add(text);
  ServiceOverlay::Element ok;
  ok.name = "OK";
  ok.clickable = true;
  ok.anchor = {0.5f, 1.f};
  // Ten units inside the strip above and below: the strip spans -150 to -80, the button -140 to
  // -90. The message ends at -455 + 790 = 335, short of the button's left edge at 350.
  ok.offset = {350, -140};
  ok.size = {100, 50};
  ok.color = Color::rgb(60, 70, 90);
  overlay.add(ok);
  ServiceOverlay::Element label = text;
  label.name = "OKLabel";
  label.text = "OK";
  label.offset = ok.offset;
  label.size = ok.size;
  label.font_px = 22;
  label.bold = true;
  overlay.add(label);
  return go.add_component<StorageNotice>();
}

void StorageNotice::describe(platform::DumpFields& out) const { out.add("text", std::string(kText)); }

void StorageNotice::on_frame(float unscaled_dt) {
  remaining_ -= unscaled_dt;
  if (remaining_ <= 0) Close();
}

void StorageNotice::on_click(std::string_view button) {
  if (button == "OK") Close();
}

void StorageNotice::Close() {
  // A click and the end of the countdown can both get here, so a second call while the object is
  // being destroyed does nothing.
  if (!game_object().destroying()) game_object().engine().destroy(&game_object());
}
