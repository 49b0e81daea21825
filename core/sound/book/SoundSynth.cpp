/*
 * Turns a clip or a tune into 16-bit samples. RenderVoice makes one layer by running an oscillator
 * through optional filters and an envelope, and both Render overloads sum such layers into a float
 * mix that Quantise scales to integers once its peak is known. A clip's mix grows to fit its
 * voices and echoes and is then faded; a tune's mix has a fixed length, and whatever runs past the
 * end is folded back to the start. No state outlives a call: noise seeds come from names and
 * indices, so the same book gives the same samples.
 */
#include "core/sound/book/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

using Voice = SoundBook::Voice;
using Wave = SoundBook::Wave;
constexpr double Pi = std::numbers::pi;
// Keeps the release above zero, since RenderVoice divides by it, and gives a voice with r=0 a
// short ramp of 220 samples instead of a click.
constexpr float MinRelease = 0.005f;
constexpr int FilterStride = 32;  // samples between cut-off updates of a swept filter

// FNV-1a with the salt mixed into the start value. Zero is replaced by 1 because the xorshift
// noise in RenderVoice would stay at zero for good.
uint32_t Hash(std::string_view s, uint32_t salt) {
    uint32_t h = 2166136261u ^ salt;
    for (char c : s) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    return h ? h : 1u;
}

// Band-limited step correction for the square and saw waves.
double Blep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

// A two-pole filter (the usual audio-cookbook low- and high-pass).
struct Biquad {
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    // Replaces the coefficients but leaves the sample history alone, so a swept cut-off can be
    // updated in mid-voice without a restart. The cut-off is held between 10 and 19845 Hz, below
    // half the sample rate; q must be above zero.
    void Set(bool high, double cutoff, double q) {
        cutoff = std::clamp(cutoff, 10.0, 0.45 * SoundSynth::SampleRate);
        const double w = 2.0 * Pi * cutoff / SoundSynth::SampleRate;
        const double alpha = std::sin(w) / (2.0 * q), c = std::cos(w), a0 = 1.0 + alpha;
        if (high) {
            b0 = (1.0 + c) / 2.0 / a0;
            b1 = -(1.0 + c) / a0;
        } else {
            b0 = (1.0 - c) / 2.0 / a0;
            b1 = (1.0 - c) / a0;
        }
        b2 = b0;
        a1 = -2.0 * c / a0;
        a2 = (1.0 - alpha) / a0;
    }
    double Run(double x) {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        // The older samples must move first, or x2 and y2 would receive the new values.
        x2 = x1, x1 = x, y2 = y1, y1 = y;
        return y;
    }
};

float Peak(const std::vector<float>& mix) {
    float peak = 0.f;
    for (float v : mix) peak = std::max(peak, std::abs(v));
    return peak;
}

// Clamps before scaling by 32767, so an overshoot flattens instead of wrapping round to the
// opposite sign.
std::vector<int16_t> Quantise(const std::vector<float>& mix, float scale) {
    std::vector<int16_t> out(mix.size());
    for (size_t i = 0; i < mix.size(); ++i)
        out[i] = static_cast<int16_t>(std::lround(std::clamp(mix[i] * scale, -1.f, 1.f) * 32767.f));
    return out;
}

