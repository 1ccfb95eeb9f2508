/*
 * Opens the game window and drives the engine through it until the run ends. Each pass of the loop
 * drains SDL's events, steps the engine at a fixed rate, feeds the resulting voices to the audio
 * device and redraws after a step or a size change. A run of a given length takes one step per
 * pass, while an open-ended run takes as many as the elapsed time asks for. Clearing running ends
 * both kinds, and closed marks a run ended by SDL_QUIT, which then gets no final frame.
 */
#include "platform/sdl/sdl_app.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include <SDL.h>
#include <SDL_image.h>

#include "platform/audio/audio_system.hpp"
#include "platform/core/log.hpp"
#include "platform/graphics/renderer.hpp"
#include "platform/sdl/event_translator.hpp"
#include "platform/sdl/font_library.hpp"
#include "platform/sdl/scene_drawer.hpp"
#include "platform/sdl/sdl_audio.hpp"
#include "platform/sdl/sdl_handles.hpp"

namespace platform::sdl {
namespace {

constexpr double kStep = 1.0 / 60;
constexpr int kMaxStepsPerFrame = 5;  // after a stall the game slows down instead of racing
constexpr double kRasterBudgetMs = 6;  // of a 16.7 ms frame, for pictures not made yet

// SDL_Init and SDL_Quit as a pair, so every return path shuts SDL down.
struct SdlSession {
  bool ok;
  SdlSession() : ok(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0) {}
  ~SdlSession() { SDL_Quit(); }
  SdlSession(const SdlSession&) = delete;
  SdlSession& operator=(const SdlSession&) = delete;
};

// Returns the exit code so callers can return it directly. SDL_GetError() is read here, so make no
// other SDL call between the failure and this one.
int no_display(const char* what) {
  Log::error(std::string("aquarium: cannot open a window (") + what + ": " + SDL_GetError() +
             "). Without a display, run the game with --headless.");
  return 1;
}

// Call after drawing and before SDL_RenderPresent, which leaves the back buffer's contents
// undefined. The null rectangle reads the whole target, so w and h must be its size in pixels, not
// window units.
bool save_png(SDL_Renderer* renderer, int w, int h, const std::string& path) {
  SurfacePtr shot(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
  if (!shot || SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) != 0) {
    Log::error(std::string("aquarium: cannot read the frame for the screenshot: ") + SDL_GetError());
    return false;
  }
  // The picture is opaque whatever the renderer left in the alpha channel.
  auto* bytes = static_cast<Uint8*>(shot->pixels);
  // RGBA32 puts alpha in the fourth byte on any machine: pixel x = 2 has it at byte 2 * 4 + 3 = 11
  // of its row. Rows are found by pitch because they may be padded.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) bytes[y * shot->pitch + x * 4 + 3] = 255;
  if (IMG_SavePNG(shot.get(), path.c_str()) != 0) {
    Log::error("aquarium: cannot save the screenshot \"" + path + "\": " + IMG_GetError());
    return false;
  }
  return true;
}

void sync_sizes(SDL_Window* window, SDL_Renderer* renderer, EventTranslator& input, Engine& engine) {
  int ww = 0, wh = 0, pw = 0, ph = 0;
  SDL_GetWindowSize(window, &ww, &wh);
  // On a high-DPI screen a 1280x720 window can have 2560x1440 pixels, so both sizes are kept. If
  // the renderer gives no usable size, one unit counts as one pixel.
  if (SDL_GetRendererOutputSize(renderer, &pw, &ph) != 0 || pw <= 0 || ph <= 0) {
    pw = ww;
    ph = wh;
  }
  input.set_sizes(ww, wh, pw, ph);
  // A size change made while the window was being made never reached the renderer.
  SDL_RenderSetViewport(renderer, nullptr);
  // Exposed events also come through here with the size unchanged, so the engine is resized only
  // on a real difference.
  if (engine.screen().width != pw || engine.screen().height != ph) engine.screen().resize(pw, ph);
}

}  // namespace

// "x11" passes whatever was requested. "dummy" passes only if the request also says "dummy" in any
// letter case; with no request it fails.
bool has_display(const char* current_driver, const char* requested_driver) {
  if (!current_driver) return false;
  std::string current = current_driver;
  if (current != "offscreen" && current != "dummy") return true;
  return requested_driver && SDL_strcasecmp(requested_driver, current_driver) == 0;
}

int run_window(Engine& engine, const WindowOptions& options) {
  FontLibrary::Lookup font_files = FontLibrary::locate(options.font_path);
  if (!font_files.ok()) {
    Log::error("aquarium: " + font_files.error);
    return 1;
  }
  // Lines break by the widths of the face the window draws with.
  FontMetrics::use(font_files);
  // SDL reads this when a texture is created, so it has to be set before any picture is made; "1"
  // asks for linear filtering.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  // Declared before the window and renderer, so they are destroyed before SDL_Quit runs on every
  // return path.
  SdlSession session;
  if (!session.ok) return no_display("SDL video");
  if (!has_display(SDL_GetCurrentVideoDriver(), SDL_getenv("SDL_VIDEODRIVER"))) {
    Log::error("aquarium: no display to open a window on. Without a display, run the game with --headless.");
    return 1;
  }

  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  int width = std::max(1, options.width), height = std::max(1, options.height);
  // Made at the screen's size, some GL drivers would keep the first size's buffers.
  SDL_DisplayMode desktop;
  if (options.fullscreen && SDL_GetDesktopDisplayMode(0, &desktop) == 0) {
    width = desktop.w;
    height = desktop.h;
  }
  WindowPtr window(SDL_CreateWindow("Aquarium", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags));
  if (!window) return no_display("window");
  RendererPtr renderer(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
  if (!renderer) renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE));
  if (!renderer) return no_display("renderer");
  SDL_SetWindowMinimumSize(window.get(), 320, 180);

