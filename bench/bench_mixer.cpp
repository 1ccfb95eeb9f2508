// Mixing one device chunk with many voices: the audio thread must finish well inside the chunk's
// 23 ms, with the pitch resampling and fades every voice takes.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/audio/audio_synth.hpp"
#include "platform/sdl/voice_mixer.hpp"

namespace {

using platform::AudioSynth;
using platform::sdl::VoiceMixer;

void BM_MixChunk(benchmark::State& state) {
  const auto voices = int(state.range(0));
  auto tune = AudioSynth::clip("tune", AudioSynth::tone(AudioSynth::Wave::Triangle, 220, 2.0, 0.2f), true);
  auto blip = AudioSynth::clip("blip", AudioSynth::tone(AudioSynth::Wave::Sine, 880, 0.5, 0.2f));
  VoiceMixer mixer;
  std::vector<float> out(1024 * 2);
  std::uint64_t frame = 0;
  for (auto _ : state) {
    // A fresh snapshot each chunk, with voices coming and going, as a busy tank has.
    std::vector<VoiceMixer::Voice> snapshot;
    snapshot.push_back({1, tune, 0, 0.6f, 1, true, false});
    for (int v = 1; v < voices; ++v)
      snapshot.push_back({std::uint64_t(v) * 1000 + (frame + std::uint64_t(v)) / 8, blip, 0, 0.5f, 1 + 0.1f * float(v % 8), false, true});
    mixer.submit(std::move(snapshot));
    mixer.mix(out.data(), 1024, 2);
    benchmark::DoNotOptimize(out.data());
    ++frame;
  }
  state.SetItemsProcessed(state.iterations() * 1024);
}
BENCHMARK(BM_MixChunk)->Arg(1)->Arg(8)->Arg(32);

}  // namespace

BENCHMARK_MAIN();
