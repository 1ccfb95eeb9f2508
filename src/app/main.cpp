// The game: a window by default, or --headless for scripted runs without one.
#include <CLI/CLI.hpp>

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <random>
#include <fstream>
#include <sstream>

#include "app/storage_notice.hpp"
#include "content/scene_catalogue.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/engine_system.hpp"
#include "platform/ui/font_metrics.hpp"
#include "platform/headless/dump.hpp"
#include "platform/headless/headless_run.hpp"
#include "platform/headless/script.hpp"
#include "platform/core/log.hpp"
#include "platform/core/random.hpp"
#include "platform/core/scene_manager.hpp"
#include "platform/services/services.hpp"
#include "platform/storage/settings.hpp"
#include "platform/storage/sqlite_pref_store.hpp"
#if defined(AQ_HAVE_SDL)
#include "platform/sdl/sdl_app.hpp"
#endif

namespace {

bool parse_screen(const std::string& text, int& w, int& h) {
  char x = 0;
  std::istringstream in(text);
  return (in >> w >> x >> h) && x == 'x' && w > 0 && h > 0 && w <= 16384 && h <= 16384 && in.peek() == EOF;
}

// A script is a regular file that reads whole; a folder or an unreadable file is refused.
bool read_file(const std::string& path, std::string& out) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return false;
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream s;
  s << in.rdbuf();
  if (in.bad() || s.fail()) return false;
  out = s.str();
  return true;
}

// A run long enough for any scripted test, short enough that its frame count fits every counter.
constexpr double kMaxSeconds = platform::kMaxScriptSeconds;

bool parse_seconds(const std::string& text, double& out) {
  double v = 0;
  const char* end = text.data() + text.size();
  auto [p, ec] = std::from_chars(text.data(), end, v);
  if (ec != std::errc() || p != end || !std::isfinite(v) || v < 0 || v > kMaxSeconds) return false;
  out = v;
  return true;
}

bool parse_seed(const std::string& text, std::uint64_t& out) {
  // Decimal digits only: from_chars would take neither a sign nor spaces, so "-1" cannot wrap.
  if (text.empty() || text.size() > 20) return false;
  const char* end = text.data() + text.size();
  auto [p, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && p == end;
}

// The window's sessions differ from one launch to the next; a seed given on the command line,
// and every headless run, repeat exactly.
std::uint64_t entropy_seed() {
  std::random_device device;
  std::uint64_t seed = (std::uint64_t(device()) << 32) ^ device();
  seed ^= static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  return seed;
}

// What the store's writer has to say reaches the log on the main loop, once a frame.
class StorePoll final : public platform::EngineSystem {
 public:
  explicit StorePoll(std::shared_ptr<platform::SqlitePrefStore> store) : store_(std::move(store)) {}
  void late_frame() override { store_->poll(); }

 private:
  std::shared_ptr<platform::SqlitePrefStore> store_;
};

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Aquarium: keep fish, feed them, fight off aliens."};
  bool headless = false, fullscreen = false;
  std::string scene = "MainScene", script_file, dump_file, screen = "1280x720", data_dir, screenshot, settings_file;
  std::string seconds_text, seed_text;
  app.add_flag("--headless", headless, "Run without a window");
  app.add_option("--scene", scene, "Scene to start in");
  app.add_option("--script", script_file, "Input script to play");
  app.add_option("--seconds", seconds_text, "Seconds of frames to run (after the script)");
  app.add_option("--seed", seed_text, "Seed of the random source (default: 1 headless, fresh in the window)");
  app.add_option("--screen", screen, "Screen size in pixels, WxH");
  app.add_option("--data-dir", data_dir, "Folder of the saved game");
  app.add_option("--dump", dump_file, "Write a JSON dump of the game at the end");
  app.add_option("--screenshot", screenshot, "Save a PNG of the last frame (window)");
  app.add_flag("--fullscreen", fullscreen, "Fill the whole screen");
  std::string font_file;
  app.add_option("--font", font_file, "Font file to use instead of DejaVu Sans");
  app.add_option("--settings", settings_file, "Settings file (default: settings.json in the data folder)");
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    int code = app.exit(e);
    return code == 0 ? 0 : 2;
  }

  double seconds = 0;
  if (!seconds_text.empty() && !parse_seconds(seconds_text, seconds)) {
    std::fprintf(stderr, "aquarium: --seconds wants a number of seconds from 0 to %.0f, not \"%s\"\n", kMaxSeconds,
                 platform::escape_control(seconds_text).c_str());
    return 2;
  }
  std::uint64_t seed = 1;
  if (!seed_text.empty()) {
    if (!parse_seed(seed_text, seed)) {
      std::fprintf(stderr, "aquarium: --seed wants a whole number from 0 to 18446744073709551615, not \"%s\"\n",
                   platform::escape_control(seed_text).c_str());
      return 2;
    }
  } else if (!headless) {
    seed = entropy_seed();
  }
  int width = 0, height = 0;
  if (!parse_screen(screen, width, height)) {
    std::fprintf(stderr, "aquarium: --screen wants WxH in pixels, such as 1280x720, not \"%s\"\n",
                 platform::escape_control(screen).c_str());
    return 2;
  }
  std::string script_text;
  if (!script_file.empty() && !read_file(script_file, script_text)) {
    std::fprintf(stderr, "aquarium: cannot read the script \"%s\" (not a readable file)\n",
                 platform::escape_control(script_file).c_str());
    return 2;
  }

  content::register_scenes();
  if (!platform::SceneManager::has_builder(scene)) {
    std::fprintf(stderr, "aquarium: no scene named \"%s\"\n", platform::escape_control(scene).c_str());
    return 2;
  }
