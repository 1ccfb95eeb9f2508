/*
 * Runs a drop from its fall to one of its endings: it fades out, is collected and flies to a
 * counter, is eaten, or bursts as a black bomb. Init begins each run and raises flight_; callbacks
 * of the flight and the fade carry the number they started with and do nothing once it has
 * changed. flying_ and bursting_ turn away a second ending while one is under way. isInXNiLevel
 * decides whether a collected drop heads for the shell counter and pays shells, or heads for the
 * money icon and pays money.
 */
#include "tank/pickups/jing_bi.hpp"

#include <algorithm>

#include "foundation/audio_manager.hpp"
#include "foundation/data_manager.hpp"
#include "foundation/global.hpp"
#include "level/game_manager.hpp"
#include "level/total_money.hpp"
#include "platform/animation/animator.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/graphics/camera.hpp"
#include "platform/physics/circle_collider_2d.hpp"
#include "platform/core/dump_fields.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/random.hpp"
#include "platform/storage/record.hpp"
#include "platform/graphics/sprite_renderer.hpp"
#include "platform/ui/text.hpp"
#include "platform/core/time.hpp"
#include "platform/animation/tweens.hpp"
#include "tank/fish/jl_fish.hpp"

using platform::GameObject;
using platform::Vec2;
using platform::Vec3;

namespace {

constexpr const char* kMoneyPath = "Canvas/GUI/TopRightUILayout/MoneyBg/TotalMoney";
constexpr const char* kMoneyIconPath = "Canvas/GUI/TopRightUILayout/MoneyBg/MoneyIconMark";
constexpr const char* kShellMarkPath = "Canvas/GUI/TopRightUILayout/BeKeTotalValue/BKeMoveEndPosMark";
constexpr const char* kShellTextPath = "Canvas/GUI/TopRightUILayout/BeKeTotalValue/Text";

}  // namespace

JingBi::Worth JingBi::WorthOf(JingBiType type) {
  switch (type) {
    // YinSe leaves the switch and shares the final return with numbers outside the enum.
    case JingBiType::YinSe: break;
    case JingBiType::JingSe: return {35, 2, SoundType::JinBiCollected};
    case JingBiType::ZhuangShi: return {200, 7, SoundType::ZhuanShiCollected};
    case JingBiType::ZhenZhu: return {500, 10, SoundType::ZhengZhuCollected};
    case JingBiType::XingXing: return {45, 3, SoundType::JinBiCollected};
    case JingBiType::BaoXiang: return {2000, 20, SoundType::BaoXiangCollected};
    case JingBiType::GoldenBug: return {150, 7, SoundType::JinBiCollected};
    case JingBiType::BlackBomb: return {150, 7, SoundType::JinBiCollected};
    case JingBiType::Bti: return {10, 1, SoundType::JinBiCollected};
  }
  return {15, 1, SoundType::JinBiCollected};
}

platform::SpriteRenderer* JingBi::Sprite() const { return game_object().get_component<platform::SpriteRenderer>(); }
platform::CircleCollider2D* JingBi::Circle() const {
  return game_object().get_component<platform::CircleCollider2D>();
}
platform::BoxCollider2D* JingBi::Box() const { return game_object().get_component<platform::BoxCollider2D>(); }

void JingBi::on_created() {
  if (GameObject* gm = game_object().engine().find("GameManager")) gameManager = gm->get_component<GameManager>();
  animator = game_object().get_component<platform::Animator>();
}

void JingBi::on_start() {
  BaseClass::on_start();
  Init(theType);
}

