#pragma once
// Builds the no-network panel into a level screen: a full-screen backdrop tagged "Button", the
// body "Bg" with its message, the try-again and return buttons and the spinner. Left hidden.
namespace platform {
class Engine;
class GameObject;
}  // namespace platform
class NoNetworkTipPanel;

namespace content {

class NoNetworkPanelBuilder {
 public:
  static NoNetworkTipPanel& build(platform::Engine& engine, platform::GameObject& parent);
};

}  // namespace content
