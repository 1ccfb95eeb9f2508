/*
 * Runs a cycle of resting, opening, staying open and closing, steered by a seconds counter,
 * animation events and a per-frame timer. The base class's counter starts an opening, and the
 * opening clip's end event sets isOpening, from which the 13 s are measured. When they run out the
 * closing pose is chosen by whether the pearl was taken, and the closing clip's event returns it
 * to rest. Saved data must be read before start-up, because start-up resumes the pose and the
 * counter from it.
 */
#include "pets/animal_zheng_zhu_bei.hpp"

#include <algorithm>
#include <cmath>

#include "foundation/audio_manager.hpp"
#include "foundation/global.hpp"
#include "pets/pet_host.hpp"
#include "pets/animal_zheng_zhu_bei_data_object.hpp"
#include "platform/animation/animator.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/storage/record.hpp"
#include "platform/graphics/sprite_renderer.hpp"
#include "platform/core/time.hpp"
#include "platform/animation/tweens.hpp"
#include "tank/pickups/jing_bi.hpp"

void AnimalZhengZhuBei::on_created() {
  JLAnimal::on_created();
  // The first marker found wins, so the order of the paths is a priority. With none present,
  // zzbPosition keeps its default of (1.2, -1.5).
  for (const char* path : {"B1/AnimalZhengZhuBeiPlaceHolder", "B2/AnimalZhengZhuBeiPlaceHolder",
                           "B3/AnimalZhengZhuBeiPlaceHolder", "B4/AnimalZhengZhuBeiPlaceHolder",
                           "X1/AnimalZhengZhuBeiPlaceHolder", "BossBg/AnimalZhengZhuBeiPlaceHolder"}) {
    if (platform::GameObject* mark = game_object().engine().find(path)) {
      const platform::Vec3 p = mark->transform().position();
      zzbPosition = {p.x, p.y};
      break;
    }
  }
  add_event_handler("ZhengzhubeiOpenAnimationDidFinish", [this] { isOpening = true; });
  add_event_handler("ZhengzhubeiCloseAnimationDidFinish", [this] {
    // The picked flag is cleared after the closing pose has used it, together with the return to
    // the resting pose.
    Delay(0.08f, [this] {
      SetPose({"isHuXi"}, {"isOpen", "isCloseNoZhengzhu", "isCloseWithZhengzhu", "isZZCollected", "isOpenMaxWithZZState"});
      isZZPicked = false;
    });
  });
}

void AnimalZhengZhuBei::on_start() {
  JLAnimal::on_start();
  // An oyster saved while open goes straight back to its open pose, with or without its pearl. One
  // saved at the full 13 s skips this and is closed by the first unpaused update.
  if (isInitFromSavedData && isOpening && keepOpeningWithZZTimeCounter < KeepOpeningWithZZDuration) {
    SetPose({"isOpen"}, {"isHuXi", "isCloseNoZhengzhu", "isCloseWithZhengzhu"});
    if (animator) {
      animator->set_bool("isZZCollected", isZZPicked);
      animator->set_bool("isOpenMaxWithZZState", !isZZPicked);
    }
  }
  // Must come before BeginCounter, which ticks at once: a restored 39 becomes 40 on that tick and
  // opens the oyster. The condition holds the count still while it is open.
  counter_ = timerCount;
  if (!IsBossLevel())
    BeginCounter(GenerateZZDuration, true, [this] { Open(); }, [this] { return !isOpening; });
  if (isComeKDouBSheng) {
    if (isInitFromSavedData) SetPosition2({RestoredX(Position2().x), posYUseForKDouBSheng});
    const platform::Vec3 from = transform().position();
    const platform::Vec3 to{from.x, posYUseForKDouBSheng, 0};
    // The duration is distance over 1.4, so a drop of 2.8 units takes 2 s. A restored oyster was
    // just put at the target height and has no way left to go.
    platform::Tweens::move(transform(), to, platform::Vec3::distance(from, to) / 1.4f).set_ease(platform::Ease::OutCubic);
  } else {
    SetPosition2(zzbPosition);
  }
}

