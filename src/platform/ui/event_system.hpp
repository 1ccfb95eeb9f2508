#pragma once
// Routes the primary pointer to the UI each frame: a press goes to the topmost shown graphic that
// catches presses (canvas sorting, then hierarchy order) and to the widget it belongs to; a
// release over the same widget clicks it; a drag inside a scroll view scrolls it instead. Also
// answers what the pointer is over, for game code that must ignore presses on the UI.
#include <string_view>
#include <vector>

#include "platform/core/engine_system.hpp"
#include "platform/ui/input_field.hpp"
#include "platform/core/math.hpp"
#include "platform/core/object.hpp"
#include "platform/ui/scroll_rect.hpp"
#include "platform/ui/selectable.hpp"

namespace platform {

class Engine;
class GameObject;
class Graphic;

class EventSystem : public EngineSystem {
 public:
  explicit EventSystem(Engine& engine) : engine_(engine) {}

  // Screen pixels a press may travel before it becomes a drag.
  float drag_threshold = 10;

  // Graphics catching presses at a screen point, topmost first.
  static std::vector<Graphic*> raycast_graphics(const Engine& engine, Vec2 screen);
  // Their objects, topmost first, each once.
  static std::vector<GameObject*> raycast_all(Vec2 screen);
  // For the current engine's primary pointer.
  static bool is_pointer_over_ui();
  static GameObject* pointer_over_object();
  static bool is_pointer_over_tag(std::string_view tag);

  InputField* focused_field() const { return focused_.get(); }
  // A field focused by code takes the typed text as one focused by a click does; the field
  // focused before leaves its edit.
  void take_focus(InputField& field);
  Selectable* pressed() const { return pressed_.get(); }
  bool dragging() const { return dragging_; }

  void frame_update(float dt, float unscaled_dt) override;
  void scene_unloaded() override;

 private:
  void begin_press(Vec2 pos);
  void track(Vec2 pos);
  void end_press(Vec2 pos);
  Selectable* handler_at(Vec2 pos) const;

  Engine& engine_;
  Ref<Selectable> pressed_;
  Ref<ScrollRect> scroll_;
  Ref<InputField> focused_;
  bool pressing_ = false;
  bool dragging_ = false;
  Vec2 press_pos_{};
  Vec2 last_pos_{};
};

}  // namespace platform
