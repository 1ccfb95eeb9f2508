#pragma once
// A run of the real game with no window: fixed 1/60 s frames, scripted input, an optional dump.
#include <string>

namespace platform {

class Engine;

struct HeadlessOptions {
  std::string script_text;  // already read from its file; empty for none
  double seconds = 0;       // frames to run after the script
  std::string dump_file;    // written at the end; empty for none
};

// 0 when the run finished, 2 when the script could not be read or named no object.
int run_headless(Engine& engine, const HeadlessOptions& options);

}  // namespace platform
