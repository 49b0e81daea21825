#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The game's sounds as a text book of synthesised clips (effects) and looping tunes (music). Each entry is
// rendered to "<name>.wav" by SoundSynth. Format, one statement a line, '#' starts a comment:
//
//   clip NAME [like=OTHER] [pitch=SEMITONES] [echo=SECONDS:FEEDBACK:COUNT]
//     voice KEY=VALUE ...          one sound layer; several voices mix
//   tune NAME bpm=N beats=N         the loop lasts a whole number of beats
//     part KEY=VALUE ...           one instrument; its notes follow on `notes` lines
//     notes C5:1 E5:0.5 -:0.5 C4+E4+G4:2 ...   pitch:beats[:velocity], '-' rests, '+' makes a chord
//     part drum=kick|snare|hat|clap step=BEATS pattern=x.o.  one hit per character ('x' full, 'o' soft)
//
// A name with spaces is written in double quotes. Voice keys: wave (sine triangle square saw noise), at, len, r
// (seconds: start, held length, release), freq=A[:B] (Hz, swept exponentially over len), a, d, s (attack time,
// decay time constant, sustain level), gain, lp=A[:B] (low-pass cut-off, swept), hp (high-pass cut-off), q, duty,
// fm=RATIO:INDEX (a sine modulator whose depth follows the envelope), vib=RATE:CENTS. A part takes the same keys
// (freq comes from its notes) plus gate (the held share of each note) and octave (shifts its notes).
struct SoundBook {
    enum class Wave { Sine, Triangle, Square, Saw, Noise };
    struct Voice {
        Wave wave = Wave::Sine;
        float at = 0.f, len = 0.1f, r = 0.02f;
        float freq0 = 440.f, freq1 = 0.f;  // freq1 0: no sweep
        float a = 0.002f, d = 0.f, s = 1.f;
        float gain = 1.f;
        float lp0 = 0.f, lp1 = 0.f, hp = 0.f, q = 0.707f;
        float duty = 0.5f;
        float fmRatio = 0.f, fmIndex = 0.f;
        float vibRate = 0.f, vibCents = 0.f;
    };
    struct Clip {
        std::string name;
        std::vector<Voice> voices;
        float pitch = 0.f;  // semitones, applied to every voice
        float echoDelay = 0.f, echoFeedback = 0.f;
        int echoCount = 0;
    };
    struct Note {
        float beat = 0.f, beats = 1.f;
        std::vector<float> freqs;  // empty: a rest or a drum hit
        float velocity = 1.f;
    };
    struct Part {
        Voice voice;
        float gate = 0.9f;
        int octave = 0;
        std::string drum;  // empty for a pitched part
        std::vector<Note> notes;
    };
    struct Tune {
        std::string name;
        float bpm = 120.f;
        float beats = 16.f;  // a whole number
        std::vector<Part> parts;
    };

    std::vector<Clip> clips;
    std::vector<Tune> tunes;

    // Reads a book; on a fault, none with `error` set to the line number and reason.
    static std::optional<SoundBook> Parse(std::string_view text, std::string* error);
    // The frequency of a note name such as "C5", "F#3" or "Bb4" (A4 = 440 Hz); none for anything else.
    static std::optional<float> NoteFrequency(std::string_view name);
    // Every entry's name, clips then tunes, in book order.
    std::vector<std::string> Names() const;
};
