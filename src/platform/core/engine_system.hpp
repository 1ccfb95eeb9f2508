#pragma once
// A part of the engine that the frame loop calls at fixed points: physics, tweens, animators,
// particles, audio. Game code never calls these hooks.
namespace platform {

class GameObject;

class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  // After the behaviours' fixed update, once per fixed step of 0.02 s of game time.
  virtual void fixed_step(float /*dt*/) {}
  // After the frame calls and the owned waits.
  virtual void frame_update(float /*dt*/, float /*unscaled_dt*/) {}
  // After the late frame calls, before destruction and scene loads.
  virtual void late_frame() {}
  virtual void object_activated(GameObject&) {}
  virtual void object_deactivated(GameObject&) {}
  // Just before the object's components are freed.
  virtual void object_destroyed(GameObject&) {}
  // After a scene's objects were destroyed and before the next scene is built.
  virtual void scene_unloaded() {}
};

}  // namespace platform