void JingBi::ReUse(JingBiType type, bool iscancollected) {
  // A push still running from the drop's last life would drag it from where it is made now.
  platform::Tweens::kill_all(transform());
  isReachBottom = false;
  // Must be cleared before Init, which launches a collection flight when it finds this flag set.
  isCollected = false;
  isCanCollected = iscancollected;
  game_object().set_active(true);
  // The last life usually ended with the sprite faded to zero, so it has to be made visible again.
  if (auto* sr = Sprite()) platform::Tweens::fade(*sr, 1, 0.05f);
  // Burst hides the bomb and its spark by setting their alpha to zero, and the spark has its own
  // renderer, so both are restored.
  if (type == JingBiType::BlackBomb) {
    if (auto* sr = Sprite()) sr->set_alpha(1);
    if (platform::Transform* spark = transform().find("BombSpark"))
      if (auto* ssr = spark->game_object().get_component<platform::SpriteRenderer>()) ssr->set_alpha(1);
  }
  Init(type);
  // Has to follow Init, which gives all the sprites the order in sortingLayer and would overwrite
  // the random one.
  SetRandomSortingOrder();
}

void JingBi::Init(JingBiType type) {
  theType = type;
  myTag = Global::GetRandomString();
  // A reused drop starts a life of its own: callbacks of its last flight, lie or push are void.
  ++flight_;
  flying_ = false;
  bursting_ = false;
  arrivedSlowed_ = false;
  StopLying();
  pushTween_.kill();
  platform::Engine& engine = game_object().engine();
  if (isInXNiLevel) {
    bkeEndPosition = engine.find(kShellMarkPath);
    if (GameObject* t = engine.find(kShellTextPath)) bkeValueText = t->get_component<platform::Text>();
  } else {
    GetTheTotalMeonMoney();
  }
  isReachBottom = false;
  // The drop must already stand at its starting point when Init runs, because endPos takes its x,
  // and without a camera its y as well, from here.
  Vec3 p = transform().position();
  // The golden bug travels up to the top of the swim area; other kinds go down to the floor line.
  if (type == JingBiType::GoldenBug) {
    endPos = {p.x, availableSwimArea.y_max()};
  } else {
    float floorY = p.y;
    if (platform::Camera* cam = platform::Camera::main()) floorY = cam->screen_to_world_point({0, kFloorLinePixels}).y;
    endPos = {p.x, floorY};
  }
  speed = kFallSpeed;
  // The colliders are switched on before the isCollected test below, because SetCollected switches
  // them off again for a flight.
  if (auto* c = Circle()) c->set_enabled(true);
  // Every kind carries a box for the fish and pets that touch drops; a restored drop that was
  // collected in flight turns it off again below.
  if (auto* b = Box()) b->set_enabled(true);
  // A drop saved in mid-flight comes back with this flag set. Running the collection again sends
  // it to the counter, so its worth is still paid.
  if (isCollected) SetCollected(true);
  // A flight started just above has already moved the sprites to the GUI layer, and that must not
  // be undone.
  if (!flying_) SetAllSpritesOrder(sortingLayer, "Game");
  // Only a bomb keeps this reference; on_trigger_enter ignores contacts when it is empty.
  blackBombBoxCollider = type == JingBiType::BlackBomb ? Box() : nullptr;
}

// Children are included so that parts with their own renderer, such as a bomb's spark, are sorted
// together with the drop.
void JingBi::SetAllSpritesOrder(int order, std::string_view layer) {
  std::vector<platform::SpriteRenderer*> all;
  game_object().get_components_in_children(all, true);
  for (auto* sr : all) {
    sr->sorting_layer = std::string(layer);
    sr->sorting_order = order;
  }
}

void JingBi::SetRandomSortingOrder() {
  int order = platform::Random::range(2, 500);
  std::vector<platform::SpriteRenderer*> all;
  game_object().get_components_in_children(all, true);
  for (auto* sr : all) sr->sorting_order = order;
}

TotalMoney* JingBi::GetTheTotalMeonMoney() {
  if (GameObject* go = game_object().engine().find(kMoneyPath)) theMoney = go->get_component<TotalMoney>();
  return theMoney.get();
}

