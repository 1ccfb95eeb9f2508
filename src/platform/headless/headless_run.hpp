#pragma once
// A run of the real game with no window: fixed 1/60 s frames, scripted input, an optional dump.
#include <string>
#include <vector>

#include "platform/headless/script.hpp"

namespace platform {

class Engine;

struct HeadlessOptions {
  std::vector<ScriptCommand> script;
  double seconds = 0;       // frames to run after the script
  std::string dump_file;    // written at the end; empty for none
};

// 0 when the run finished, 2 when the script named no object or scene, 1 when the dump failed.
int run_headless(Engine& engine, const HeadlessOptions& options);

}  // namespace platform
