/*
 * Writes the engine's state as JSON text: clock, screen, every object under the live roots, and
 * the stored preferences. dump_json builds the document, add_object fills the object list by
 * walking each hierarchy, and write_dump puts the text in a file. The ordered JSON type keeps keys
 * in insertion order, so the order of the assignments is the order in the output.
 */
#include "platform/headless/dump.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>

#include "platform/graphics/camera.hpp"
#include "platform/core/dump_fields.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/storage/pref_store.hpp"
#include "platform/ui/rect_transform.hpp"

namespace platform {
namespace {
using Json = nlohmann::ordered_json;

Json vec3(Vec3 v) { return Json{{"x", v.x}, {"y", v.y}, {"z", v.z}}; }

// Appends this object, then its descendants depth first, to one flat list; the path tells where
// each belongs. Inactive objects are listed too, marked by their flags. Without a camera the
// screen point and rectangle are left out.
void add_object(Json& list, const GameObject& go, const Camera* cam) {
  Json o;
  o["path"] = go.path();
  o["name"] = go.name();
  o["tag"] = go.tag();
  o["active"] = go.active_in_hierarchy();
  o["active_self"] = go.active_self();
  Vec3 p = go.transform().position();
  o["position"] = vec3(p);
  if (cam) {
    Vec2 s = cam->world_to_screen_point(p);
    o["screen"] = Json{{"x", s.x}, {"y", s.y}};
    // A UI object's rectangle on screen, in pixels from the bottom-left.
    if (const auto* rt = go.get_component<RectTransform>()) {
      Vec2 lo{}, hi{};
      // The first corner sets both extremes; starting from the zero vectors would stretch the box
      // to the screen's origin. For a rotated rectangle the result is the upright box round it.
      bool first = true;
      for (Vec2 c : rt->world_corners()) {
        Vec2 sc = cam->world_to_screen_point({c.x, c.y, 0});
        lo = first ? sc : Vec2{std::min(lo.x, sc.x), std::min(lo.y, sc.y)};
        hi = first ? sc : Vec2{std::max(hi.x, sc.x), std::max(hi.y, sc.y)};
        first = false;
      }
      o["rect"] = Json{{"x", lo.x}, {"y", lo.y}, {"width", hi.x - lo.x}, {"height", hi.y - lo.y}};
    }
  }
  Json comps = Json::array();
  // One collector is passed to all components, so their fields end up together in a single object.
  DumpFields fields;
  for (auto& c : go.components()) {
    comps.push_back(c->type_name());
    c->describe(fields);
  }
  o["components"] = std::move(comps);
  if (!fields.empty()) {
    Json f = Json::object();
    // Visiting the variant stores each value under its own JSON type instead of turning it into
    // text.
    for (auto& [k, v] : fields.items()) std::visit([&](auto&& val) { f[k] = val; }, v);
    o["fields"] = std::move(f);
  }
  // The entry is moved into the list before the recursion, which puts parents ahead of their
  // children.
  list.push_back(std::move(o));
  for (const Transform* c : go.transform().children()) add_object(list, c->game_object(), cam);
}
}  // namespace

std::string dump_json(Engine& engine) {
  Json d;
  d["scene"] = engine.scene_name();
  d["frame"] = engine.time().frame;
  d["time"] = engine.time().time;
  d["real_time"] = engine.time().real_time;
  d["time_scale"] = engine.time().time_scale;
  d["screen"] = Json{{"width", engine.screen().width}, {"height", engine.screen().height}};
  // May be null, in which case add_object skips the screen data.
  const Camera* cam = engine.main_camera();
  Json objects = Json::array();
  // Skipping a root that is being destroyed leaves out its whole subtree.
  for (const GameObject* root : engine.roots())
    if (!root->destroying()) add_object(objects, *root, cam);
  d["objects"] = std::move(objects);
  // Stays an empty object when the engine has no preferences, so the key is present either way.
  Json prefs = Json::object();
  if (engine.has_prefs()) {
    for (const auto& e : engine.prefs().entries()) {
      if (e.is_int)
        prefs[e.key] = e.int_value;
      else
        prefs[e.key] = e.string_value;
    }
  }
  d["prefs"] = std::move(prefs);
  // Stored texts may be damaged; replace what is not UTF-8 rather than fail the dump.
  return d.dump(2, ' ', false, Json::error_handler_t::replace);
}

bool write_dump(Engine& engine, const std::string& file) {
  // Binary mode keeps line ends the same on every platform, and truncation replaces an earlier
  // dump.
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (!out) {
    Log::error("cannot write the dump to \"" + file + "\"");
    return false;
  }
  out << dump_json(engine) << '\n';
  return static_cast<bool>(out);
}

}  // namespace platform