// The voices of one drum hit at full velocity.
std::vector<Voice> DrumVoices(std::string_view drum) {
    // A sustain of 0 lets d alone shape the hit. The noise layers pass a frequency of 1 that has
    // no effect on their sound, as the noise oscillator ignores the phase. An unknown or empty
    // drum name yields no voices.
    auto make = [](Wave wave, float len, float freq0, float freq1, float d, float r, float gain) {
        Voice v;
        v.wave = wave;
        v.len = len;
        v.freq0 = freq0;
        v.freq1 = freq1;
        v.a = 0.001f;
        v.d = d;
        v.s = 0.f;
        v.r = r;
        v.gain = gain;
        return v;
    };
    std::vector<Voice> out;
    if (drum == "kick") {
        out.push_back(make(Wave::Sine, 0.14f, 150.f, 44.f, 0.11f, 0.06f, 1.f));
        Voice click = make(Wave::Noise, 0.006f, 1.f, 0.f, 0.004f, 0.006f, 0.25f);
        click.lp0 = 2500.f;
        out.push_back(click);
    } else if (drum == "snare") {
        Voice body = make(Wave::Noise, 0.08f, 1.f, 0.f, 0.05f, 0.08f, 0.7f);
        body.hp = 1400.f;
        body.lp0 = 9000.f;
        out.push_back(body);
        out.push_back(make(Wave::Triangle, 0.05f, 210.f, 160.f, 0.035f, 0.04f, 0.55f));
    } else if (drum == "hat") {
        Voice hat = make(Wave::Noise, 0.02f, 1.f, 0.f, 0.015f, 0.03f, 0.4f);
        hat.hp = 7000.f;
        out.push_back(hat);
    } else if (drum == "clap") {
        Voice clap = make(Wave::Noise, 0.05f, 1.f, 0.f, 0.035f, 0.09f, 0.7f);
        clap.hp = 900.f;
        clap.lp0 = 5000.f;
        clap.q = 1.2f;
        out.push_back(clap);
    }
    return out;
}

}  // namespace

// The result holds len plus the release, and the level may pass 1, because scaling is left to the
// callers.
std::vector<float> SoundSynth::RenderVoice(const Voice& v, float pitch, uint32_t seed) {
    const double sr = SampleRate;
    const double release = std::max(v.r, MinRelease);
    const size_t held = static_cast<size_t>(std::lround(v.len * sr));
    const size_t total = held + static_cast<size_t>(std::lround(release * sr));
    std::vector<float> out(total);

    double freq = v.freq0 * pitch;
    // The factor per sample that reaches freq1 after the held part: 880 to 440 Hz over 4410
    // samples gives about 0.999843. It is a ratio, so pitch shifts both ends of the sweep alike.
    const double sweep = v.freq1 > 0.f && held > 0 ? std::pow(static_cast<double>(v.freq1) / v.freq0, 1.0 / held) : 1.0;
    const double lpSweep = v.lp1 > 0.f && v.lp0 > 0.f && held > 0
                               ? std::pow(static_cast<double>(v.lp1) / v.lp0, static_cast<double>(FilterStride) / held)
                               : 1.0;
    double cutoff = v.lp0;
    // The decay falls to 1/e in d seconds. With d at 0 it stays at 1, and the sustain level then
    // has no effect.
    const double decayStep = v.d > 0.f ? std::exp(-1.0 / (v.d * sr)) : 1.0;
    double decay = 1.0;
    Biquad low, high;
    if (v.hp > 0.f) high.Set(true, v.hp, v.q);
    double phase = 0.0, modPhase = 0.0;
    uint32_t noise = seed ? seed : 1u;

    for (size_t i = 0; i < total; ++i) {
        const double t = static_cast<double>(i) / sr;
        const double attack = v.a > 0.f ? std::min(t / v.a, 1.0) : 1.0;
        if (t >= v.a) decay *= decayStep;
        double env = attack * (v.s + (1.0 - v.s) * decay);
        if (i >= held) {
            // The release scales whatever level the envelope has reached, so it joins without a
            // jump; halfway through, the factor is 0.25.
            const double x = std::min(static_cast<double>(i - held) / (release * sr), 1.0);
            env *= (1.0 - x) * (1.0 - x);
        }

        double f = freq;
        // Vibrato bends a copy of the frequency, so it does not build up in the sweep. A depth of
        // 50 cents moves it by at most about 2.9 percent.
        if (v.vibCents > 0.f) f *= std::pow(2.0, v.vibCents / 1200.0 * std::sin(2.0 * Pi * v.vibRate * t));
        const double dt = std::min(f / sr, 0.5);
        double p = phase;
        // The index is in radians and the phase in cycles, hence the division by two pi. The sum
        // can leave 0 to 1, so it is wrapped again below.
        if (v.fmIndex > 0.f) p += v.fmIndex * env * std::sin(2.0 * Pi * modPhase) / (2.0 * Pi);
        p -= std::floor(p);

        double osc = 0.0;
        switch (v.wave) {
            case Wave::Sine: osc = std::sin(2.0 * Pi * p); break;
            case Wave::Triangle: {
                // The shift by three quarters makes the wave start at 0 and rise, as the sine
                // does: p 0 gives 0 and p 0.25 gives 1.
                const double q = p + 0.75 - std::floor(p + 0.75);
                osc = 4.0 * std::abs(q - 0.5) - 1.0;
                break;
            }
            case Wave::Saw: osc = 2.0 * p - 1.0 - Blep(p, dt); break;
            case Wave::Square: {
                // With duty 0.25 the plain levels average -0.5; taking that off gives 1.5 and
                // -0.5, which average zero.
                osc = (p < v.duty ? 1.0 : -1.0) - (2.0 * v.duty - 1.0);  // without its offset
                // Moves the falling edge at duty to phase 0, so the same correction serves it with
                // the opposite sign.
                const double shifted = p - v.duty + 1.0;
                osc += Blep(p, dt) - Blep(shifted - std::floor(shifted), dt);
                break;
            }
            case Wave::Noise:
                noise ^= noise << 13;
                noise ^= noise >> 17;
                noise ^= noise << 5;
                osc = static_cast<double>(noise) / 2147483647.5 - 1.0;
                break;
        }

        if (v.lp0 > 0.f) {
            // Recomputing the sine and cosine for each sample would be costly, so the cut-off
            // moves in steps of 32 samples, and lpSweep is the factor for one such step.
            if (i % FilterStride == 0) {
                low.Set(false, cutoff, v.q);
                if (i < held) cutoff *= lpSweep;
            }
            osc = low.Run(osc);
        }
        if (v.hp > 0.f) osc = high.Run(osc);
        out[i] = static_cast<float>(osc * env * v.gain);

        // Phases are accumulated rather than computed from t, which keeps the wave continuous
        // while the frequency changes.
        phase += f / sr;
        phase -= std::floor(phase);
        modPhase += f * v.fmRatio / sr;
        modPhase -= std::floor(modPhase);
        if (i < held) freq *= sweep;
    }
    return out;
}

