/*
 * Carries an alien from its entrance to its death: start-up, facing, health bar, hits, knock-back
 * target, bites and the saved record. on_start picks one of three entrances, and isDelayToHunt
 * holds back hunting and biting until a new alien's entrance is over. Hits from balls and pets
 * meet in TakeHit, which calls SetDead when health runs out. Much of the work finishes later in
 * timers, tweens and animation events, so those callbacks look up their components again and some
 * test isDead. The host, found at creation, supplies the level's state and is told of deaths and
 * eaten pets.
 */
#include "tank/aliens/jl_alien.hpp"

#include <algorithm>
#include <cmath>

#include "foundation/global.hpp"
#include "platform/animation/animator.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/physics/circle_collider_2d.hpp"
#include "platform/core/dump_fields.hpp"
#include "platform/core/engine.hpp"
#include "platform/ui/image.hpp"
#include "platform/core/random.hpp"
#include "platform/storage/record.hpp"
#include "platform/graphics/sprite_renderer.hpp"
#include "platform/animation/tweens.hpp"
#include "tank/aliens/alien_host.hpp"
#include "tank/aliens/alien_seam.hpp"

using platform::Vec2;
using platform::Vec3;

namespace {

bool IsPetTag(const platform::GameObject& go) {
  return go.compare_tag("Animal") || go.compare_tag("AnimalZhengZhuBei") || go.compare_tag("AnimalFlashFish") ||
         go.compare_tag("AnimalQEi");
}

bool IsLongBoneType(AlienType t) {
  return t == AlienType::LongBoneRoundHead || t == AlienType::LongBoneBoneSegment ||
         t == AlienType::LongBoneSharpHead;
}

Direction RandomFacing() { return platform::Random::range(0, 2) == 1 ? Direction::Left : Direction::Right; }

}  // namespace

AlienHost* JLAlien::host() const { return hostOf_(gameManager.get()); }

platform::SpriteRenderer* JLAlien::spriteRenderer() const {
  return game_object().get_component<platform::SpriteRenderer>();
}

int JLAlien::SortingOrder() const {
  auto* sr = spriteRenderer();
  return sr ? sr->sorting_order : 0;
}

// --- creation and start-up

void JLAlien::on_created() {
  platform::GameObject& go = game_object();
  animator = go.get_component<platform::Animator>();
  // The host is found as an interface and cast across to its component, which is what gameManager
  // can refer to; host() goes the other way. Without a host the reference stays empty, so callers
  // test for null.
  if (AlienHost* h = AlienHost::Find(go.engine())) gameManager = dynamic_cast<platform::Component*>(h);
  circleCollider2D = go.get_component<platform::CircleCollider2D>();
  boxCollider2D = go.get_component<platform::BoxCollider2D>();
  if (go.find("Canvas")) {
    if (auto* fill = go.find("Canvas/HealthBar/Border/Fill")) healthBarFillImg = fill->get_component<platform::Image>();
    if (auto* bar = go.find("Canvas/HealthBar")) {
      healthBar = bar;
      if (auto* border = bar->find("Border")) borderImg = border->get_component<platform::Image>();
      canvasOb = bar->parent();
    }
    // The bar draws with the alien: the border at its order, the fill just above.
    int order = SortingOrder();
    // With the alien at order 10 the border is at 10 and the fill at 11, so the border cannot
    // cover the fill.
    if (borderImg) borderImg->sorting_order = order;
    if (healthBarFillImg) healthBarFillImg->sorting_order = order + 1;
  }
  // These names must match the events in the animation clips. Without the first, a turn would
  // never end and isTurning would stay true.
  add_event_handler("ZhuangShengAnimationDidFinish", [this] { ZhuangShengAnimationDidFinish(); });
  add_event_handler("CheckDirectAndFlipIfNeed", [this] { CheckDirectAndFlipIfNeed(); });
}

