#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/sound/book/SoundBook.h"

// Renders the entries of a sound book to mono 16-bit samples at SampleRate. Effects are peak-normalised to
// EffectPeak (a dense one less, keeping its average at EffectRmsCap) and faded in and out over a few
// milliseconds; tunes are peak-normalised to MusicPeak and their notes' tails wrap round to the start, so the
// loop joins without a seam. Rendering is deterministic.
class SoundSynth {
public:
    static constexpr int SampleRate = 44100;
    static constexpr float EffectPeak = 0.85f;
    static constexpr float EffectRmsCap = 0.25f;  // a dense effect stays below this average level
    static constexpr float MusicPeak = 0.6f;
    static constexpr float FadeInSeconds = 0.003f;
    static constexpr float FadeOutSeconds = 0.012f;

    static std::vector<int16_t> Render(const SoundBook::Clip& clip);
    static std::vector<int16_t> Render(const SoundBook::Tune& tune);
    // A tune's beat in whole samples; the loop is `beats` of them.
    static size_t SamplesPerBeat(const SoundBook::Tune& tune);

    // One voice at `pitch` times its frequencies, `len + r` seconds long, unscaled; `seed` drives its noise.
    static std::vector<float> RenderVoice(const SoundBook::Voice& voice, float pitch, uint32_t seed);
};
