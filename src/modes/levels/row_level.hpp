#pragma once
// The level hooks a row of data drives, for the adventure, time and challenge levels alike: the
// chain's reveals after the shared grow-up handling, after each purchase and at the sonar, and
// the waves through the shared wave hook. Each purchase hook runs its base's first. A level with no waves of its own keeps its base's.
#include <concepts>

#include "level/left_v_menu_bar.hpp"
#include "modes/levels/alien_wave_hook.hpp"
#include "modes/levels/level_row.hpp"
#include "modes/levels/shop_bar_reveals.hpp"

template <class Base, std::derived_from<LevelRow> Row>
class RowLevel : public Base {
 public:
  explicit RowLevel(const Row& def) : def_(def) {}
  const Row& Def() const { return def_; }

  LevelType GetLevelType() const override { return def_.levelType; }
  void ShowAlien(bool alienComeOutAtOnce) override {
    if (!def_.waves.HasWaves()) {
      Base::ShowAlien(alienComeOutAtOnce);
      return;
    }
    AlienWaveHook::ShowAlien(*this, def_.waves, alienComeOutAtOnce, [this] { OnWaveWarned(); });
  }
  void OnGMShiWuTypeDidSucceed() override { Base::OnGMShiWuTypeDidSucceed(); After(ShopPurchase::ShiWuType); }
  void OnGMXiaoSRYDidSucceed() override { Base::OnGMXiaoSRYDidSucceed(); After(ShopPurchase::XiaoSRY); }
  void OnGMFourLeggedFishDidSucceed() override { Base::OnGMFourLeggedFishDidSucceed(); After(ShopPurchase::FourLegged); }
  void OnGMTwoTongsFishDidSucceed() override { Base::OnGMTwoTongsFishDidSucceed(); After(ShopPurchase::TwoTongs); }
  void OnGMBigHeadFishDidSucceed() override { Base::OnGMBigHeadFishDidSucceed(); After(ShopPurchase::BigHead); }
  void DisplayAllRequiredMenuButtons() override { ShopBarReveals::Apply(this->menuBar.get(), def_.chain.all); }
  void OnZJFishGrowUpEvent(ZJFishType newtype, platform::Vec2 pos, Direction direction, int leftCountTimer,
                           int generateJingBiTimeCountTmp, platform::Vec2 nextPos, int sortingOrder,
                           int timercounForChildBirth, bool isXNiLevelFish,
                           const XNiPurchasedFishData* xnifishData) override {
    Base::OnZJFishGrowUpEvent(newtype, pos, direction, leftCountTimer, generateJingBiTimeCountTmp, nextPos,
                              sortingOrder, timercounForChildBirth, isXNiLevelFish, xnifishData);
    if (newtype == ZJFishType::biggest) ShopBarReveals::Apply(this->menuBar.get(), def_.chain.grows);
  }

 protected:
  // Runs inside the announcement of a warned wave, before its aliens come.
  virtual void OnWaveWarned() {}

 private:
  void After(ShopPurchase purchase) { ShopBarReveals::Apply(this->menuBar.get(), def_.chain.RevealsAfter(purchase)); }
  const Row& def_;
};
