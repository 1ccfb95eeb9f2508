/*
 * Derives the eight time and challenge rows from adventure levels 5, 10, 15 and 20. Row copies a
 * level's chain and waves and swaps its egg for the mode's own reveal; For then picks a row by
 * mode and number.
 */
#include "modes/levels/big_level_def.hpp"

#include <array>

#include "modes/levels/risk_level_def.hpp"

namespace {

using Op = ShopRevealOp;

// Every egg of the chain becomes the mode's own reveal.
LevelUnlockChain WithOwnEgg(LevelUnlockChain chain, ShopReveal own) {
  // Operation and price are both replaced: level 5's egg at 5000 becomes the random pet at 200 in
  // the time mode.
  auto swap = [&](std::vector<ShopReveal>& list) {
    for (ShopReveal& r : list)
      if (r.op == Op::Egg) r = own;
  };
  swap(chain.all);
  swap(chain.grows);
  for (auto& a : chain.afterBuying) swap(a.reveals);
  return chain;
}

BigLevelDef Row(GameMode mode, int n, ShopReveal own) {
  // For n = 3 this is adventure level 15. ForLevel gives null outside 1 .. 20, so n has to stay
  // within 1 .. 4 here.
  const RiskLevelDef& adventure = *RiskLevelDef::ForLevel(5 * n);
  BigLevelDef d;
  d.mode = mode;
  d.number = n;
  d.levelType = static_cast<LevelType>(static_cast<int>(LevelType::BigLV1) + n - 1);
  d.seconds = n == 1 ? 300 : 600;
  d.chain = WithOwnEgg(adventure.chain, own);
  d.waves = adventure.waves;
  // The sonar's reveal-all runs in an order of these levels' own.
  const ShopReveal food{Op::Food}, count{Op::Count}, fish{Op::Fish}, mother{Op::Mother}, bigHead{Op::BigHead},
      twoTongs{Op::TwoTongs}, xiaoSRY{Op::XiaoSRY}, bigSRY{Op::BigSRY};
  // Set after WithOwnEgg because it replaces the whole list; `own` is therefore placed by hand.
  if (n == 3) d.chain.all = {food, count, fish, {Op::Weapon, 2000}, own, bigHead, twoTongs};
  if (n == 4) d.chain.all = {food, count, mother, {Op::Weapon, 5000}, own, xiaoSRY, bigSRY};
  return d;
}

std::array<BigLevelDef, 8> BuildTable() {
  const ShopReveal randomPet{Op::RandomPet, 200};
  return {Row(GameMode::Timekeeping, 1, randomPet), Row(GameMode::Timekeeping, 2, randomPet),
          Row(GameMode::Timekeeping, 3, randomPet), Row(GameMode::Timekeeping, 4, randomPet),
          Row(GameMode::TZhan, 1, {Op::Egg, 5000}),   Row(GameMode::TZhan, 2, {Op::Egg, 5000}),
          Row(GameMode::TZhan, 3, {Op::Egg, 15000}),  Row(GameMode::TZhan, 4, {Op::Egg, 25000})};
}

}  // namespace

const BigLevelDef* BigLevelDef::For(GameMode mode, int n) {
  static const std::array<BigLevelDef, 8> table = BuildTable();
  if (n < 1 || n > 4) return nullptr;
  if (mode == GameMode::Timekeeping) return &table[static_cast<std::size_t>(n - 1)];
  // The challenge rows follow the four time rows, so n = 1 is index 4 and n = 4 is index 7.
  if (mode == GameMode::TZhan) return &table[static_cast<std::size_t>(n + 3)];
  return nullptr;
}
