#pragma once
// The virtual aquarium's fish shop, scene "XNiFishEmporiumScene": the seven slot cards, the
// shell balance with its store button, the back button, the dialogs and the pictures the shop
// controller shows.
namespace platform {
class Engine;
}

namespace content {

class XNiShopSceneBuilder {
 public:
  static void build(platform::Engine& e);
};

}  // namespace content