std::vector<int16_t> SoundSynth::Render(const SoundBook::Clip& clip) {
    const float pitch = std::pow(2.f, clip.pitch / 12.f);
    std::vector<float> mix;
    for (size_t k = 0; k < clip.voices.size(); ++k) {
        const Voice& v = clip.voices[k];
        // The voice index salts the seed, so two noise voices in one clip do not share the same
        // noise.
        const std::vector<float> voice = RenderVoice(v, pitch, Hash(clip.name, static_cast<uint32_t>(k)));
        const size_t start = static_cast<size_t>(std::lround(v.at * SampleRate));
        if (mix.size() < start + voice.size()) mix.resize(start + voice.size());
        for (size_t i = 0; i < voice.size(); ++i) mix[start + i] += voice[i];
    }
    if (clip.echoCount > 0 && clip.echoDelay > 0.f) {
        const size_t delay = static_cast<size_t>(std::lround(clip.echoDelay * SampleRate));
        // Echoes are added from a copy, or later ones would repeat earlier ones. With 0.1:0.5:3
        // the copies start 4410 samples apart at levels 0.5, 0.25 and 0.125.
        const std::vector<float> dry = mix;
        mix.resize(dry.size() + delay * static_cast<size_t>(clip.echoCount));
        float level = 1.f;
        for (int e = 1; e <= clip.echoCount; ++e) {
            level *= clip.echoFeedback;
            for (size_t i = 0; i < dry.size(); ++i) mix[i + delay * static_cast<size_t>(e)] += dry[i] * level;
        }
    }
    // The fades cover 132 and 529 samples and bring the first and last sample to zero. They run
    // before the peak is measured, so the scale fits the faded sound.
    const size_t in = static_cast<size_t>(FadeInSeconds * SampleRate);
    const size_t outLen = static_cast<size_t>(FadeOutSeconds * SampleRate);
    for (size_t i = 0; i < mix.size(); ++i) {
        double g = 1.0;
        if (i < in) g *= std::pow(std::sin(0.5 * Pi * static_cast<double>(i) / in), 2.0);
        const size_t fromEnd = mix.size() - 1 - i;
        if (fromEnd < outLen) g *= std::pow(std::sin(0.5 * Pi * static_cast<double>(fromEnd) / outLen), 2.0);
        mix[i] = static_cast<float>(mix[i] * g);
    }
    const float peak = Peak(mix);
    double power = 0.0;
    for (float v : mix) power += static_cast<double>(v) * v;
    const float rms = mix.empty() ? 0.f : static_cast<float>(std::sqrt(power / static_cast<double>(mix.size())));
    // Dense clips (square waves, long chords) would sound louder than sparse ones at the same peak.
    float scale = peak > 0.f ? EffectPeak / peak : 0.f;
    // The lower scale wins: at peak 1, an average of 0.5 gives 0.5, while an average of 0.1 keeps
    // 0.85.
    if (rms > 0.f) scale = std::min(scale, EffectRmsCap / rms);
    return Quantise(mix, scale);
}

