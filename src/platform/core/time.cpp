/*
 * Gives static access to the clock and screen state of the current engine; nothing is stored here,
 * so values follow whichever engine is current. Times are kept as doubles and narrowed to float
 * only when read. The setters correct out-of-range input instead of rejecting it.
 */
#include "platform/core/time.hpp"

#include <algorithm>

#include "platform/core/engine.hpp"
#include "platform/graphics/screen.hpp"

namespace platform {

float Time::delta_time() { return float(Engine::current().time().delta); }
float Time::unscaled_delta_time() { return float(Engine::current().time().unscaled_delta); }
float Time::time_scale() { return float(Engine::current().time().time_scale); }
// A negative scale becomes 0, so game time can be stopped but not scaled backwards.
void Time::set_time_scale(float scale) { Engine::current().time().time_scale = std::max(0.0f, scale); }
float Time::time() { return float(Engine::current().time().time); }
float Time::unscaled_time() { return float(Engine::current().time().unscaled_time); }
float Time::real_time_since_startup() { return float(Engine::current().time().real_time); }
std::uint64_t Time::frame_count() { return Engine::current().time().frame; }
int Time::target_frame_rate() { return Engine::current().time().target_frame_rate; }
void Time::set_target_frame_rate(int fps) { Engine::current().time().target_frame_rate = fps > 0 ? fps : 60; }

int Screen::width() { return Engine::current().screen().width; }
int Screen::height() { return Engine::current().screen().height; }
Rect Screen::safe_area() { return Engine::current().screen().safe_area; }

}  // namespace platform
