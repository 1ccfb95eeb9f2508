/*
 * Turns script text into a list of commands and plays that list back as the input events of each
 * frame. Parsing checks syntax and ranges up front and stops at the first bad line; missing
 * objects and scenes show up only when the driver reaches the command, since they depend on the
 * running game. The driver is asked once before each engine step, and commands that need no frame
 * of their own run on the spot within that call.
 */
#include "platform/headless/script.hpp"

#include <charconv>
#include <cmath>
#include <sstream>

#include "platform/graphics/camera.hpp"
#include "platform/core/engine.hpp"
#include "platform/graphics/renderer.hpp"
#include "platform/physics/collider_2d.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/core/scene_manager.hpp"
#include "platform/services/local_date.hpp"

namespace platform {
namespace {

std::vector<std::string_view> split_words(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    std::size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}

// The whole word must be used up, so "12px" fails. from_chars also reads "inf" and "nan", which
// the finite check turns away.
bool to_float(std::string_view s, float& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size() && std::isfinite(out);
}

bool to_coordinate(std::string_view s, float& out) {
  return to_float(s, out) && std::fabs(out) <= kMaxScriptCoordinate;
}

bool to_int(std::string_view s, int& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
}

// The rest of the line after the command word, so paths and file names may hold spaces.
std::string rest_after(std::string_view line, std::string_view word) {
  // Only blanks can stand before the command word, so find hits the command itself: "load load"
  // leaves the second "load" as the argument.
  std::size_t at = line.find(word) + word.size();
  std::string_view rest = line.substr(at);
  while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t')) rest.remove_prefix(1);
  while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\t' || rest.back() == '\r')) rest.remove_suffix(1);
  return std::string(rest);
}

}  // namespace

std::string escape_control(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char ch : text) {
    // A plain char may be signed, and bytes above 0x7f would then compare below 0x20. As unsigned
    // they pass through, so UTF-8 text stays readable.
    const auto c = static_cast<unsigned char>(ch);
    if (c >= 0x20 && c != 0x7f) {
      out += ch;
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\t') {
      out += "\\t";
    } else {
      static constexpr char kHex[] = "0123456789abcdef";
      out += "\\x";
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

// On an error the commands read before the bad line stay in the result, so check ok() before using
// them.
ParsedScript parse_script(std::string_view text) {
  ParsedScript out;
  int number = 0;
  std::size_t pos = 0;
  while (pos <= text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    pos = end + 1;
    ++number;
    // Cut before anything else is read, so a # also ends a path, a file name or typed text; none
    // of them can contain one.
    if (auto hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    auto words = split_words(line);
    if (words.empty()) {
      if (end == text.size()) break;
      continue;
    }
    ScriptCommand c;
    c.line = number;
    std::string_view cmd = words[0];
    auto bad = [&](const std::string& why) {
      out.error = "line " + std::to_string(number) + ": " + why + ": \"" + escape_control(line) + "\"";
    };
    auto need_point = [&]() {
      if (words.size() != 3 || !to_coordinate(words[1], c.point.x) || !to_coordinate(words[2], c.point.y)) {
        bad("expected two numbers X Y, each within a million pixels");
        return false;
      }
      return true;
    };
    if (cmd == "tap" || cmd == "press" || cmd == "move") {
      c.kind = cmd == "tap" ? ScriptCommand::Kind::Tap : cmd == "press" ? ScriptCommand::Kind::Press : ScriptCommand::Kind::Move;
      if (!need_point()) return out;
    } else if (cmd == "release") {
      c.kind = ScriptCommand::Kind::Release;
      // The comma runs bad first and then returns out, which by then holds the error.
      if (words.size() != 1) return bad("release takes nothing"), out;
    } else if (cmd == "type") {
      c.kind = ScriptCommand::Kind::Type;
      c.argument = rest_after(line, cmd);
      if (c.argument.empty()) return bad("expected text after type"), out;
    } else if (cmd == "click" || cmd == "tap-object" || cmd == "load" || cmd == "dump") {
      c.kind = cmd == "click"        ? ScriptCommand::Kind::Click
               : cmd == "tap-object" ? ScriptCommand::Kind::TapObject
               : cmd == "load"       ? ScriptCommand::Kind::Load
                                     : ScriptCommand::Kind::Dump;
      c.argument = rest_after(line, cmd);
      if (c.argument.empty()) return bad("expected a name after " + std::string(cmd)), out;
    } else if (cmd == "wait") {
      float s = 0;
      if (words.size() != 2 || !to_float(words[1], s) || s < 0 || s > kMaxScriptSeconds)
        return bad("expected seconds from 0 to 1000000"), out;
      c.kind = ScriptCommand::Kind::Wait;
      // Goes to the nearest frame: 0.008 s is 0.48 and becomes 0, so such a wait takes no frame at
      // all. The largest accepted wait gives 60000000, which fits an int.
      c.frames = static_cast<int>(std::lround(double(s) * 60));
    } else if (cmd == "date") {
      // Checked here so that a bad date is reported before the run begins; the text is parsed
      // again when the command runs.
      if (words.size() != 2 || !LocalDate::parse(words[1])) return bad("expected a date MM/DD"), out;
      c.kind = ScriptCommand::Kind::Date;
      c.argument = std::string(words[1]);
    } else if (cmd == "frames") {
      if (words.size() != 2 || !to_int(words[1], c.frames) || c.frames < 0 || c.frames > kMaxScriptFrames)
        return bad("expected a frame count from 0 to " + std::to_string(kMaxScriptFrames)), out;
      c.kind = ScriptCommand::Kind::Frames;
    } else {
      return bad("unknown command"), out;
    }
    out.commands.push_back(std::move(c));
    if (end == text.size()) break;
  }
  return out;
}

bool screen_point_of(Engine& engine, const GameObject& object, Vec2& out) {
  // Where a finger presses it: the middle of its rectangle, else of its collider, else of what
  // it draws, else its position.
  Camera* cam = engine.main_camera();
  Vec3 world = object.transform().position();
  // One side above zero is enough, so a line-thin rectangle counts. With both at zero the next
  // source is tried.
  auto usable = [](Rect b) { return b.width > 0 || b.height > 0; };
  if (const auto* rt = object.get_component<RectTransform>(); rt && usable(rt->world_rect())) {
    world = Vec3(rt->world_rect().center());
  } else if (const Collider2D* col = object.get_component<Collider2D>(); col && usable(col->bounds())) {
    world = Vec3(col->bounds().center());
  } else {
    // The first renderer with a size gives the point; if none has one, the object's position set
    // above stands.
    for (Renderer* r : object.get_components<Renderer>()) {
      Rect b = r->world_bounds();
      if (usable(b)) {
        world = Vec3(b.center());
        break;
      }
    }
  }
  // With no camera to map through, out receives the raw world x and y, and false tells the caller
  // they are not screen pixels.
  if (!cam) {
    out = Vec2{world.x, world.y};
    return false;
  }
  out = cam->world_to_screen_point(world);
  return true;
}

ScriptDriver::ScriptDriver(std::vector<ScriptCommand> commands, DumpWriter dump)
    : commands_(std::move(commands)), dump_(std::move(dump)) {}

// Drops the queued frames and the remaining commands, so later calls of next_frame answer false
// too. Only the index moves to the end: c refers into commands_, which must stay intact here. The
// false lets next_frame return the result directly.
bool ScriptDriver::fail(const ScriptCommand& c, const std::string& why) {
  error_ = "line " + std::to_string(c.line) + ": " + escape_control(why);
  index_ = commands_.size();
  pending_.clear();
  idle_frames_ = 0;
  done_ = true;
  return false;
}

// Takes commands until one yields a frame. Date, dump and "frames 0" yield none, so a date
// followed by a tap takes effect before the step that sees the tap's pointer down.
bool ScriptDriver::next_frame(Engine& engine, std::vector<InputEvent>& events) {
  events.clear();
  if (done_) return false;
  auto pointer = [](InputEvent::Type t, Vec2 p) {
    InputEvent e;
    e.type = t;
    e.position = p;
    return e;
  };
  while (pending_.empty() && idle_frames_ == 0) {
    if (index_ >= commands_.size()) {
      done_ = true;
      return false;
    }
    const ScriptCommand& c = commands_[index_++];
    switch (c.kind) {
      case ScriptCommand::Kind::Tap:
        last_point_ = c.point;
        // Down and up go into separate frames. In a single frame both flags would be set, yet the
        // pointer would never read as held.
        pending_.push_back({pointer(InputEvent::Type::PointerDown, c.point)});
        pending_.push_back({pointer(InputEvent::Type::PointerUp, c.point)});
        break;
      case ScriptCommand::Kind::Press:
        last_point_ = c.point;
        pending_.push_back({pointer(InputEvent::Type::PointerDown, c.point)});
        break;
      case ScriptCommand::Kind::Move:
        last_point_ = c.point;
        pending_.push_back({pointer(InputEvent::Type::PointerMove, c.point)});
        break;
      case ScriptCommand::Kind::Release:
        pending_.push_back({pointer(InputEvent::Type::PointerUp, last_point_)});
        break;
      case ScriptCommand::Kind::Click:
      case ScriptCommand::Kind::TapObject: {
        GameObject* target = engine.find(c.argument);
        if (!target) return fail(c, "no object at \"" + c.argument + "\"");
        if (!target->active_in_hierarchy()) return fail(c, "\"" + c.argument + "\" is not active");
        Vec2 p;
        // Worked out when the command is reached, and used for both frames even if the object
        // moves in between.
        screen_point_of(engine, *target, p);
        last_point_ = p;
        pending_.push_back({pointer(InputEvent::Type::PointerDown, p)});
        pending_.push_back({pointer(InputEvent::Type::PointerUp, p)});
        break;
      }
      case ScriptCommand::Kind::Wait:
      case ScriptCommand::Kind::Frames:
        idle_frames_ = c.frames;
        break;
      case ScriptCommand::Kind::Load:
        if (!SceneManager::has_builder(c.argument)) return fail(c, "no scene \"" + c.argument + "\"");
        engine.request_scene(SceneManager::normalize(c.argument));
        // The idle frame ends the loop, so the engine makes a step between this request and the
        // next command's lookups.
        idle_frames_ = 1;
        break;
      case ScriptCommand::Kind::Type: {
        // Typed text goes to the focused input field, as from a keyboard.
        InputEvent e;
        e.type = InputEvent::Type::Text;
        e.text = c.argument;
        pending_.push_back({e});
        break;
      }
      case ScriptCommand::Kind::Date:
        // The local date the game sees from now on, as if the device's clock were set.
        LocalDate::set(LocalDate::parse(c.argument));
        break;
      case ScriptCommand::Kind::Dump:
        // Runs between steps, so the dump shows the game after the previous frame. Without a
        // writer the command is passed over and the script goes on.
        if (dump_ && !dump_(engine, c.argument)) return fail(c, "cannot write \"" + c.argument + "\"");
        break;
    }
  }
  // Queued frames and idle frames are never both present: a command is read only when both are
  // used up, and it fills at most one.
  if (!pending_.empty()) {
    events = std::move(pending_.front());
    pending_.erase(pending_.begin());
  } else {
    --idle_frames_;
  }
  return true;
}

}  // namespace platform
