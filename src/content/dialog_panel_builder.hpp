#pragma once
// Builds the modal dialog into any scene: a full-screen backdrop tagged "Button" (so a press
// never reaches the tank), the body "bg" with its texts, pictures and buttons, and the panel
// behaviour. The panel is left hidden; Show brings it up.
#include <string>

namespace platform {
class Engine;
class GameObject;
}
class DialogPanel;

namespace content {

class DialogPanelBuilder {
 public:
  struct Options {
    std::string name = "DialogPanel";
    bool withForResult = false;
    bool withSellCancel = false;
  };
  // parent is a canvas object or an object under one.
  static DialogPanel& build(platform::Engine& engine, platform::GameObject& parent, const Options& options);
  static DialogPanel& build(platform::Engine& engine, platform::GameObject& parent) {
    return build(engine, parent, Options{});
  }
};

}  // namespace content
