/*
 * Drives a shell from its appearance to its end. on_update lowers it toward endPos, Arrive starts
 * the lying timer, and the timer fades it out and deactivates the object. Collection is the other
 * way out: SetCollected turns the colliders off, and a separate call flies the shell to the
 * counter, refreshes the text there and hides it. Both ways leave an inactive object that Reuse
 * can start again, so tween callbacks compare the life_ they captured with the current one.
 */
#include "tank/pickups/bke.hpp"

#include <algorithm>

#include "foundation/audio_manager.hpp"
#include "foundation/data_manager.hpp"
#include "foundation/global.hpp"
#include "foundation/records/bke_data_object.hpp"
#include "level/game_manager.hpp"
#include "platform/animation/animator.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/graphics/camera.hpp"
#include "platform/physics/circle_collider_2d.hpp"
#include "platform/core/dump_fields.hpp"
#include "platform/core/engine.hpp"
#include "platform/storage/record.hpp"
#include "platform/graphics/sprite_renderer.hpp"
#include "platform/ui/text.hpp"
#include "platform/core/time.hpp"
#include "platform/animation/tweens.hpp"

using platform::GameObject;
using platform::Vec2;
using platform::Vec3;

namespace {

constexpr const char* kShellTotalPath = "Canvas/GUI/TopRightUILayout/BeKeTotalValue";

struct KindRow {
  int worth;
  float fallSpeed;
  bool hasSound;
  SoundType sound;
};

// Indexed by BKeType; None falls at nothing.
constexpr KindRow kKinds[] = {
    {1, 0.45f, true, SoundType::JinBiCollected},     {2, 0.45f, true, SoundType::JinBiCollected},
    {5, 0.45f, true, SoundType::ZhuanShiCollected},  {10, 0.6f, true, SoundType::ZhengZhuCollected},
    {20, 0.75f, true, SoundType::BeKeBagCollected},  {0, 0.45f, false, SoundType::JinBiCollected},
    {0, 0.f, false, SoundType::JinBiCollected},
};

// Null for a number outside the table; the callers then answer with zero worth, zero speed or no
// sound.
const KindRow* RowOf(BKeType type) {
  int i = static_cast<int>(type);
  if (i < 0 || i >= static_cast<int>(std::size(kKinds))) return nullptr;
  return &kKinds[i];
}

}  // namespace

int BKe::WorthOf(BKeType type) {
  const KindRow* r = RowOf(type);
  return r ? r->worth : 0;
}

float BKe::GetDropDownSpeed(BKeType type) {
  const KindRow* r = RowOf(type);
  return r ? r->fallSpeed : 0;
}

// out is written only when the result is true, so it must not be read after false. GoldenBug, for
// example, has a row but no sound, and leaves out untouched.
bool BKe::CollectedSoundOf(BKeType type, SoundType& out) {
  const KindRow* r = RowOf(type);
  if (!r || !r->hasSound) return false;
  out = r->sound;
  return true;
}

platform::SpriteRenderer* BKe::Sprite() const { return game_object().get_component<platform::SpriteRenderer>(); }
platform::BoxCollider2D* BKe::Box() const { return game_object().get_component<platform::BoxCollider2D>(); }

void BKe::on_created() {
  platform::Engine& engine = game_object().engine();
  // The scene objects are looked up by name once, here, and each reference may stay empty. An
  // empty theBKeTotalValue later turns the flight to the counter into a no-op.
  if (GameObject* gm = engine.find("GameManager")) gameManager = gm->get_component<GameManager>();
  if (GameObject* total = engine.find(kShellTotalPath)) {
    if (platform::Transform* t = total->transform().find("Text"))
      theBKeTotalValue = t->game_object().get_component<platform::Text>();
    if (platform::Transform* m = total->transform().find("BKeMoveEndPosMark")) bkeMoveEndPosition = &m->game_object();
  }
  animator = game_object().get_component<platform::Animator>();
  circleCollider2D = game_object().get_component<platform::CircleCollider2D>();
}