void JLAlien::on_start() {
  BaseClass::on_start();
  // The walkers' landing and their floor goals both use this height, so availableSwimArea must be
  // filled in by now.
  bottomPosY = availableSwimArea.y_min();
  uniqueID = Global::GetRandomString();

  AlienHost* h = host();
  bool dolphin = h && h->IsHasAnimalWhiteHaiTun();
  if (canvasOb && dolphin) canvasOb->set_active(true);

  platform::Transform& t = transform();
  // A loaded alien skips the entrance and keeps its saved place, facing and health, so
  // InitFromSavedData has to run before this. A walker is put back on the floor, whatever height
  // was saved.
  if (isInitFromSavedData) {
    isDelayToHunt = false;
    Flip(theDirection == Direction::Right);
    if (auto* sr = spriteRenderer()) platform::Tweens::fade(*sr, 1, 0.05f);
    if (IsWalkingAlien()) {
      Vec3 p = t.position();
      t.set_position({p.x, bottomPosY, 0});
    }
  } else if (GetAlienType() == AlienType::SmallBlue) {
    EnterFromBoss();
  } else {
    EnterThroughPortal();
  }
  SetHealthBarValue();
  // Set last, because GetSaveData writes nothing before it and so cannot record a half-started
  // alien.
  isAlienLoaded = true;
}

void JLAlien::EnterFromBoss() {
  platform::Transform& t = transform();
  t.set_local_scale({0.001f, 0.001f, 1});
  SetDirection(RandomFacing());
  // Read after SetDirection, so that a negative x scale left by Flip survives the growth to full
  // size.
  float sign = t.local_scale().x < 0 ? -1.f : 1.f;
  platform::Tweens::scale(t, Vec3{sign, 1, 1}, 0.6f);
  Vec3 p = t.position();
  Vec3 by = theDirection == Direction::Right ? Vec3{0.2f, -0.2f, 0} : Vec3{-0.2f, -0.2f, 0};
  platform::Tweens::move(t, Vec3{p.x + by.x, p.y + by.y, 0}, 0.65f)
      .set_delay(0.1f)
      .set_ease(platform::Ease::OutQuart);
  // The move ends at 0.75 s (0.1 s wait and 0.65 s), so hunting cannot pull against it.
  delay(1.2f, [this] { isDelayToHunt = false; });
  // With health at 0, a hit of 1 gives -1, which already counts as dead.
  alienHealthValue = 0;
}

void JLAlien::EnterThroughPortal() {
  platform::Transform& t = transform();
  // Done before the alien shrinks to 0.001, which would shrink an attached bar with it.
  // AttachHealthBarAndFadeIn brings it back at 1.5 s, when the slide out of the portal ends.
  DetachHealthBar();
  Vec3 p = t.position();
  if (const platform::GameTemplate* portal = alien_seam::PortalTemplate()) {
    platform::GameObject& door = game_object().engine().instantiate(*portal, Vec3{p.x, p.y, 0});
    // One order below the alien, so that it comes out in front of the door.
    if (auto* sr = door.get_component<platform::SpriteRenderer>()) sr->sorting_order = SortingOrder() - 1;
    chuanYueDoor = door;
  }
  t.set_local_scale({0.001f, 0.001f, 1});
  SetDirection(RandomFacing());
  Vec2 end = theDirection == Direction::Right ? Vec2{p.x + 0.7f, p.y - 0.7f} : Vec2{p.x - 0.7f, p.y - 0.7f};
  float sign = t.local_scale().x < 0 ? -1.f : 1.f;
  // Growth ends at 1.15 s (0.45 s wait and 0.7 s), and only then does the door close. A walker's
  // drop to the floor starts here too and ends at 2.15 s, before hunting begins at 2.5 s.
  platform::Tweens::scale(t, Vec3{sign, 1, 1}, 0.7f).set_delay(0.45f).on_complete([this] {
    if (platform::GameObject* door = chuanYueDoor.get()) alien_seam::ClosePortal(*door);
    if (IsWalkingAlien()) {
      Vec3 now = transform().position();
      platform::Tweens::move(transform(), Vec3{now.x, bottomPosY, 0}, 1).set_ease(platform::Ease::OutExpo);
    }
  });
  platform::Tweens::move(t, Vec3{end.x, end.y, 0}, 1).set_delay(0.5f).set_ease(platform::Ease::OutQuart);
  alien_seam::PlaySound(EntrySoundName());
  delay(1.5f, [this] {
    if (!isDead) AttachHealthBarAndFadeIn();
  });
  delay(2.5f, [this] { isDelayToHunt = false; });
  // The fat alien is left out because this field counts its meals upwards; a full health value
  // would put it near bursting from the start.
  if (GetAlienType() != AlienType::Pangzi) alienHealthValue = GetAlienHealthValue();
}