void AnimalZhengZhuBei::Open() {
  SetPose({"isOpen"}, {"isHuXi", "isCloseNoZhengzhu", "isCloseWithZhengzhu", "isZZCollected", "isOpenMaxWithZZState"});
  keepOpeningWithZZTimeCounter = 0;
  isZZPicked = false;
  AudioManager::PlaySound(SoundType::ZhengzhubeiOpen, 1);
}

void AnimalZhengZhuBei::on_update() {
  // Mirrors the counter before the pause test, so the public value stays current in a paused game
  // too.
  timerCount = counter_;
  if (Global::isGamePaused || !isOpening) return;
  keepOpeningWithZZTimeCounter += platform::Time::delta_time();
  if (keepOpeningWithZZTimeCounter < KeepOpeningWithZZDuration) return;
  // Clearing the flag first lets the counter run again and makes this branch run once per opening.
  isOpening = false;
  keepOpeningWithZZTimeCounter = 0;
  SetPose({}, {"isOpen", "isHuXi", "isOpenMaxWithZZState"});
  if (animator) {
    animator->set_bool("isCloseNoZhengzhu", isZZPicked);
    animator->set_bool("isCloseWithZhengzhu", !isZZPicked);
    animator->set_bool("isZZCollected", isZZPicked);
  }
  AudioManager::PlaySound(SoundType::ZhengzhubeiClose, 1);
}

void AnimalZhengZhuBei::ZhengZhuBeiDidTouch() {
  // One pearl per opening: the picked flag blocks further taps until the next Open or the end of
  // closing.
  if (IsBossLevel() || isZZPicked || !isOpening || !GM()) return;
  const platform::SpriteRenderer* sr = Sprite();
  platform::GameObject* pearl =
      GM()->CreateJingBi(JingBiType::ZhenZhu, Position2(), (sr ? sr->sorting_order : 0) + 1, true);
  if (pearl) {
    platform::Ref<platform::GameObject> ref(pearl);
    // The pearl is collected a moment later through a reference that is tested again, since the
    // coin may be gone or already collected by then.
    Delay(0.01f, [ref] {
      if (JingBi* coin = ref ? ref->get_component<JingBi>() : nullptr; coin && !coin->isCollected) coin->SetCollected(true);
    });
  }
  isZZPicked = true;
  SetPose({"isOpen", "isZZCollected"}, {"isHuXi", "isCloseNoZhengzhu", "isCloseWithZhengzhu", "isOpenMaxWithZZState"});
}

std::string AnimalZhengZhuBei::GetSaveData() const {
  AnimalZhengZhuBeiDataObject data;
  // Saves counter_ itself, as timerCount lags behind it until the next update.
  data.timerCount = counter_;
  data.keepOpeningWithZZTimeCounter = keepOpeningWithZZTimeCounter;
  data.isOpening = isOpening;
  data.isZZPicked = isZZPicked;
  data.pos = Position2();
  data.isFromKdouBSheng = isComeKDouBSheng;
  return platform::write_record(data);
}

void AnimalZhengZhuBei::InitFromSavedData(const std::string& text) {
  AnimalZhengZhuBeiDataObject data;
  // Empty or unreadable text leaves every default in place and the restored flag off, so start-up
  // treats the oyster as new.
  if (text.empty() || !platform::read_record(text, data)) return;
  isInitFromSavedData = true;
  isOpening = data.isOpening;
  isZZPicked = data.isZZPicked;
  timerCount = counter_ = RestoredCount(data.timerCount);
  // Open for no more than its whole time.
  keepOpeningWithZZTimeCounter =
      std::isfinite(data.keepOpeningWithZZTimeCounter)
          ? std::clamp(data.keepOpeningWithZZTimeCounter, 0.f, KeepOpeningWithZZDuration)
          : 0.f;
  // Keeps just the saved x, as the height is fixed. The isComeKDouBSheng flag must already be set
  // when this runs.
  if (isComeKDouBSheng) SetPosition2({data.pos.x, posYUseForKDouBSheng});
}
