#pragma once
// Which head of the long-bone alien leads, stored as its number.
enum class PowerSourceType : int { RoundHead = 0, SharpHead = 1 };
