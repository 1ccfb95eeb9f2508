#pragma once
// Scripted input for headless and windowed runs: one command a line.
//   tap X Y | press X Y | move X Y | release | click PATH | tap-object PATH | type TEXT
//   wait S | frames N | load NAME | dump FILE | date MM/DD        (# starts a comment)
// Screen points are pixels with the origin at the bottom-left.
#include <string>
#include <string_view>
#include <vector>

#include <functional>

#include "platform/input/input_event.hpp"

namespace platform {

class Engine;
class GameObject;

struct ScriptCommand {
  enum class Kind { Tap, Press, Move, Release, Click, TapObject, Wait, Frames, Load, Dump, Type, Date };
  Kind kind = Kind::Wait;
  Vec2 point{};
  std::string argument;  // path, scene, file or date
  int frames = 0;        // for wait and frames
  int line = 0;
};

struct ParsedScript {
  std::vector<ScriptCommand> commands;
  std::string error;  // "line N: ..." when a line cannot be read
  bool ok() const { return error.empty(); }
};

// The longest wait (and --seconds) a run accepts: its frame count still fits every counter.
inline constexpr double kMaxScriptSeconds = 1'000'000;
inline constexpr int kMaxScriptFrames = static_cast<int>(kMaxScriptSeconds * 60);
// Screen points further out than this are refused as typing errors.
inline constexpr float kMaxScriptCoordinate = 1'000'000;

// Lines may end in "\n" or "\r\n".
ParsedScript parse_script(std::string_view text);

// The text with its control characters written as \r, \n, \t or \xNN, for messages.
std::string escape_control(std::string_view text);

// Turns commands into the events of each frame, one frame at a time.
class ScriptDriver {
 public:
  using DumpWriter = std::function<bool(Engine&, const std::string& file)>;
  explicit ScriptDriver(std::vector<ScriptCommand> commands, DumpWriter dump = {});
  // Fills the next frame's events; false once every command is done (events then stay empty).
  // A command that cannot run (no such object, no such scene) stops the script with error().
  bool next_frame(Engine& engine, std::vector<InputEvent>& events);
  // True once next_frame has answered false: every command has run (or the script stopped).
  bool finished() const { return done_; }
  const std::string& error() const { return error_; }

 private:
  bool fail(const ScriptCommand& c, const std::string& why);
  std::vector<ScriptCommand> commands_;
  std::size_t index_ = 0;
  std::vector<std::vector<InputEvent>> pending_;  // queued frames of events, front first
  int idle_frames_ = 0;
  Vec2 last_point_{};
  DumpWriter dump_;
  std::string error_;
  bool done_ = false;
};

// Where a tap lands on an object: the centre of what it draws, else its position, in screen pixels.
bool screen_point_of(Engine& engine, const GameObject& object, Vec2& out);

}  // namespace platform
