#pragma once
// The small value types of the ad service: ad kinds, banner placement, errors, rewards and the
// app's foreground state.
#include <optional>
#include <string>

#include "platform/core/math.hpp"

namespace platform {

enum class AdKind { Interstitial, Rewarded, AppOpen };
enum class BannerEdge { Top, Bottom };
enum class AppState { Foreground, Background };

// Where a banner goes: at one of the screen's edges, or at a point given in the ad service's
// screen units (points) from the top-left corner.
struct BannerPlacement {
  std::optional<BannerEdge> edge;
  Vec2 point{};
  static BannerPlacement at(Vec2 p) { return {std::nullopt, p}; }
  static BannerPlacement at(BannerEdge e) { return {e, {}}; }
};

// The standard banner, in points.
inline constexpr Vec2 standard_banner_size{320, 50};

struct AdError {
  int code = 0;
  std::string message;
};

struct AdReward {
  std::string type = "Reward";
  double amount = 1;
};

}  // namespace platform