SoundType JLAlien::EntrySoundName() const {
  switch (GetAlienType()) {
    case AlienType::Pangzi: return SoundType::PanziComeOut;
    case AlienType::MissleCar: return SoundType::AlienMissleCarOut;
    case AlienType::StoneMan: return SoundType::AlienStoneManOut;
    default: return SoundType::AlienBlueYellowOut;
  }
}

// --- facing

void JLAlien::SetDirection(Direction direction) {
  theDirection = direction;
  Flip(direction == Direction::Right);
}

void JLAlien::StartTurnAnimation() {
  if (platform::Animator* a = animator.get()) {
    a->set_bool("isMove", false);
    a->set_bool("isTurn", true);
  }
}

void JLAlien::ZhuangShengAnimationDidFinish() {
  // Only theDirection changes here; the sprite is mirrored by CheckDirectAndFlipIfNeed when its
  // own event comes. Since this toggles the facing, it must run once for each turn.
  delay(0.08f, [this] {
    if (platform::Animator* a = animator.get()) {
      a->set_bool("isTurn", false);
      a->set_bool("isMove", true);
    }
    isTurning = false;
    theDirection = theDirection == Direction::Right ? Direction::Left : Direction::Right;
  });
}

void JLAlien::CheckDirectAndFlipIfNeed() { Flip(theDirection == Direction::Right); }

void JLAlien::LetAlienNotOverStepAvailableSwimArea() {
  AlienType type = GetAlienType();
  // The inset applies to the lower edge alone: with a bottom at -3 these kinds stop at -2.75, the
  // others at -3.
  float inset = (type == AlienType::Boss || type == AlienType::LongBoneRoundHead ||
                 type == AlienType::LongBoneSharpHead)
                    ? 0.25f
                    : 0.f;
  const platform::Rect& a = availableSwimArea;
  Vec3 p = transform().position();
  // max before min, so that an area narrower than the inset still gives a point.
  float x = std::min(std::max(p.x, a.x_min()), a.x_max());
  float y = std::min(std::max(p.y, a.y_min() + inset), a.y_max());
  transform().set_position({x, y, 0});
}

// --- health bar

void JLAlien::DetachHealthBar() {
  AlienHost* h = host();
  // The bar is shown only while the host reports the white HaiTun, so without it there is nothing
  // to detach.
  if (!canvasOb || !h || !h->IsHasAnimalWhiteHaiTun()) return;
  canvasOb->transform().set_parent(nullptr, true);
  canvasOb->set_active(false);
  if (platform::Image* b = borderImg.get()) b->set_alpha(0);
  if (platform::Image* f = healthBarFillImg.get()) f->set_alpha(0);
}

void JLAlien::AttachHealthBarAndFadeIn() {
  AlienHost* h = host();
  if (!canvasOb || !h || !h->IsHasAnimalWhiteHaiTun()) return;
  platform::Transform& c = canvasOb->transform();
  c.set_parent(&transform(), true);
  canvasOb->set_active(true);
  float y = IsLongBoneType(GetAlienType()) ? 1.6f : 1.8f;
  // The bar's canvas keeps its own world scale; only its place follows the alien.
  Vec3 p = transform().position();
  c.set_position({p.x, p.y + y, c.position().z});
  if (platform::Image* b = borderImg.get()) platform::Tweens::fade(*b, 1, 0.4f);
  if (platform::Image* f = healthBarFillImg.get()) platform::Tweens::fade(*f, 1, 0.4f);
  SetHealthBarValue();
}

void JLAlien::SetHealthBarValue() {
  AlienHost* h = host();
  if (!canvasOb || !h || !h->IsHasAnimalWhiteHaiTun()) return;
  AlienType type = GetAlienType();
  // The long-bone heads leave here, so this method does not touch their fill.
  if (type == AlienType::LongBoneRoundHead || type == AlienType::LongBoneSharpHead) return;
  // The casts keep the fraction: 16 of 19 gives about 0.84, where whole-number division would give
  // 0. A full value of 0 gives an empty bar instead of a division by zero.
  int full = GetAlienHealthValue();
  if (platform::Image* f = healthBarFillImg.get())
    f->set_fill_amount(full > 0 ? float(alienHealthValue) / float(full) : 0.f);
}

