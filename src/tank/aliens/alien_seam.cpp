#include "tank/aliens/alien_seam.hpp"

#include <cmath>
#include <vector>

#include "platform/animator.hpp"
#include "platform/camera.hpp"
#include "platform/engine.hpp"
#include "platform/particle_system.hpp"
#include "platform/sprite_renderer.hpp"

namespace alien_seam {
namespace {

std::function<void(std::string_view)>& sound_hook() {
  static std::function<void(std::string_view)> hook;
  return hook;
}

std::function<void(platform::GameObject&)>& animal_dead_hook() {
  static std::function<void(platform::GameObject&)> hook;
  return hook;
}

std::vector<platform::GameTemplate>& templates() {
  static std::vector<platform::GameTemplate> list;
  return list;
}

}  // namespace

void PlaySound(std::string_view sound) {
  if (sound_hook()) sound_hook()(sound);
}

void SetSoundHook(std::function<void(std::string_view)> hook) { sound_hook() = std::move(hook); }

platform::Rect InitAvailableSwimArea(const platform::GameObject& object) {
  platform::Engine& engine = object.engine();
  platform::Vec2 mark{};
  if (auto* m = engine.find("Canvas/GUI/LeftVMenuBar/AvailableSwimTopLeftPosMark")) {
    mark = m->transform().position();
  } else if (auto* x = engine.find("Canvas/GUI/XNiMenuBar/AvailableSwimTopLeftPosMark")) {
    mark = x->transform().position();
  }
  platform::Vec2 half{};
  if (auto* sr = object.get_component<platform::SpriteRenderer>()) {
    platform::Rect b = sr->world_bounds();
    half = {b.width / 2, b.height / 2};
  }
  float bottom = 0, right = 0;
  if (platform::Camera* cam = platform::Camera::main()) {
    const platform::ScreenState& s = engine.screen();
    bottom = cam->screen_to_world_point({0, 0}).y;
    right = cam->screen_to_world_point({s.safe_area.x + s.safe_area.width, 0}).x;
  }
  platform::Vec2 lo{mark.x + half.x, bottom + half.y};
  platform::Vec2 hi{right - half.x, mark.y - half.y};
  return platform::Rect::from_min_max(lo, hi);
}

void Flip(platform::GameObject& object, bool isFlip) {
  platform::Transform& t = object.transform();
  std::vector<platform::Transform*> children = t.children();
  for (platform::Transform* c : children) c->set_parent(nullptr, true);
  platform::Vec3 s = t.local_scale();
  float x = std::fabs(s.x);
  t.set_local_scale({isFlip ? -x : x, s.y, t.lossy_scale().z});
  for (platform::Transform* c : children) c->set_parent(&t, true);
}

void RegisterTemplate(platform::GameTemplate tmpl) {
  for (auto& t : templates()) {
    if (t.name == tmpl.name) {
      t = std::move(tmpl);
      return;
    }
  }
  templates().push_back(std::move(tmpl));
}

const platform::GameTemplate* FindTemplate(std::string_view name) {
  for (const auto& t : templates())
    if (t.name == name && t) return &t;
  return nullptr;
}

void ClearTemplates() { templates().clear(); }

void ClosePortal(platform::GameObject& portal) {
  auto* animator = portal.get_component<platform::Animator>();
  if (animator && animator->has_parameter("isClose")) animator->set_bool("isClose", true);
  // The closing clip is short; the door goes when it is surely over.
  portal.engine().destroy(&portal, 0.5f);
}

void ConfigureBubbleEffect(platform::GameObject& effect, float minSpeed, float maxSpeed, float rateOverTime,
                           int maxParticles, float xscale) {
  auto* ps = effect.get_component<platform::ParticleSystem>();
  if (!ps) return;
  ps->start_speed = {minSpeed, maxSpeed};
  ps->rate_over_time = rateOverTime;
  ps->max_particles = maxParticles;
  if (xscale >= 0) ps->shape_scale.x = xscale;
}

void SetAnimalDead(platform::GameObject& pet) {
  if (animal_dead_hook()) animal_dead_hook()(pet);
}

void SetAnimalDeadHook(std::function<void(platform::GameObject&)> hook) { animal_dead_hook() = std::move(hook); }

}  // namespace alien_seam
