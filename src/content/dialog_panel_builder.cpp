#include "content/dialog_panel_builder.hpp"

#include "content/menu_widgets.hpp"
#include "foundation/dialog_panel.hpp"
#include "platform/ui/button.hpp"
#include "platform/core/engine.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"

namespace content {
namespace {

using platform::Color;
using platform::GameObject;
using platform::Vec2;
using namespace content::menu_widgets;

platform::Text& text(platform::Engine& e, GameObject& parent, const char* name, Vec2 at, Vec2 size, float font,
                     bool bold) {
  GameObject& go = centred(e, name, parent, at, size);
  platform::Text& t = label(go, "", font, colours::ink, bold);
  // A long message takes more lines and, past the box, a smaller size.
  t.fit = platform::TextFit::Shrink;
  t.min_font_size = font * 0.6f;
  return t;
}

void picture_slot(platform::Engine& e, GameObject& parent, const char* name, Vec2 at, Vec2 size) {
  GameObject& go = centred(e, name, parent, at, size);
  picture(go, nullptr);
  go.set_active(false);
}

void choice(platform::Engine& e, GameObject& parent, const char* name, const char* caption, float x, Look look) {
  text_button(e, name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {x, -140}, {190, 66}, caption, look, 30).set_active(false);
}

}  // namespace

DialogPanel& DialogPanelBuilder::build(platform::Engine& e, GameObject& parent, const Options& options) {
  GameObject& panelRoot = stretch(e, options.name.c_str(), parent);
  // Hidden before anything is added, so the panel's created hook waits for its first showing,
  // when every part below exists.
  panelRoot.set_active(false);
  backdrop(e, panelRoot, 0.5f);

  GameObject& bg = panel(e, "bg", panelRoot, {0, 0}, {660, 420});
  text(e, bg, "TxtTitle", {0, 150}, {600, 56}, 38, true);
  text(e, bg, "TxtDetail", {0, 30}, {600, 170}, 30, false);
  // The pictures take their own size when shown (a plate 100 high): a margin under the rim.
  picture_slot(e, bg, "ImgTitle", {0, 135}, {400, 60});
  picture_slot(e, bg, "ImgDetail", {0, 20}, {560, 160});
  // Yes, OK and the way on in green; No and Cancel in grey, as in the menu's dialogs.
  choice(e, bg, "BtnNo", "NO", -140, Look::Grey);
  choice(e, bg, "BtnYes", "YES", 140, Look::Green);
  choice(e, bg, "BtnOK", "OK", 0, Look::Green);
  if (options.withForResult) choice(e, bg, "BtnForResult", "RESULT", 0, Look::Go);
  if (options.withSellCancel) {
    choice(e, bg, "BtnSell", "SELL", 140, Look::Green);
    choice(e, bg, "BtnCancel", "CANCEL", -140, Look::Grey);
  }
  return panelRoot.add_component<DialogPanel>();
}

}  // namespace content