void JLAlien::ChangeColorWhenHit() {
  platform::SpriteRenderer* sr = spriteRenderer();
  if (!sr) return;
  sr->set_color({0.6f, 0.6f, 0.6f, 0.9f});
  // The colour goes back to plain white, not to what it was before the hit, so any other tint is
  // lost.
  delay(0.1f, [this] {
    if (auto* s = spriteRenderer()) s->set_color(platform::Color::white());
  });
}

// --- hits

int JLAlien::GetWeaponPower() const {
  AlienHost* h = host();
  // The XNi level takes its weapon level from the global setting, the others from the host. The
  // added 1 makes a level valued 0 still take one point.
  if (h && h->GetLevelType() == LevelType::XNi) return static_cast<int>(Global::XniModeWQLevel) + 1;
  return static_cast<int>(h ? h->GetCurrentWQLevel() : WQLevel::l0) + 1;
}

void JLAlien::TakeHit(int amount) {
  ChangeColorWhenHit();
  alienHealthValue -= amount;
  // A negative amount raises the value, which is how the fat alien is fed, so it must not reach
  // the death test: at a count of 0 a gain that left it at or below zero would otherwise kill.
  if (amount > 0 && alienHealthValue <= 0) {
    isDead = true;
    SetDead();
  }
  SetHealthBarValue();
}

void JLAlien::HitByEnergyBall() {
  if (isDead) return;
  TakeHit(10);
}

void JLAlien::HitByAnimal(AnimailType animalType) {
  if (isDead || isBroken) return;
  int amount = 0;
  switch (animalType) {
    case AnimailType::JianFish: amount = 1; break;
    case AnimailType::DaZhaXie: amount = 2; break;
    case AnimailType::RedShark: amount = 3; break;
    // Other pets leave before the sound and the colour flash, so their touch has no effect at all.
    default: return;
  }
  alien_seam::PlaySound(SoundType::Hit);
  // A RedShark takes 3 health from most kinds but adds 3 to the fat alien's count.
  TakeHit(GetAlienType() == AlienType::Pangzi ? -amount : amount);
}

void JLAlien::HitByQiu() {
  if (isDead || isBroken) return;
  alien_seam::PlaySound(SoundType::AnimalFishMotherBirth);
  TakeHit(GetAlienType() == AlienType::Pangzi ? -3 : 3);
}

// --- knock-back

void JLAlien::InitDriveAwayTargetPoistionAndSetAlienDirection(Vec2 touch) {
  Vec3 p = transform().position();
  // A walker's touch is levelled with its own height, so the push runs along the floor.
  if (IsWalkingAlien()) touch.y = p.y;
  float angle = std::atan2(p.y - touch.y, p.x - touch.x);
  // The target lies 2.5 units straight away from the touch: a tap 0.3 right and 0.4 above gives an
  // offset of -1.5 and -2. A tap exactly on the centre gives angle 0, a push to the right.
  driveAwayTargetPos = {p.x + 2.5f * std::cos(angle), p.y + 2.5f * std::sin(angle)};
  if (IsWalkingAlien()) driveAwayTargetPos.y = p.y;
  // A running turn will toggle theDirection when it ends, so the facing test below would judge by
  // a side that is about to change.
  if (isTurning || IsTurningState()) return;
  bool behind = (driveAwayTargetPos.x > p.x && theDirection == Direction::Left) ||
                (driveAwayTargetPos.x < p.x && theDirection == Direction::Right);
  if (behind) {
    StartTurnAnimation();
    isTurning = true;
  }
}

// --- the walkers' floor goal

Vec2 JLAlien::GetAlienMissleCarMoveTargetPosition() {
  // A target is kept until the update reports it reached; without this test the walker would get a
  // new one each frame and jitter about.
  if (isReachTargetPos) {
    isReachTargetPos = false;
    const platform::Rect& a = availableSwimArea;
    targetpos = {platform::Random::range(a.x_min() + 0.2f, a.x_min() + a.width - 0.5f), bottomPosY};
  }
  return targetpos;
}

