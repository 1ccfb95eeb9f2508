#pragma once
// The catalogue's level prompts (one picture per bottom prompt) and the radar mark the white
// dolphin shows at an alien's entry point.
class AssetManager;

namespace content {

class PromptCatalogue {
 public:
  static void fill(AssetManager& am);
};

}  // namespace content
