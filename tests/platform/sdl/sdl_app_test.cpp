/*
 * Runs the windowed main loop and the audio output on SDL drivers picked through environment
 * variables, so neither a display nor sound hardware is needed. The tests that run a window build
 * an Engine and WindowOptions, may inject input or end the run through callbacks, and then check
 * the exit code along with results such as the frame count or the log. The audio tests open the
 * device themselves and feed it the engine's AudioSystem. Environment and log sink are
 * process-wide, so scoped objects set them before the call under test and undo the change
 * afterwards.
 */
#include "platform/sdl/sdl_app.hpp"

#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "platform/audio/audio_source.hpp"
#include "platform/audio/audio_synth.hpp"
#include "platform/audio/audio_system.hpp"
#include "platform/core/log.hpp"
#include "platform/sdl/sdl_audio.hpp"
#include "platform/sdl/test_card.hpp"

namespace platform::sdl {
namespace {

// Sets an environment variable for one test and puts the old value back.
class EnvVar {
 public:
  // Keeps the pointer, not a copy, so name must outlive the object, as string literals do. old_
  // stays empty when the variable was not set, and the destructor then removes it again.
  EnvVar(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    setenv(name, value, 1);
  }
  ~EnvVar() {
    if (old_.empty()) unsetenv(name_);
    else setenv(name_, old_.c_str(), 1);
  }
  // A copy would put the old value back a second time.
  EnvVar(const EnvVar&) = delete;
  EnvVar& operator=(const EnvVar&) = delete;

