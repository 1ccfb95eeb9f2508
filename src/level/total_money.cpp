/*
 * Keeps the money and its label in step: every change passes through SetMoney, which stores the
 * number even when there is no label to write.
 */
#include "level/total_money.hpp"

#include <string>

#include "foundation/data_manager.hpp"
#include "foundation/global.hpp"
#include "foundation/audio_manager.hpp"
#include "platform/core/dump_fields.hpp"
#include "platform/core/game_object.hpp"
#include "platform/animation/tweens.hpp"

void TotalMoney::on_created() { FindLabel(); }

void TotalMoney::FindLabel() {
  if (!txt) txt = game_object().get_component<platform::Text>();
}

void TotalMoney::SetMoney(int m) {
  money_ = m;
  FindLabel();
  if (txt) txt->set_text(std::to_string(m));
}

void TotalMoney::NotEnoughMoneyWarn() {
  AudioManager::PlaySound(SoundType::Warning, 1);
  if (isBlinkNoMoney) return;
  FindLabel();
  // Leaving before the flag is set matters: without a tween nothing would clear it again.
  if (!txt) return;
  isBlinkNoMoney = true;
  platform::Ref<TotalMoney> self(this);
  // Six loops of 0.25 seconds blink for 1.5 seconds, and the flag holds off a second tween until
  // then.
  platform::Tweens::color(*txt, platform::Color{1, 0, 0, 1}, 0.25f)
      .set_loops(6, platform::LoopType::Restart)
      .on_complete([self] {
        if (!self) return;
        if (self->txt) self->txt->set_color(platform::Color::white());
        self->isBlinkNoMoney = false;
      });
}

void TotalMoney::describe(platform::DumpFields& out) const {
  out.add("money", money_);
  out.add("isBlinkNoMoney", isBlinkNoMoney);
}