size_t SoundSynth::SamplesPerBeat(const SoundBook::Tune& tune) {
    return static_cast<size_t>(std::lround(60.0 * SampleRate / tune.bpm));
}

std::vector<int16_t> SoundSynth::Render(const SoundBook::Tune& tune) {
    // Whole samples per beat, so every note starts on the same sample in each pass of the loop.
    const size_t beat = SamplesPerBeat(tune);
    // Taken from the rounded beat, not from bpm, so note lengths agree with the loop's own grid.
    const double beatSeconds = static_cast<double>(beat) / SampleRate;
    const size_t length = beat * static_cast<size_t>(tune.beats);
    std::vector<float> mix(length);
    auto add = [&](const std::vector<float>& voice, size_t start) {
        // The modulo folds tails onto the start, and a voice longer than the loop overlaps itself.
        // The tune needs a length of at least one beat.
        for (size_t i = 0; i < voice.size(); ++i) mix[(start + i) % length] += voice[i];
    };
    for (size_t p = 0; p < tune.parts.size(); ++p) {
        const SoundBook::Part& part = tune.parts[p];
        const std::vector<Voice> drum = DrumVoices(part.drum);
        // One noise seed per part and layer: every hit of a drum sounds alike, as a drum machine's do.
        const uint32_t seed = Hash(tune.name, static_cast<uint32_t>(p * 1009));
        for (const SoundBook::Note& note : part.notes) {
            // Counted in samples, not seconds: the same rounding in every pass.
            const double onBeat = static_cast<double>(note.beat) * static_cast<double>(beat);
            const size_t start = static_cast<size_t>(std::lround(onBeat)) +
                                 static_cast<size_t>(std::lround(part.voice.at * SampleRate));
            if (!part.drum.empty()) {
                for (size_t k = 0; k < drum.size(); ++k) {
                    Voice v = drum[k];
                    // A drum part passes on just its gain and its start offset; its other voice
                    // settings do not reach the hit.
                    v.gain *= part.voice.gain * note.velocity;
                    add(RenderVoice(v, 1.f, seed + static_cast<uint32_t>(k)), start);
                }
                continue;
            }
            for (size_t k = 0; k < note.freqs.size(); ++k) {
                Voice v = part.voice;
                v.freq0 = note.freqs[k];
                v.freq1 = 0.f;
                // The gate shortens the held part and the release follows it: one beat at 120 bpm
                // with gate 0.9 holds for 0.45 seconds.
                v.len = static_cast<float>(note.beats * beatSeconds * part.gate);
                v.gain *= note.velocity;
                add(RenderVoice(v, 1.f, seed + static_cast<uint32_t>(k)), start);
            }
        }
    }
    const float peak = Peak(mix);
    // A silent mix gets scale 0, which avoids dividing by zero. No fade is applied, since it would
    // leave a dip at the loop point.
    return Quantise(mix, peak > 0.f ? MusicPeak / peak : 0.f);
}