  SdlAudio audio;
  // The result is ignored on purpose: without a device feed() does nothing and the game goes on.
  audio.open();
  FontLibrary fonts(font_files);
  SceneDrawer drawer(renderer.get(), fonts);
  // A new scene's pictures are made over its first frames instead of in one long first frame; a
  // screenshot wants every picture exact.
  if (options.screenshot_path.empty()) drawer.set_raster_budget_ms(kRasterBudgetMs);
  EventTranslator input;
  // The first frame needs valid sizes even if no size event ever arrives.
  sync_sizes(window.get(), renderer.get(), input, engine);
  SDL_StartTextInput();

  // A run of a given length steps once per drawn frame, so it ends on the same frame anywhere.
  const bool counted = options.seconds > 0;
  // 2.5 seconds gives 150 steps; 0.001 would round to 0, so at least one step is taken.
  const long long total_steps = counted ? std::max(1LL, std::llround(options.seconds / kStep)) : 0;
  long long steps = 0;
  double accumulator = 0;
  Uint64 last = SDL_GetPerformanceCounter();
  const double freq = double(SDL_GetPerformanceFrequency());
  std::vector<InputEvent> events;
  bool running = true, closed = false, dirty = true, sound_due = false;
  double draw_total = 0, draw_worst = 0;
  long long drawn = 0;

  // Events are cleared after each step, so a second step in the same pass does not see them again.
  // Events from a pass without a step wait for the next one. The step count moves only once
  // counting_started agrees, but finished can end the run before that.
  auto step_once = [&] {
    if (options.per_frame_input) options.per_frame_input(engine, events);
    engine.step(kStep, events);
    events.clear();
    if (!options.counting_started || options.counting_started()) ++steps;
    dirty = true;
    sound_due = true;
    if (options.finished && options.finished(engine)) running = false;
    if (counted && steps >= total_steps) running = false;
  };

  while (running) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      if (e.type == SDL_QUIT) {
        running = false;
        closed = true;
      } else if (e.type == SDL_WINDOWEVENT && (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                                               e.window.event == SDL_WINDOWEVENT_EXPOSED)) {
        sync_sizes(window.get(), renderer.get(), input, engine);
        dirty = true;
      } else {
        input.translate(e, events);
      }
    }
    if (!running) break;

    Uint64 now = SDL_GetPerformanceCounter();
    double elapsed = double(now - last) / freq;
    last = now;
    if (counted) {
      step_once();
    } else {
      // The cap is 5/60 s, about 83 ms: after a two-second stall at most five steps run and the
      // rest of the time is dropped.
      accumulator = std::min(accumulator + elapsed, kMaxStepsPerFrame * kStep);
      while (running && accumulator >= kStep) {
        accumulator -= kStep;
        step_once();
      }
    }
    // The mixer hears what the model says after the frame's last step.
    if (sound_due) {
      if (const AudioSystem* sound = engine.system<AudioSystem>()) audio.feed(*sound);
      sound_due = false;
    }
    // Nothing was presented, so vsync cannot pace this pass; the short sleep keeps the loop from
    // spinning.
    if (!dirty) {
      SDL_Delay(1);
      continue;
    }

    Uint64 t0 = SDL_GetPerformanceCounter();
    drawer.draw(engine, collect_draw_list(engine));
    // Measured before SDL_RenderPresent, so waiting for vsync does not count as drawing time.
    double ms = double(SDL_GetPerformanceCounter() - t0) / freq * 1000;
    draw_total += ms;
    draw_worst = std::max(draw_worst, ms);
    ++drawn;
    dirty = false;
    // The step that cleared running also set dirty, so the last frame has been drawn by now but
    // not yet presented.
    if (!running && !closed && !options.screenshot_path.empty()) {
      const ScreenState& s = engine.screen();
      if (!save_png(renderer.get(), s.width, s.height, options.screenshot_path)) return 1;
    }
    SDL_RenderPresent(renderer.get());
  }
  SDL_StopTextInput();
  audio.close();

  // A window closed before its first frame has no mean to divide for.
  if (drawn > 0) {
    char line[160];
    std::snprintf(line, sizeof line, "window: %lld frames drawn, %.2f ms mean, %.2f ms worst to draw a frame", drawn,
                  draw_total / double(drawn), draw_worst);
    Log::info(line);
  }
  if (closed && !options.screenshot_path.empty()) {
    Log::error("aquarium: the window was closed before the screenshot was taken");
    return 1;
  }
  return 0;
}

}  // namespace platform::sdl
