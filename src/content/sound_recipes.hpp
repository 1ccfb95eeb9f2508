#pragma once
// The game's sounds and tunes, synthesised in code: every sound type and every tune has a clip
// of its own, the same on every run.
#include "foundation/sound_type.hpp"
#include "platform/audio/audio_clip.hpp"

namespace content {

class SoundRecipes {
 public:
  static platform::AudioClipPtr sound(SoundType type);
  // Made to loop without a click.
  static platform::AudioClipPtr music(MusicType type);
  // The tunes of the musical aquarium fish: kMelodyCount short melodies, each its own.
  static constexpr int kMelodyCount = 29;
  static platform::AudioClipPtr melody(int index);
};

}  // namespace content
