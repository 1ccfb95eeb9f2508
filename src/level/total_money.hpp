#pragma once
// The coin counter at the top right of the level screen. The level's money lives here and is
// shown by the counter's own label; buying checks GetMoney first, the counter has no bound.
#include "foundation/global.hpp"
#include "platform/core/behaviour.hpp"
#include "platform/core/object.hpp"
#include "platform/ui/text.hpp"

class TotalMoney : public platform::Behaviour {
 public:
  platform::Ref<platform::Text> txt;
  bool isBlinkNoMoney = false;

  int GetMoney() const { return money_; }
  void SetMoney(int m);
  // Held at the ends of int: a chest on a counter near the top cannot turn it negative.
  void AddMoney(int addby) { SetMoney(Global::SaturatingAdd(money_, addby)); }
  void DecreaseMoney(int decreaseBy) { SetMoney(Global::SaturatingAdd(money_, -static_cast<long long>(decreaseBy))); }
  // Warning sound every time; one red blink at a time.
  void NotEnoughMoneyWarn();

  void describe(platform::DumpFields& out) const override;

 protected:
  // The label is taken at creation so that the controller's start-up can set the money before
  // this object's own start.
  void on_created() override;

 private:
  void FindLabel();
  // The label is written only from here, so the number is kept beside it rather than parsed back.
  int money_ = 0;
};
