#pragma once
// Builds the shell store dialog into any scene, under the object that holds the scene's
// overlays: a full-screen backdrop tagged "Button", the body "Content" with the five packs and
// the removal of ads in "Scroll View/Viewport/Content", the shell total, restore and close, and
// "SubCanvas" with the waiting overlay and the store's own result dialog. Left hidden.
namespace platform {
class Engine;
class GameObject;
}  // namespace platform
class Store;

namespace content {

class StorePanelBuilder {
 public:
  static Store& build(platform::Engine& engine, platform::GameObject& parent);
};

}  // namespace content