// --- death

void JLAlien::SetDead() {
  isDead = true;
  platform::GameObject& go = game_object();
  if (platform::Animator* a = animator.get()) a->enabled = false;
  isInitFromSavedData = false;
  // With these off, the sinking body can no longer bite or be tapped during its fade.
  for (platform::CircleCollider2D* c : go.get_components<platform::CircleCollider2D>()) c->set_enabled(false);
  if (platform::BoxCollider2D* b = boxCollider2D.get()) b->set_enabled(false);

  platform::Transform& t = transform();
  Vec3 p = t.position();
  // The sink is set for 1 unit in about 2.7 s, but the fade ends at 1.5 s, so the alien disappears
  // after roughly 0.56 of it.
  platform::Tweens::move(t, Vec3{p.x, p.y - 1, 0}, 1.f / 0.37f).set_ease(platform::Ease::Linear);
  if (platform::SpriteRenderer* sr = spriteRenderer()) {
    platform::Tweens::fade(*sr, 0, 1.5f).on_complete([this] {
      ShowPendingDeathBubbles();
      game_object().set_active(false);
    });
  }

  AlienHost* h = host();
  if (h && h->GetLevelType() != LevelType::LVBoss)
    h->CreateJingBi(JingBiType::ZhuangShi, Vec2{p.x, p.y}, SortingOrder() + 5, true);

  bool small = GetAlienType() == AlienType::SmallBlue;
  bool fewer = platform::Random::range(0, 2) == 0;
  // A small blue alien gives 3 or 5 bubbles, the others 6 or 8.
  ShowDeathBubbles(small ? (fewer ? 3 : 5) : (fewer ? 6 : 8));

  if (const platform::GameTemplate* bubbles = alien_seam::BubbleEffectTemplate()) {
    platform::GameObject& effect = go.engine().instantiate(*bubbles, Vec3{p.x, p.y, 0});
    if (small)
      alien_seam::ConfigureBubbleEffect(effect, 1.2f, 3, 4, 4, 0.15f);
    else
      alien_seam::ConfigureBubbleEffect(effect, 1.2f, 3, 5, 12, -1);
    // The effect is an object of its own, so it plays on after the alien goes inactive and needs
    // its own removal after 10 s.
    go.engine().destroy(&effect, 10);
  }

  // The host hears of the death at once, while the body is still active and fading; it must not
  // count on the object being gone.
  if (h) h->TheAlienDidDead(*this);
  if (canvasOb) canvasOb->set_active(false);
  alien_seam::PlaySound(SoundType::AlienDead);
}

void JLAlien::ShowDeathBubbles(int count) {
  for (int i = 0; i < count; ++i) {
    float wait = platform::Random::range(0.f, 1.6f);
    // The ids are kept so that ShowPendingDeathBubbles can tell waiting bubbles from shown ones. A
    // wait of 1.55 s, for one, is cut short at 1.5 s.
    deathBubbleTimers_.push_back(delay(wait, [this] {
      Vec3 p = transform().position();
      Vec2 at{p.x + platform::Random::range(-0.3f, 0.3f), p.y + platform::Random::range(-0.3f, 0.3f)};
      if (AlienHost* h = host()) h->ShowAlienDieQiPao(at, 200);
    }));
  }
}

// The alien goes inactive at 1.5 s, which would end the bubbles still waiting (they are drawn up
// to 1.6 s); those come out now, so the count always holds.
void JLAlien::ShowPendingDeathBubbles() {
  AlienHost* h = host();
  Vec3 p = transform().position();
  for (TimerId id : deathBubbleTimers_) {
    // A timer that has already run has shown its bubble, and showing it again would give too many.
    if (!timer_pending(id)) continue;
    cancel(id);
    Vec2 at{p.x + platform::Random::range(-0.3f, 0.3f), p.y + platform::Random::range(-0.3f, 0.3f)};
    if (h) h->ShowAlienDieQiPao(at, 200);
  }
  deathBubbleTimers_.clear();
}

// --- bites

