/*
 * Builds the twenty adventure levels as one table. The chain functions hold what neighbouring
 * levels share and take the egg price that differs, one and either do the same for simple waves,
 * and Row joins these with the level's pet and caption. ForLevel hands out pointers into the
 * finished table.
 */
#include "modes/levels/risk_level_def.hpp"

#include <array>

namespace {

using Op = ShopRevealOp;
using P = ShopPurchase;
using W = WaveAlien;

constexpr ShopReveal fish{Op::Fish}, mother{Op::Mother}, food{Op::Food}, count{Op::Count}, xiaoSRY{Op::XiaoSRY},
    bigSRY{Op::BigSRY}, potion{Op::Potion}, fourLegged{Op::FourLegged}, twoTongs{Op::TwoTongs}, bigHead{Op::BigHead};
constexpr ShopReveal egg(int price) { return {Op::Egg, price}; }
constexpr ShopReveal weapon(int price) { return {Op::Weapon, price}; }

// A single row with no second alien, so the wave needs no draw.
AlienWaveDef one(W kind) { return {1, false, {{kind}}}; }
// Two rows of one alien: by the two-row rule of Pick a nonzero draw brings a and a zero brings b.
AlienWaveDef either(W a, W b) { return {1, false, {{a}, {b}}}; }

// Levels 3 to 5: the small piranha leads to the egg and the weapon.
LevelUnlockChain PiranhaChain(int eggPrice) {
  // The three brace groups fill `all`, `grows` and `afterBuying`, in that order; the other chains
  // are written the same way.
  return {{food, count, fish, egg(eggPrice), weapon(1000), xiaoSRY},
          {xiaoSRY},
          {{P::XiaoSRY, {egg(eggPrice), weapon(1000)}}}};
}
// Levels 7 to 10: the four-legged fish leads to the egg and the weapon.
LevelUnlockChain FourLeggedChain(int eggPrice) {
  // Growth shows both the four-legged fish and the potion, but just the purchase of the fish leads
  // further.
  return {{food, count, fish, fourLegged, potion, egg(eggPrice), weapon(1000)},
          {fourLegged, potion},
          {{P::FourLegged, {egg(eggPrice), weapon(1000)}}}};
}
// Levels 12 to 15: two-tongs, then big-head, then the weapon and the egg.
LevelUnlockChain BigHeadChain(int eggPrice) {
  // Two purchases in a row drive this chain. On level 15 buying two-tongs shows big-head, and
  // buying big-head shows the weapon at 2000 and the egg at 15000.
  return {{food, count, fish, bigHead, twoTongs, weapon(2000), egg(eggPrice)},
          {twoTongs},
          {{P::TwoTongs, {bigHead}}, {P::BigHead, {weapon(2000), egg(eggPrice)}}}};
}
// Levels 17 to 20: fish mothers; the small piranha leads to the egg, the weapon and the big one.
LevelUnlockChain MotherChain(int eggPrice) {
  // Unlike the chains above, `all` starts from the mother and leaves out the plain fish.
  return {{food, count, mother, weapon(5000), egg(eggPrice), bigSRY, xiaoSRY},
          {xiaoSRY},
          {{P::XiaoSRY, {egg(eggPrice), weapon(5000), bigSRY}}}};
}

RiskLevelDef Row(int n, AnimailType pet, const char* caption, LevelUnlockChain chain, AlienWaveDef waves) {
  RiskLevelDef d;
  d.number = n;
  // Relies on the adventure level types being the first enumerators in level order: level 1 is
  // value 0 and level 20 is value 19.
  d.levelType = static_cast<LevelType>(n - 1);
  d.fuHuaAnimal = pet;
  d.caption = caption;
  d.chain = std::move(chain);
  d.waves = std::move(waves);
  // Levels 5, 10, 15 and 20 give 1, 2, 3 and 4; the other levels keep 0 and open nothing.
  if (n % 5 == 0) d.opensTimeLevels = n / 5;
  return d;
}

std::array<RiskLevelDef, 20> BuildTable() {
  using A = AnimailType;
  // Rows must stand in level order, since ForLevel finds level n at index n - 1. Level 1 has an
  // empty wave def and so keeps the base's ShowAlien. Level 5 has one row of two aliens, which
  // come together, while level 10 has two rows and brings one of the two. Level 20 takes its count
  // from the controller and draws from four rows: r = 2 gives StoneMan and EgihtClawFish.
  std::array<RiskLevelDef, 20> t{
      Row(1, A::WoLiu, "1-1knaT", {{fish, egg(150)}, {egg(150)}, {}}, {}),
      Row(2, A::ZhengZhuBei, "2-1knaT", {{fish, food, count, egg(500)}, {}, {{P::ShiWuType, {count, egg(500)}}}},
          one(W::Blue)),
      Row(3, A::JianFish, "3-1knaT", PiranhaChain(2000), one(W::Yellow)),
      Row(4, A::FishMother, "4-1knaT", PiranhaChain(3000), one(W::Yellow)),
      Row(5, A::SeaHorse, "5-1knaT", PiranhaChain(5000), {2, false, {{W::Yellow, W::Blue}}}),
      Row(6, A::WaterMother, "1-2knaT", {{food, count, fish, egg(750), potion}, {egg(750), potion}, {}},
          one(W::Blue)),
      Row(7, A::FishBone, "2-2knaT", FourLeggedChain(3000), one(W::Yellow)),
      Row(8, A::DaZhaXie, "3-2knaT", FourLeggedChain(5000), one(W::Pangzi)),
      Row(9, A::BeautyFish, "4-2knaT", FourLeggedChain(7500), one(W::MissleCar)),
      Row(10, A::Whale, "5-2knaT", FourLeggedChain(10000), either(W::Pangzi, W::MissleCar)),
      Row(11, A::Tortoise, "1-3knaT",
          {{food, count, fish, twoTongs, egg(1000)}, {twoTongs}, {{P::TwoTongs, {egg(1000)}}}}, one(W::Yellow)),
      Row(12, A::WindupShark, "2-3knaT", BigHeadChain(5000), either(W::MissleCar, W::Pangzi)),
      Row(13, A::LampFish, "3-3knaT", BigHeadChain(7500), one(W::EgihtClawFish)),
      Row(14, A::WhiteHaiTun, "4-3knaT", BigHeadChain(10000), one(W::StoneMan)),
      Row(15, A::Conch, "5-3knaT", BigHeadChain(15000), either(W::StoneMan, W::EgihtClawFish)),
      Row(16, A::BianBianFish, "1-4knaT",
          {{food, count, mother, egg(3000)}, {xiaoSRY}, {{P::XiaoSRY, {egg(3000)}}}}, one(W::Yellow)),
      Row(17, A::FlashFish, "2-4knaT", MotherChain(25000), one(W::EgihtClawFish)),
      Row(18, A::RedShark, "3-4knaT", MotherChain(50000), one(W::LongBone)),
      Row(19, A::RelifeFish, "4-4knaT", MotherChain(75000), one(W::LongBone)),
      Row(20, A::BOSS, "5-4knaT", MotherChain(99999),
          {0, true,
           {{W::LongBone, W::Yellow}, {W::EgihtClawFish, W::Blue}, {W::StoneMan, W::EgihtClawFish},
            {W::MissleCar, W::Yellow}}}),
  };
  // Tips and dialogs concern few levels, so they are set after the rows are built instead of
  // passing through Row. Indexes are one below the level number.
  t[0].tips = RiskLevelDef::Tips::Level1;
  t[1].tips = RiskLevelDef::Tips::Level2;
  t[1].dialogTitle = "PIT ELTTAB";
  t[1].dialogDetail =
      "!SDRAWPU TI TCELFED OT LIAT STI TOOHS !SDRAWNWOD TI HSUP OT DAEH S'NEILA EHT TOOHS";
  // Index 7 is level 8, the first row whose wave brings Pangzi.
  t[7].dialogTitle = "!GNINRAW";
  t[7].dialogDetail =
      "!TI TAEFED OT YAW REHTONA DNIF OS .EIDDAB SIHT TRUH T'NAC SRESAL !GNIHCAORPPA TSAF SI NEILA FO DEERB WEN A";
  return t;
}

}  // namespace

const RiskLevelDef* RiskLevelDef::ForLevel(int n) {
  // Built on the first call, so BigLevelDef can read these rows while it fills its own table,
  // whatever the order of start-up. The table lives until the program ends, and so do the returned
  // pointers.
  static const std::array<RiskLevelDef, 20> table = BuildTable();
  if (n < 1 || n > 20) return nullptr;
  return &table[static_cast<std::size_t>(n - 1)];
}