#if !defined(AQ_HAVE_SDL)
  if (!headless) {
    std::fprintf(stderr, "aquarium: this build has no window (SDL2 was not found); run with --headless\n");
    return 1;
  }
#endif
  platform::ParsedScript script = platform::parse_script(script_text);
  if (!script.ok()) {
    std::fprintf(stderr, "aquarium: script %s\n", script.error.c_str());
    return 2;
  }

  platform::Random::seed(seed);
  platform::Engine engine;
  engine.screen().resize(width, height);
  if (data_dir.empty()) {
    data_dir = platform::default_data_dir();
  } else {
    std::error_code ec;
    std::filesystem::create_directories(data_dir, ec);
  }
  // The file is written on the store's own thread, so a save never holds up a frame.
  platform::SqlitePrefStore::Options store_options;
  store_options.background_writes = true;
  auto prefs = std::make_shared<platform::SqlitePrefStore>(data_dir + "/prefs.sqlite", store_options);
  engine.set_prefs(prefs);
  engine.add_system<StorePoll>(prefs);
  if (settings_file.empty()) settings_file = data_dir + "/" + std::string(platform::Settings::file_name);
  platform::Settings settings = platform::Settings::load_or_create(settings_file);
  // The window gets the offline stand-ins of the ad and purchase services and the real probe;
  // headless runs keep the scripted doubles (ads fill, purchases succeed, the probe connects), so
  // that a scripted run repeats exactly.
  if (headless)
    platform::Services::of(engine).set_settings(std::move(settings));
  else
    platform::Services::of(engine).use_desktop(std::move(settings));
  // Headless runs break lines by the same face the window draws with.
  platform::FontMetrics::use(platform::FontFiles::locate(font_file));
  engine.load_scene_now(scene);
  // The log alone would leave a player believing the game is being saved.
  if (!prefs->persistent()) StorageNotice::Show(engine);

#if defined(AQ_HAVE_SDL)
  if (!headless) {
    platform::sdl::WindowOptions window;
    window.width = width;
    window.height = height;
    window.fullscreen = fullscreen;
    window.screenshot_path = screenshot;
    window.seconds = seconds;
    window.font_path = font_file;
    auto driver = std::make_shared<platform::ScriptDriver>(std::move(script.commands), platform::write_dump);
    window.counting_started = [driver] { return driver->finished(); };
    window.per_frame_input = [driver](platform::Engine& e, std::vector<platform::InputEvent>& events) {
      std::vector<platform::InputEvent> scripted;
      if (driver->next_frame(e, scripted)) events.insert(events.end(), scripted.begin(), scripted.end());
    };
    int code = platform::sdl::run_window(engine, window);
    if (!driver->error().empty()) {
      std::fprintf(stderr, "aquarium: script %s\n", driver->error().c_str());
      return 2;
    }
    if (code == 0 && !dump_file.empty() && !platform::write_dump(engine, dump_file)) return 1;
    return code;
  }
#endif
  platform::HeadlessOptions options;
  options.script = std::move(script.commands);
  options.seconds = seconds;
  options.dump_file = dump_file;
  return platform::run_headless(engine, options);
}