// Being fully faded in is not required, but a drop that is flying, bursting, collected or inactive
// is refused.
bool JingBi::IsTouchable() const {
  return game_object().active_in_hierarchy() && !isCollected && !flying_ && !bursting_;
}

void JingBi::on_update() {
  // A collected drop is moved by its flight tween, so the fall must not write the position as
  // well.
  if (Global::isGamePaused || isReachBottom || isCollected || !isReadyToFalldown) return;
  GameManager* gm = gameManager.get();
  isSlowDown = gm && gm->IsHasAnimalTortoiseExist();
  if (auto* a = animator.get()) a->speed = isSlowDown ? 0.5f : 1.f;
  speed = isSlowDown ? kSlowFallSpeed : kFallSpeed;
  Vec3 p = transform().position();
  Vec2 here{p.x, p.y};
  Vec2 to = endPos - here;
  float dist = to.length();
  if (dist > kArriveDistance) {
    // The step never exceeds the remaining distance, so a long frame lands on endPos instead of
    // passing it and turning back.
    float step = std::min(speed * platform::Time::delta_time(), dist);
    Vec2 next = here + to * (step / dist);
    transform().set_position({next.x, next.y, p.z});
    return;
  }
  Arrive();
}

void JingBi::Arrive() {
  // Stops on_update from arriving again on the next frame, which would start a second timer or
  // burst.
  isReachBottom = true;
  if (theType == JingBiType::Bti) {
    FadeOut();
  } else if (theType == JingBiType::BlackBomb) {
    Burst();
  } else {
    // The slowdown is read once, at arrival, so the lying time does not change if the tortoise
    // leaves afterwards.
    arrivedSlowed_ = isSlowDown;
    lieTimer_ = delay(arrivedSlowed_ ? kSlowLieSeconds : kLieSeconds, [this] {
      lieTimer_ = 0;
      FadeOut();
    });
  }
}

void JingBi::FadeOut() {
  if (isCollected) return;
  auto* sr = Sprite();
  if (!sr) {
    game_object().set_active(false);
    return;
  }
  platform::Ref<JingBi> self(this);
  const int flight = flight_;
  // The drop can still be collected during these 0.2 seconds. SetCollected then kills this fade,
  // and the tests in the callback keep it from deactivating a drop that is in flight or reused.
  lieFade_ = platform::Tweens::fade(*sr, 0, 0.2f).on_complete([self, flight] {
    if (self && self->flight_ == flight && !self->isCollected) self->game_object().set_active(false);
  });
}

// Covers both halves of lying, the waiting timer and the fade after it. A lieTimer_ of zero means
// no timer is pending.
void JingBi::StopLying() {
  if (lieTimer_) cancel(lieTimer_);
  lieTimer_ = 0;
  lieFade_.kill();
}

