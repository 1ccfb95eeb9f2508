/*
 * Runs a wandering pet whose counter makes it drop a Bti item, and whose shaking and bubbles wait
 * for a call to ShakeMe and DisplayDaPengTiBubbles. The running count lives in counter_;
 * timerCount mirrors it and carries a restored value into on_start. InitFromSavedData has to run
 * before on_start, since isInitDataFromSaved decides there whether facing and place are kept or
 * drawn at random.
 */
#include "pets/animal_b_zi.hpp"

#include <cmath>

#include "foundation/asset_manager.hpp"
#include "foundation/global.hpp"
#include "pets/animal_b_zi_data_object.hpp"
#include "pets/pet_host.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/random.hpp"
#include "platform/core/time.hpp"
#include "platform/graphics/sprite_renderer.hpp"
#include "platform/storage/record.hpp"
#include "tank/effects/bubble_manager.hpp"

void AnimalBZi::on_created() {
  JLAnimal::on_created();
  AddTurnEndHandler("ZSAnimationDidFinish", 0.08f, "isMove", "isZSheng");
}

void AnimalBZi::on_start() {
  JLAnimal::on_start();
  isReachTargetPos = true;
  speed = 0.3f;
  // The saved place was already set by InitFromSavedData, so only the facing is shown here. With
  // isComeKDouBSheng and no record, neither is touched.
  if (isInitDataFromSaved) {
    SetDirection(theDirection);
  } else if (!isComeKDouBSheng) {
    theDirection = GetRandomDirection();
    SetDirection(theDirection);
    // One made from a fish stays where the fish was.
    if (!isIgnoreRandomPosition) SetPosition2(GetRandomPosition());
  }
  counter_ = timerCount;
  BeginCounter(kPeriod, false, [this] {
    if (!GM()) return;
    const platform::Vec2 p = Position2();
    const platform::SpriteRenderer* sr = Sprite();
    // The item appears 0.2 below the pet and one sorting step lower, so it is drawn behind it.
    GM()->CreateJingBi(JingBiType::Bti, {p.x, p.y - 0.2f}, (sr ? sr->sorting_order : 0) - 1, true);
  });
}

void AnimalBZi::on_update() {
  timerCount = counter_;
  if (Global::isGamePaused) return;
  if (isShaking) {
    // A jitter in the plane: the pets never leave z 0.
    const float a = platform::Random::range(0.f, 6.2831853f), r = platform::Random::range(0.f, 1.f);
    const platform::Vec2 jitter{r * std::cos(a), r * std::sin(a)};
    // The offset is at most 8 units a second: a frame of 0.02 s moves the pet by up to 0.16.
    SetPosition2(Position2() + jitter * (8 * platform::Time::delta_time()));
  }
  WanderByPattern(0.08f, "isMove", "isZSheng");
}

void AnimalBZi::ShakeMe() {
  isShaking = true;
  Delay(kShakeSeconds, [this] { isShaking = false; });
}

void AnimalBZi::DisplayDaPengTiBubbles() {
  const platform::GameTemplate* tmpl = AssetManager::At(AssetManager::GetAssetManager().particleTemplates, 0);
  if (!tmpl) return;
  platform::GameObject* mark = game_object().find("BubblePosition");
  const platform::Vec3 at = (mark ? mark->transform() : transform()).position();
  platform::GameObject& burst = game_object().engine().instantiate(*tmpl, at);
  if (auto* bm = burst.get_component<BubbleManager>()) {
    bm->rateOverTime = 3;
    bm->maxParticles = 3;
    bm->xscale = 0.06f;
  }
}

std::string AnimalBZi::GetSaveData() const {
  AnimalBZiDataObject data;
  data.timeCount = counter_;
  data.theDirection = theDirection;
  data.pos = Position2();
  return platform::write_record(data);
}

void AnimalBZi::InitFromSavedData(const std::string& text) {
  AnimalBZiDataObject data;
  // Nothing is changed on empty or unreadable text, and on_start then treats the pet as a new one.
  if (text.empty() || !platform::read_record(text, data)) return;
  isInitDataFromSaved = true;
  timerCount = counter_ = RestoredCount(data.timeCount);
  theDirection = SafeDirection(data.theDirection);
  SetPosition2(data.pos);
}
