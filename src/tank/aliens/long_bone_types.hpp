#pragma once
// The long-bone alien's small closed sets.

// Which head leads the chain.
enum class PowerSourceType : int { RoundHead = 0, SharpHead = 1 };

enum class ALBSegmentType : int { RoundHead = 0, Bone = 1, SharpHead = 2 };

// A segment's facing; Middle faces the viewer until its first turn.
enum class ALBDirection : int { Middle = 0, Left = 1, Right = 2 };
