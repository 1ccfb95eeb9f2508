#pragma once
// Which aliens a level's waves bring. A wave picks one row of `picks`: with one row no draw is
// made; with two, r from {0, 1} picks the first row when r != 0 and the second when r == 0; with
// more, r from {0 .. n-1} picks row r. Each row names the alien at the first entry point and the
// one at the second (which comes only when two points were prepared).
#include <vector>

enum class WaveAlien { None, Blue, Yellow, Pangzi, MissleCar, EgihtClawFish, StoneMan, LongBone };

struct WavePick {
  WaveAlien first = WaveAlien::None;
  WaveAlien second = WaveAlien::None;
  bool operator==(const WavePick&) const = default;
};

struct AlienWaveDef {
  // 0: the level has no waves of its own and keeps the controller's hook.
  int aliensPerWave = 0;
  // The last level's way: a wave brings the controller's current `alienCountThisTime`, set to 2
  // after every spawn, so the first wave after the scene starts brings one alien.
  bool countFromController = false;
  std::vector<WavePick> picks;

  bool HasWaves() const { return aliensPerWave > 0 || countFromController; }
  // The number of values r is drawn from; 1 means no draw.
  int DrawRange() const { return picks.size() > 1 ? static_cast<int>(picks.size()) : 1; }
  WavePick Pick(int r) const {
    if (picks.empty()) return {};
    if (picks.size() == 1) return picks[0];
    if (picks.size() == 2) return r != 0 ? picks[0] : picks[1];
    if (r < 0 || r >= static_cast<int>(picks.size())) r = 0;
    return picks[static_cast<std::size_t>(r)];
  }
};
