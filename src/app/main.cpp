// The game's entry point: the window by default.
#include <CLI/CLI.hpp>
#include <iostream>

#include "platform/engine.hpp"
#include "platform/scene_manager.hpp"
#ifdef AQ_HAVE_SDL
#include "platform/sdl/sdl_app.hpp"
#include "platform/sdl/test_card.hpp"
#endif

int main(int argc, char** argv) {
  CLI::App app{"Aquarium"};
#ifdef AQ_HAVE_SDL
  platform::sdl::WindowOptions window;
  auto* seconds = app.add_option("--seconds", window.seconds, "Game time to run, then stop")->check(CLI::PositiveNumber);
  app.add_option("--screenshot", window.screenshot_path, "Save the last frame as a PNG")->needs(seconds);
  app.add_flag("--fullscreen", window.fullscreen, "Use the whole screen");
  app.add_option("--font", window.font_path, "Font file to use instead of DejaVu Sans");
  CLI11_PARSE(app, argc, argv);

  platform::Engine engine;
  // Until the game's scenes are in, the window shows the backend's test card.
  if (platform::SceneManager::has_builder("MainScene")) engine.load_scene_now("MainScene");
  else platform::sdl::TestCard::build(engine);
  return platform::sdl::run_window(engine, window);
#else
  CLI11_PARSE(app, argc, argv);
  std::cerr << "aquarium: this build has no window (SDL2 was not found); use --headless\n";
  return 1;
#endif
}