void BKe::on_start() {
  BaseClass::on_start();
  Init();
}

void BKe::Init() {
  // A new fall: whatever the last life left pending (lie, fade, flight) is void.
  ++life_;
  if (lieTimer_) cancel(lieTimer_);
  lieTimer_ = 0;
  arrived_ = false;
  flying_ = false;
  FadeIn();
  Vec3 p = transform().position();
  float floorY = p.y;
  // The floor is a screen height of 60 pixels turned into a world y, so it depends on the camera.
  // With no main camera the floor is the shell's own height, and the next running update counts it
  // as arrived.
  if (platform::Camera* cam = platform::Camera::main()) floorY = cam->screen_to_world_point({0, kFloorLinePixels}).y;
  endPos = {p.x, floorY};
}

void BKe::FadeIn() {
  platform::SpriteRenderer* sr = Sprite();
  if (!sr) return;
  sr->set_alpha(0);
  platform::Tweens::fade(*sr, 1, kFadeInSeconds);
}

void BKe::StopTweens() {
  // Moves are tied to the transform and fades to the sprite, so both targets have to be cleared.
  platform::Tweens::kill_all(transform());
  if (platform::SpriteRenderer* sr = Sprite()) platform::Tweens::kill_all(*sr);
}

void BKe::SetCollidersEnabled(bool on) {
  if (auto* c = circleCollider2D.get()) c->set_enabled(on);
  // The box the pets touch goes with it, so a pet reaches a collected shell no more.
  if (auto* b = Box()) b->set_enabled(on);
}

void BKe::Reuse(Vec2 pos) {
  // The last flight or fade must not move or hide it again.
  StopTweens();
  isCollected = false;
  SetCollidersEnabled(true);
  if (platform::SpriteRenderer* sr = Sprite()) sr->set_alpha(1);
  game_object().set_active(true);
  // The position has to be set before Init, which derives endPos from it. The old z is kept.
  transform().set_position({pos.x, pos.y, transform().position().z});
  Init();
}

void BKe::on_update() {
  // A shell on its way to the counter no longer falls or lies: its flight ends it.
  if (Global::isGamePaused || !isReadyToFalldown || flying_) return;
  GameManager* gm = gameManager.get();
  const bool slowed = gm && gm->IsHasAnimalTortoiseExist();
  // A tortoise halves the animation speed here and the fall speed below; both are worked out anew
  // each frame, so the effect ends when it leaves.
  if (auto* a = animator.get()) a->speed = slowed ? 0.5f : 1.f;
  Vec3 p = transform().position();
  Vec2 here{p.x, p.y};
  Vec2 to = endPos - here;
  const float dist = to.length();
  if (dist > kArriveDistance) {
    float speed = GetDropDownSpeed(type) * (slowed ? 0.5f : 1.f);
    // Capping the step at the remaining distance keeps a long frame from overshooting the floor. A
    // Gray shell at 0.45 with a frame of 0.02 seconds moves 0.009 units, or 0.0045 when slowed.
    float step = std::min(speed * platform::Time::delta_time(), dist);
    Vec2 next = here + to * (step / dist);
    transform().set_position({next.x, next.y, p.z});
    return;
  }
  // Updates keep coming while the shell lies on the floor; arrived_ lets the timer start only once
  // per fall.
  if (!arrived_) Arrive(slowed);
}

void BKe::Arrive(bool slowed) {
  arrived_ = true;
  // The wait is chosen at the moment of arrival: 6 seconds when slowed, 2.5 normally, 0.1 without
  // a GameManager. A tortoise that comes or goes later does not change a running timer.
  float wait = slowed ? kSlowLieSeconds : (gameManager ? kLieSeconds : kLieSecondsWithoutController);
  lieTimer_ = delay(wait, [this] {
    lieTimer_ = 0;
    FadeOut(kLieFadeSeconds);
  });
}