void JLAlien::DisableEatFishColliderForAWhile() {
  platform::CircleCollider2D* mouth = circleCollider2D.get();
  if (!mouth) return;
  mouth->set_enabled(false);
  delay(0.25f, [this] {
    // The test for death keeps this timer from switching the mouth back on after SetDead has
    // switched it off.
    if (platform::CircleCollider2D* m = circleCollider2D.get(); m && !isDead) m->set_enabled(true);
  });
}

// The question from the victim's side: it gives the alien whose mouth this collider is, or null
// when that alien cannot bite now. Missile cars, stone men and the fat alien are refused here, as
// is an EgihtClawFish while it is in its XiuXi state.
JLAlien* JLAlien::BitingAlienOf(const platform::Collider2D& other) {
  const platform::GameObject& og = other.game_object();
  if (!og.compare_tag("Alien") && !og.compare_tag("AlienLongBoneRoundHead") &&
      !og.compare_tag("AlienLongBoneSharpHead"))
    return nullptr;
  if (other.kind() != platform::ColliderKind::Circle) return nullptr;
  JLAlien* alien = og.get_component<JLAlien>();
  if (!alien || alien->isDead || alien->isBroken || alien->isDelayToHunt) return nullptr;
  AlienType type = alien->GetAlienType();
  if (type == AlienType::MissleCar || type == AlienType::StoneMan || type == AlienType::Pangzi) return nullptr;
  if (type == AlienType::EgihtClawFish && alien->IsXiuXiState()) return nullptr;
  return alien;
}

void JLAlien::on_trigger_enter(platform::Collider2D& other) { CheckEatAnimalInBossLevel(other); }
// Contact is tested while it lasts too, since a pet may already be in the mouth when the entrance
// ends or the mouth is switched on again.
void JLAlien::on_trigger_stay(platform::Collider2D& other) { CheckEatAnimalInBossLevel(other); }

// A dead alien eats nothing, nor does one still coming out of its portal.
void JLAlien::CheckEatAnimalInBossLevel(platform::Collider2D& other) {
  AlienHost* h = host();
  if (!h || h->GetLevelType() != LevelType::LVBoss || h->IsReviveing()) return;
  if (isDead || isDelayToHunt) return;
  AlienType type = GetAlienType();
  if (type == AlienType::Boss || type == AlienType::StoneMan || type == AlienType::MissleCar) return;
  platform::GameObject& pet = other.game_object();
  if (!IsPetTag(pet) || other.kind() != platform::ColliderKind::Circle) return;
  platform::CircleCollider2D* mouth = circleCollider2D.get();
  // The alien's box can also set off the trigger, so the pet's circle must really touch the mouth.
  if (!mouth || !other.is_touching(*mouth)) return;
  // The pet is marked dead before it goes inactive and before the host is told, so the host can
  // already read it as dead.
  alien_seam::SetAnimalDead(pet);
  alien_seam::PlaySound(SoundType::BigEat);
  pet.set_active(false);
  h->AnimalKilledByAlienInBossLevel(pet);
  // The mouth then rests for 0.25 s, which spaces out the bites when several pets crowd it.
  DisableEatFishColliderForAWhile();
}

// --- record

std::string JLAlien::GetSaveData() const {
  // An empty string means there is nothing to save: the alien has not finished starting or is
  // already dead.
  if (!isAlienLoaded || isDead) return "";
  AlienDataObject data;
  data.type = GetAlienType();
  data.theDirection = theDirection;
  Vec3 p = transform().position();
  data.pos = {p.x, p.y};
  data.healthValue = alienHealthValue;
  data.isXiuXiState = IsXiuXiState();
  data.timerCounter = timerCounter;
  return platform::write_record(data);
}

void JLAlien::InitFromSavedData(const AlienDataObject* data) {
  // Without a record nothing is changed, and on_start then brings the alien in as a new one.
  if (!data) return;
  isInitFromSavedData = true;
  theDirection = data->theDirection;
  alienHealthValue = data->healthValue;
  transform().set_position({data->pos.x, data->pos.y, 0});
  isXiuXiState = data->isXiuXiState;
  timerCounter = data->timerCounter;
}

void JLAlien::describe(platform::DumpFields& out) const {
  out.add("alienType", static_cast<int>(GetAlienType()));
  out.add("health", alienHealthValue);
  out.add("isDead", isDead);
}
