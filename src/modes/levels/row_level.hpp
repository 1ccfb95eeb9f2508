#pragma once
// The level hooks a row of data drives, for the time and challenge levels: the chain's reveals
// after the shared grow-up handling, after each purchase and at the sonar, and the waves through
// the shared wave hook.
#include "level/left_v_menu_bar.hpp"
#include "modes/levels/alien_wave_hook.hpp"
#include "modes/levels/big_level_def.hpp"
#include "modes/levels/shop_bar_reveals.hpp"

template <class Base>
class RowLevel : public Base {
 public:
  explicit RowLevel(const BigLevelDef& def) : def_(def) {}
  const BigLevelDef& Def() const { return def_; }

  LevelType GetLevelType() const override { return def_.levelType; }
  void ShowAlien(bool alienComeOutAtOnce) override { AlienWaveHook::ShowAlien(*this, def_.waves, alienComeOutAtOnce); }
  void OnGMXiaoSRYDidSucceed() override { After(ShopPurchase::XiaoSRY); }
  void OnGMFourLeggedFishDidSucceed() override { After(ShopPurchase::FourLegged); }
  void OnGMTwoTongsFishDidSucceed() override { After(ShopPurchase::TwoTongs); }
  void OnGMBigHeadFishDidSucceed() override { After(ShopPurchase::BigHead); }
  void DisplayAllRequiredMenuButtons() override { ShopBarReveals::Apply(this->menuBar.get(), def_.chain.all); }
  void OnZJFishGrowUpEvent(ZJFishType newtype, platform::Vec2 pos, Direction direction, int leftCountTimer,
                           int generateJingBiTimeCountTmp, platform::Vec2 nextPos, int sortingOrder,
                           int timercounForChildBirth, bool isXNiLevelFish,
                           const XNiPurchasedFishData* xnifishData) override {
    Base::OnZJFishGrowUpEvent(newtype, pos, direction, leftCountTimer, generateJingBiTimeCountTmp, nextPos,
                              sortingOrder, timercounForChildBirth, isXNiLevelFish, xnifishData);
    if (newtype == ZJFishType::biggest) ShopBarReveals::Apply(this->menuBar.get(), def_.chain.grows);
  }

 private:
  void After(ShopPurchase purchase) { ShopBarReveals::Apply(this->menuBar.get(), def_.chain.RevealsAfter(purchase)); }
  const BigLevelDef& def_;
};