void BKe::FadeOut(float duration) {
  platform::SpriteRenderer* sr = Sprite();
  if (!sr) {
    // With no sprite there is nothing to fade, and no callback would ever hide the shell, so it is
    // deactivated at once.
    game_object().set_active(false);
    return;
  }
  platform::Ref<BKe> self(this);
  const int life = life_;
  // The life test keeps a fade begun before a reuse or a collection from deactivating the shell in
  // its new life.
  platform::Tweens::fade(*sr, 0, duration).on_complete([self, life] {
    if (self && self->life_ == life) self->game_object().set_active(false);
  });
}

// Marks the shell and lifts it above the scene, but starts no flight, plays no sound and adds no
// worth; those are separate steps.
void BKe::SetCollected() {
  isCollected = true;
  SetCollidersEnabled(false);
  if (platform::SpriteRenderer* sr = Sprite()) {
    sr->sorting_layer = "GUI";
    sr->sorting_order = kFlightSortingOrder;
  }
}

void BKe::PlayCollectedSound() const {
  SoundType sound;
  if (CollectedSoundOf(type, sound)) AudioManager::PlaySound(sound, 1);
}

void BKe::MoveToTotalBKeValuePosAnimatedAndRefreshItValue() {
  // Without the counter the shell stays in the water and ends like any other.
  if (!theBKeTotalValue) return;
  // The flight counts as a life of its own, so a lying fade already under way cannot hide the
  // shell halfway to the counter.
  ++life_;
  StopTweens();
  if (lieTimer_) cancel(lieTimer_);
  lieTimer_ = 0;
  flying_ = true;
  if (platform::SpriteRenderer* sr = Sprite()) sr->set_alpha(1);
  // Without the end mark the shell stays where it is, yet the tween still completes and refreshes
  // the text.
  Vec3 target = transform().position();
  if (GameObject* mark = bkeMoveEndPosition.get()) target = mark->transform().position();
  target.z = transform().position().z;
  platform::Ref<BKe> self(this);
  const int life = life_;
  platform::Tweens::move(transform(), target, kFlightSeconds)
      .set_ease(platform::Ease::OutExpo)
      .on_complete([self, life] {
        if (!self || self->life_ != life) return;
        // Only the display changes here. The text shows whatever DataManager holds on landing, so
        // the worth has to be added before the half-second flight ends.
        if (platform::Text* label = self->theBKeTotalValue.get())
          label->set_text(std::to_string(DataManager::GetBKeValue()));
        platform::SpriteRenderer* sr = self->Sprite();
        if (!sr) {
          self->flying_ = false;
          self->game_object().set_active(false);
          return;
        }
        // The closing fade runs another 0.15 seconds, during which the shell may be reused, hence
        // the second life test inside.
        platform::Tweens::fade(*sr, 0, kFlightFadeSeconds).on_complete([self, life] {
          if (!self || self->life_ != life) return;
          self->flying_ = false;
          self->game_object().set_active(false);
        });
      });
}

std::string BKe::GetSaveData() const {
  // An empty result means there is nothing to save. A collected shell is left out even while it is
  // still flying.
  if (isCollected || !game_object().active_in_hierarchy()) return "";
  Vec3 p = transform().position();
  BKeDataObject data;
  data.type = type;
  data.pos = {p.x, p.y};
  if (const platform::SpriteRenderer* sr = Sprite()) {
    data.sortingLayerName = sr->sorting_layer;
    data.sortingOrder = sr->sorting_order;
  }
  return platform::write_record(data);
}

void BKe::describe(platform::DumpFields& out) const {
  out.add("type", static_cast<int>(type));
  out.add("isCollected", isCollected);
  out.add("state", !game_object().active_in_hierarchy() ? "inactive"
                   : flying_                             ? "flying"
                   : arrived_                            ? "lying"
                                                         : "falling");
}