 private:
  const char* name_;
  std::string old_;
};

class LogCapture {
 public:
  // The sink holds this, so the object must stay in place while installed. The destructor removes
  // the sink before text is destroyed, so no later log line can reach a dead string.
  LogCapture() {
    Log::set_sink([this](std::string_view, std::string_view line) { text += std::string(line) + "\n"; });
  }
  ~LogCapture() { Log::set_sink({}); }
  std::string text;
};

// A looping tune and a one-shot over it, as the game's scenes start them.
AudioSource& play_some_sound(Engine& engine) {
  // Half a second long but looped, so it is still playing however long a test runs, while the blip
  // lasts only 0.05 s.
  auto tune = AudioSynth::clip("tune", AudioSynth::tone(AudioSynth::Wave::Triangle, 220, 0.5), true);
  auto& source = engine.create_object("Speaker").add_component<AudioSource>();
  source.set_clip(tune);
  source.loop = true;
  source.play();
  source.play_one_shot(AudioSynth::clip("blip", AudioSynth::tone(AudioSynth::Wave::Square, 880, 0.05)), 0.5f);
  return source;
}

// SDL's dummy video driver has windows and a software renderer but needs no display.
TEST(RunWindow, ScreenshotRunStepsExactlyTheGivenTimeWithInjectedInput) {
  EnvVar video("SDL_VIDEODRIVER", "dummy");
  EnvVar audio("SDL_AUDIODRIVER", "dummy");
  // The process id keeps parallel runs apart. Deleting any leftover file first means the image
  // loaded below was written by this run.
  auto path = std::filesystem::temp_directory_path() / ("aq_window_" + std::to_string(::getpid()) + ".png");
  std::filesystem::remove(path);

  Engine engine;
  TestCard::build(engine);
  WindowOptions options;
  options.width = 640;
  options.height = 360;
  // At 60 steps per second this must give exactly 30 frames, however fast the machine is.
  options.seconds = 0.5;
  options.screenshot_path = path.string();
  int calls = 0;
  bool pressed = false;
  // Called once per frame; the press goes in with the tenth call, at the position the finished
  // callback looks for.
  options.per_frame_input = [&](Engine&, std::vector<InputEvent>& events) {
    if (++calls == 10) events.push_back({InputEvent::Type::PointerDown, 0, {100, 50}, {}});
  };
  options.finished = [&](Engine& e) {
    // Latched with |=, so a press seen in one frame is not lost in later ones. Returning false
    // leaves it to options.seconds to end the run.
    pressed |= e.input().pointer_down() && e.input().pointer_position() == Vec2(100, 50);
    return false;
  };
  ASSERT_EQ(run_window(engine, options), 0);
  EXPECT_EQ(calls, 30);
  EXPECT_EQ(engine.time().frame, 30u);
  EXPECT_TRUE(pressed);
  EXPECT_EQ(engine.screen().width, 640);
  EXPECT_EQ(engine.screen().height, 360);

  SDL_Surface* shot = IMG_Load(path.string().c_str());
  ASSERT_NE(shot, nullptr) << IMG_GetError();
  // Brings whatever format the image loaded as to four bytes per pixel, which the 32-bit reads
  // below depend on.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_RGBA32, 0);
  ASSERT_NE(rgba, nullptr);
  EXPECT_EQ(rgba->w, 640);
  EXPECT_EQ(rgba->h, 360);
  std::set<std::uint32_t> colours;
  // Every third pixel both ways gives 214 x 120 samples. More than 50 colours among them rules out
  // a blank picture.
  for (int y = 0; y < rgba->h; y += 3)
    for (int x = 0; x < rgba->w; x += 3)
      colours.insert(*reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(rgba->pixels) +
                                                             y * rgba->pitch + x * 4));
  EXPECT_GT(colours.size(), 50u);
  SDL_FreeSurface(rgba);
  SDL_FreeSurface(shot);
  std::filesystem::remove(path);
}

TEST(RunWindow, FinishedStopsTheRun) {
  EnvVar video("SDL_VIDEODRIVER", "dummy");
  EnvVar audio("SDL_AUDIODRIVER", "dummy");
  Engine engine;
  WindowOptions options;
  options.seconds = 10;
  // The 10 second limit alone would allow 600 frames. Ending at exactly 3 shows that the callback
  // is asked after each step and stops the run at once.
  options.finished = [](Engine& e) { return e.time().frame >= 3; };
  EXPECT_EQ(run_window(engine, options), 0);
  EXPECT_EQ(engine.time().frame, 3u);
}

TEST(RunWindow, AResizedWindowResizesTheScreenAndSafeArea) {
  EnvVar video("SDL_VIDEODRIVER", "dummy");
  EnvVar audio("SDL_AUDIODRIVER", "dummy");
  Engine engine;
  WindowOptions options;
  options.seconds = 0.2;
  int frame = 0;
  options.per_frame_input = [&](Engine&, std::vector<InputEvent>&) {
    // Resizes once, in the third of 12 frames, which leaves the others for the new size to reach
    // the screen.
    if (++frame != 3) return;
    // The callback is not given the window, so low ids are tried in turn; SDL returns null for an
    // id not in use.
    for (Uint32 id = 1; id < 64; ++id)
      if (SDL_Window* w = SDL_GetWindowFromID(id)) SDL_SetWindowSize(w, 800, 600);
  };
  EXPECT_EQ(run_window(engine, options), 0);
  EXPECT_EQ(engine.screen().width, 800);
  EXPECT_EQ(engine.screen().height, 600);
  EXPECT_EQ(engine.screen().safe_area, (Rect{0, 0, 800, 600}));
}

TEST(RunWindow, NoDisplayExitsWithOneAndPointsToHeadless) {
  EnvVar video("SDL_VIDEODRIVER", "no-such-driver");
  LogCapture log;
  Engine engine;
  EXPECT_EQ(run_window(engine, {}), 1);
  EXPECT_NE(log.text.find("--headless"), std::string::npos) << log.text;
  // The run gave up before the first step.
  EXPECT_EQ(engine.time().frame, 0u);
}

TEST(RunWindow, DriversThatDrawNowhereAreNoDisplayUnlessAskedFor) {
  // The rows fix the rule: dummy and offscreen count as a display only when the request names that
  // same driver, in upper or lower case. Asking for x11 but ending up on offscreen is no display,
  // and neither is having no current driver. The x11 and wayland rows count whether or not they
  // match the request.
  struct Case {
    const char* current;
    const char* requested;
    bool display;
  } cases[] = {
      {"x11", nullptr, true},       {"wayland", "x11", true},      {"offscreen", nullptr, false},
      {"dummy", nullptr, false},    {"offscreen", "x11", false},   {"dummy", "dummy", true},
      {"offscreen", "OFFSCREEN", true}, {nullptr, nullptr, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(has_display(c.current, c.requested), c.display)
        << (c.current ? c.current : "-") << " " << (c.requested ? c.requested : "-");
}

TEST(RunWindow, MissingFontIsAClearError) {
  EnvVar video("SDL_VIDEODRIVER", "dummy");
  LogCapture log;
  Engine engine;
  WindowOptions options;
  options.font_path = "no/such/font.ttf";
  // Bounds the run should the font be accepted after all.
  options.seconds = 1;
  EXPECT_EQ(run_window(engine, options), 1);
  EXPECT_NE(log.text.find("no/such/font.ttf"), std::string::npos) << log.text;
}

TEST(RunWindow, AGameWithSoundRunsSilentWithoutAnAudioDevice) {
  EnvVar video("SDL_VIDEODRIVER", "dummy");
  EnvVar audio("SDL_AUDIODRIVER", "no-such-driver");
  LogCapture log;
  Engine engine;
  AudioSource& source = play_some_sound(engine);
  WindowOptions options;
  options.seconds = 0.2;
  EXPECT_EQ(run_window(engine, options), 0);
  EXPECT_EQ(engine.time().frame, 12u);
  // The sound model goes on without a device: after 12 frames the looping tune still counts as
  // playing.
  EXPECT_TRUE(source.is_playing());
  std::size_t first = log.text.find("no audio device: running silent");
  ASSERT_NE(first, std::string::npos) << log.text;
  // Searching from one character past the first hit finds only a repeat, so the message must
  // appear exactly once.
  EXPECT_EQ(log.text.find("no audio device", first + 1), std::string::npos) << log.text;
}

// The dummy driver may or may not give a device; either way the mixer is fed, paused and closed
// while SDL's audio thread runs, under the sanitizers.
TEST(SdlAudio, DummyDeviceTakesTheModelsVoices) {
  EnvVar audio("SDL_AUDIODRIVER", "dummy");
  LogCapture log;
  Engine engine;
  play_some_sound(engine);
  // Declared after the engine, so it is destroyed first.
  SdlAudio a;
  bool opened = a.open();
  EXPECT_EQ(a.is_open(), opened);
  if (opened) {
    EXPECT_EQ(a.rate(), AudioClip::sample_rate);
    EXPECT_GE(a.channels(), 1);
  } else {
    EXPECT_NE(log.text.find("running silent"), std::string::npos) << log.text;
  }
  const AudioSystem& sound = *engine.system<AudioSystem>();
  for (int frame = 0; frame < 6; ++frame) {
    engine.step(1.0 / 60);
    // Paused after the step but before the feed, so frames 0 to 2 are fed playing and frames 3 to
    // 5 paused.
    if (frame == 3) engine.system<AudioSystem>()->set_listener_paused(true);
    a.feed(sound);
    // Gives the audio thread time to run between feeds.
    SDL_Delay(5);
  }
  a.close();
  EXPECT_FALSE(a.is_open());
  a.feed(sound);  // closed: nothing to feed, nothing breaks
}

TEST(SdlAudio, NoDeviceRunsSilentAndSaysSoOnce) {
  EnvVar audio("SDL_AUDIODRIVER", "no-such-driver");
  LogCapture log;
  SdlAudio a;
  EXPECT_FALSE(a.open());
  // A second attempt must fail the same way without logging again, and the feed below must cope
  // with a device that never opened.
  EXPECT_FALSE(a.open());
  EXPECT_FALSE(a.is_open());
  Engine engine;
  play_some_sound(engine);
  engine.step(1.0 / 60);
  a.feed(*engine.system<AudioSystem>());
  std::size_t first = log.text.find("no audio device: running silent");
  ASSERT_NE(first, std::string::npos) << log.text;
  EXPECT_EQ(log.text.find("no audio device", first + 1), std::string::npos);
}

}  // namespace
}  // namespace platform::sdl
