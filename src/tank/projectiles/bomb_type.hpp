#pragma once
// The two kinds of projectile that aliens fire, and the pet balls' and weapon hits' kinds.
enum class BombType : int { GuideBomb = 0, EnergyBall = 1 };

enum class QiuType : int { Zhu = 0, Lan = 1, ShaTan = 2 };

enum class WeaponHitType : int { type1 = 0, type2, type3, type4, type5, type6 };
