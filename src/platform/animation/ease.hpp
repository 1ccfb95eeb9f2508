#pragma once
// The standard easing curves by name. Every curve maps 0 to 0 and 1 to 1; back and elastic
// curves leave [0, 1] in between on purpose.
#include <string_view>

namespace platform {

enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InExpo, OutExpo, InOutExpo,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};

// Tweens that name no ease use this one.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// t is clamped to [0, 1].
float evaluate_ease(Ease ease, float t);
std::string_view ease_name(Ease ease);

}  // namespace platform
