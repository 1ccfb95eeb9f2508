#pragma once
// The ad and purchase wrappers, as objects of a scene. Every scene a run can start in carries
// them; the first pair made lives on through scene loads and any later pair removes itself.
namespace platform {
class Engine;
}

namespace content {

void add_service_wrappers(platform::Engine& engine);

}  // namespace content
