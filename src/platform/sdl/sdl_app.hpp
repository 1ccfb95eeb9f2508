#pragma once
// The desktop game's window: SDL2 video, input, text and the frame loop around an engine the app
// has already made and loaded.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/engine.hpp"
#include "platform/input/input_event.hpp"

namespace platform::sdl {

struct WindowOptions {
  int width = 1280, height = 720;
  bool fullscreen = false;
  std::string screenshot_path;  // with seconds > 0: the last frame is saved here as a PNG
  double seconds = 0;           // game time to run, in steps of 1/60 s; 0 = until closed
  // Optional: steps count toward seconds only once this says so (the script has run), as in a
  // headless run.
  std::function<bool()> counting_started;
  std::string font_path;        // empty: DejaVu Sans at its Debian path
  // The app's script driver adds injected events here before each step; may be empty.
  std::function<void(Engine&, std::vector<InputEvent>&)> per_frame_input;
  // Optional: true stops the run.
  std::function<bool(Engine&)> finished;
};

// Runs the window and returns the exit code: 0 when closed or done, 1 when no display can be
// opened (the message names --headless), the font is missing or the screenshot cannot be saved.
int run_window(Engine& engine, const WindowOptions& options);

// Without a display SDL falls back to drivers that draw nowhere; those count as a display only
// when asked for by name (SDL_VIDEODRIVER), as the tests do.
bool has_display(const char* current_driver, const char* requested_driver);

}  // namespace platform::sdl