void JingBi::SetCollected(bool /*isPlaySound*/) {
  // One flight at a time: a tap, the finger, a pet or a fish reaching a drop already on its way
  // to the counter changes nothing, so the worth is paid once.
  if (!isCanCollected || flying_ || bursting_) return;
  flying_ = true;
  isCollected = true;
  StopLying();
  pushTween_.kill();
  // A pet's push (the pellet eater's throw up) must not steer the flight.
  platform::Tweens::kill_all(transform());
  SetAllSpritesOrder(kFlightSortingOrder, "GUI");
  // A drop caught halfway through its fade becomes opaque again. This works only because StopLying
  // has already ended that fade.
  if (auto* sr = Sprite()) sr->set_alpha(1);
  if (auto* c = Circle()) c->set_enabled(false);
  // Every collider goes: a golden bug in flight is no longer food for the big-head fish.
  if (auto* b = Box()) b->set_enabled(false);
  // The counter is looked up again for this flight, since PayWorth uses theMoney when the drop
  // lands.
  if (!isInXNiLevel) GetTheTotalMeonMoney();
  AudioManager::PlaySound(WorthOf(theType).sound, 1);

  platform::Engine& engine = game_object().engine();
  Vec3 target = transform().position();
  if (isInXNiLevel) {
    if (!bkeEndPosition) bkeEndPosition = engine.find(kShellMarkPath);
    if (GameObject* mark = bkeEndPosition.get()) target = mark->transform().position();
  } else if (GameObject* icon = engine.find(kMoneyIconPath)) {
    target = icon->transform().position();
  }
  target.z = transform().position().z;
  // The time grows with the distance. If no mark or icon was found, the target is the drop's own
  // place and the duration is 0; the worth is still paid.
  float duration = Vec3::distance(transform().position(), target) / kFlightSpeed;
  platform::Ref<JingBi> self(this);
  const int flight = flight_;
  platform::Tweens::move(transform(), target, duration)
      .set_ease(platform::Ease::OutExpo)
      .on_complete([self, flight] {
        if (self) self->PayWorth(flight);
      });
  if (auto* sr = Sprite()) {
    // The fade fills the last 0.1 seconds: a flight of 0.6 seconds starts fading at 0.5. For a
    // flight shorter than 0.1 the delay is clamped to 0, and the fade outlasts the move.
    platform::Tweens::fade(*sr, 0, 0.1f)
        .set_delay(std::max(0.f, duration - 0.1f))
        .on_complete([self, flight] {
          if (self) self->EndFlight(flight);
        });
  } else {
    // Without a sprite no fade would report the end, so the drop is paid and deactivated right
    // away.
    EndFlight(flight);
  }
}

// Called from the end of the move and again from EndFlight. With flight_ at 3, the first call
// stores 3 in paidFlight_ and pays; the second finds 3 there and returns. A call from an earlier
// flight fails the first test.
void JingBi::PayWorth(int flight) {
  if (flight != flight_ || paidFlight_ == flight) return;
  paidFlight_ = flight;
  Worth w = WorthOf(theType);
  if (isInXNiLevel) {
    // The shells are credited before the label is written, so the text shows the new total. A
    // missing label does not prevent the credit.
    DataManager::ChangeBeKeValueBy(w.shells);
    if (!bkeValueText)
      if (GameObject* t = game_object().engine().find(kShellTextPath)) bkeValueText = t->get_component<platform::Text>();
    if (auto* label = bkeValueText.get()) label->set_text(std::to_string(DataManager::GetBKeValue()));
  } else if (TotalMoney* money = theMoney.get()) {
    money->AddMoney(w.money);
  }
}

void JingBi::EndFlight(int flight) {
  if (flight != flight_) return;
  // The fade may finish before the move reports its end; the worth is still paid, once.
  PayWorth(flight);
  flying_ = false;
  game_object().set_active(false);
}

// Removes the drop without sound or payment. A drop in flight is refused, because its worth is
// already on the way to the counter.
void JingBi::SetEated() {
  if (flying_ || bursting_) return;
  isCollected = true;
  StopLying();
  if (auto* c = Circle()) c->set_enabled(false);
  game_object().set_active(false);
}

void JingBi::DrivedUpByAnimalBianbianFish() {
  if (!IsTouchable()) return;
  // The push is 2.5 to 3.4 units high at an average of 1.6 to 2.7 units per second; 3 units at 2
  // per second take 1.5 seconds.
  float d = platform::Random::range(0.1f, 1.f) + 2.4f;
  float duration = d / (platform::Random::range(0.1f, 1.2f) + 1.5f);
  Vec3 to = transform().position() + Vec3{0, d, 0};
  // Kept in a field so that Init and SetCollected can stop the push before they take over the
  // position.
  pushTween_ = platform::Tweens::move(transform(), to, duration).set_ease(platform::Ease::OutSine);
}

