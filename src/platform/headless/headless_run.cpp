/*
 * Plays a script to its end in fixed steps, then runs the extra seconds and writes the dump; a
 * script error returns before either of those.
 */
#include "platform/headless/headless_run.hpp"

#include <cmath>
#include <cstdio>

#include "platform/core/engine.hpp"
#include "platform/headless/dump.hpp"
#include "platform/headless/script.hpp"

namespace platform {

int run_headless(Engine& engine, const HeadlessOptions& options) {
  constexpr double kFrame = 1.0 / 60.0;
  ScriptDriver driver(options.script, write_dump);
  std::vector<InputEvent> events;
  while (driver.next_frame(engine, events)) engine.step(kFrame, events);
  if (!driver.error().empty()) {
    std::fprintf(stderr, "aquarium: script %s\n", driver.error().c_str());
    return 2;
  }
  // Rounds to the nearest whole frame: 0.51 s is 30.6 and runs 31 steps.
  long frames = std::lround(options.seconds * 60);
  for (long i = 0; i < frames; ++i) engine.step(kFrame);
  if (!options.dump_file.empty() && !write_dump(engine, options.dump_file)) return 1;
  return 0;
}

}  // namespace platform
