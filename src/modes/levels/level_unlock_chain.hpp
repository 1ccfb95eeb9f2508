#pragma once
// What a level reveals in its shop bar and when: the buttons shown when a fish grows to the
// biggest size, after each purchase that drives the chain, and all at once when the white dolphin
// sounds. The adventure, time and challenge levels are rows of this data.
#include <vector>

// The shop bar's show operations by their short names (egg, weapon and random pet take a price).
enum class ShopRevealOp {
  Fish,        // ShowGMZJFishButton
  Mother,      // ShowGMFishMomButton
  Food,        // ShowGMShiWuTypeButton(Little)
  Count,       // ShowGMShiWuMaxCountButton(1)
  Egg,         // ShowUpdateJiDanButton(price, Level0)
  Weapon,      // ShowGMWQTypeButton(price, l0)
  XiaoSRY,     // ShowGMXiaoSRYButton
  BigSRY,      // ShowGMBigSRYButton
  Potion,      // ShowGMYaoShuiButton
  FourLegged,  // ShowGMFourLeggedFishButton
  TwoTongs,    // ShowGMTwoTongsFishButton
  BigHead,     // ShowGMBigHeadFishButton
  RandomPet,   // ShowGMSJianModeRandomAnimalButton(price)
};

struct ShopReveal {
  ShopRevealOp op;
  int price = 0;
  bool operator==(const ShopReveal&) const = default;
};

// The purchases whose events drive a level's chain.
enum class ShopPurchase { ShiWuType, XiaoSRY, FourLegged, TwoTongs, BigHead };

struct LevelUnlockChain {
  struct AfterBuying {
    ShopPurchase purchase;
    std::vector<ShopReveal> reveals;
  };
  std::vector<ShopReveal> all;    // DisplayAllRequiredMenuButtons, in order
  std::vector<ShopReveal> grows;  // after the shared grow-up handling, on `biggest`
  std::vector<AfterBuying> afterBuying;

  // The reveals after that purchase; empty when the level does not hook it.
  const std::vector<ShopReveal>& RevealsAfter(ShopPurchase purchase) const {
    static const std::vector<ShopReveal> none;
    for (const AfterBuying& a : afterBuying)
      if (a.purchase == purchase) return a.reveals;
    return none;
  }
};