void JingBi::Burst() {
  // isCollected halts the fall, while bursting_ blocks further touches and keeps the bomb out of
  // the save data.
  isCollected = true;
  bursting_ = true;
  StopLying();
  if (auto* c = Circle()) c->set_enabled(false);
  // A bursting bomb kills no second fish.
  if (auto* b = Box()) b->set_enabled(false);
  if (auto* sr = Sprite()) sr->set_alpha(0);
  if (platform::Transform* spark = transform().find("BombSpark"))
    if (auto* ssr = spark->game_object().get_component<platform::SpriteRenderer>()) ssr->set_alpha(0);
  // The bomb stays active but invisible for a second, which outlasts the second bubble, due within
  // 0.35 seconds at the bomb's position.
  delay(1, [this] {
    bursting_ = false;
    game_object().set_active(false);
  });
  AudioManager::PlaySound(SoundType::Explode1, 1);
  BombBubble();
  delay(platform::Random::range(0.f, 0.35f), [this] { BombBubble(); });
}

void JingBi::BombBubble() {
  GameManager* gm = gameManager.get();
  if (!gm) return;
  Vec3 p = transform().position();
  // Each bubble is shifted by up to 0.2 units on both axes, so the two seldom appear on the same
  // spot.
  Vec2 at{p.x + platform::Random::range(-0.2f, 0.2f), p.y + platform::Random::range(-0.2f, 0.2f)};
  if (GameObject* bubble = gm->ShowAlienDieQiPao(at, 200))
    if (auto* sr = bubble->get_component<platform::SpriteRenderer>()) sr->set_alpha(platform::Random::range(0.2f, 0.7f));
}

void JingBi::on_trigger_enter(platform::Collider2D& other) {
  if (theType != JingBiType::BlackBomb || !IsTouchable()) return;
  platform::BoxCollider2D* box = blackBombBoxCollider.get();
  // The drop also carries a circle, so the contact must be with the box before it counts.
  if (!box || !box->is_touching(other)) return;
  GameObject& og = other.game_object();
  bool fishTag = og.compare_tag("ZJFish") || og.compare_tag("FourLeggedFish");
  // For this tag only the fish's box collider sets the bomb off; its other colliders are ignored.
  bool twoTongsBody = og.compare_tag("TwoTongsFish") && other.kind() == platform::ColliderKind::Box;
  if (!fishTag && !twoTongsBody) return;
  JLFish* fish = og.get_component<JLFish>();
  // A dead or inactive fish does not use up the bomb.
  if (!fish || fish->IsDead() || !og.active_in_hierarchy()) return;
  fish->Dead(true, true);
  Burst();
}

std::string JingBi::GetSaveData() const {
  // A bomb that burst has nothing left to restore; written as collected it would pay on restore.
  if (!game_object().active_in_hierarchy() || bursting_) return "";
  Vec3 p = transform().position();
  // isCollected is stored as it is, so a drop saved in flight is collected again when Init runs
  // after the restore.
  return platform::write_record(JingBiDataObject{theType, isCollected, {p.x, p.y}, sortingLayer, isCanCollected});
}

// Only fills in fields and starts nothing. It has to run before on_start, whose Init reads the
// type, position, sorting order and collected flag set here.
void JingBi::InitFromSavedData(const JingBiDataObject& data) {
  transform().set_position({data.pos.x, data.pos.y, 0});
  isCollected = data.isCollected;
  theType = data.type;
  sortingLayer = data.layerOrder;
  isCanCollected = data.isCanCollected;
}

const char* JingBi::StateName() const {
  if (!game_object().active_in_hierarchy()) return "inactive";
  // The order of the tests matters: a bomb that burst on the floor, or a drop collected there,
  // also has isReachBottom set and would otherwise be reported as lying.
  if (bursting_) return "bursting";
  if (flying_) return "flying";
  if (isReachBottom) return "lying";
  return "falling";
}

void JingBi::describe(platform::DumpFields& out) const {
  out.add("type", static_cast<int>(theType));
  out.add("state", StateName());
  out.add("isCollected", isCollected);
  out.add("isCanCollected", isCanCollected);
}
