// The sound book reader: any text reads as a book or fails with the line and reason. A book that reads names
// every entry once and holds finite numbers only.
#include <cmath>
#include <cstdint>
#include <set>
#include <string>

#include "FuzzSupport.h"
#include "core/sound/book/SoundBook.h"

namespace {
// False for NaN and for both infinities.
bool Finite(float v) { return std::isfinite(v); }

// Shared by clip voices and tune parts, so a numeric field added to Voice needs adding to this
// list to be checked in both places.
void CheckVoice(const SoundBook::Voice& v) {
    for (float f : {v.at, v.len, v.r, v.freq0, v.freq1, v.a, v.d, v.s, v.gain, v.lp0, v.lp1, v.hp, v.q, v.duty,
                    v.fmRatio, v.fmIndex, v.vibRate, v.vibCents})
        FUZZ_CHECK(Finite(f));
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = (fuzz::Quiet(), true);
    (void)ready;
    std::string error;
    const std::optional<SoundBook> book = SoundBook::Parse(fuzz::Text(data, size), &error);
    if (!book) {
        // A failed parse must give its reason through the out parameter.
        FUZZ_CHECK(!error.empty());
        return 0;
    }
    const std::vector<std::string> names = book->Names();
    // Clips and tunes share one set of names. Two clips and a tune must give three names, and the
    // set below must still hold three, so a clip and a tune with the same name fail as surely as
    // two clips would.
    FUZZ_CHECK(names.size() == book->clips.size() + book->tunes.size());
    FUZZ_CHECK(std::set<std::string>(names.begin(), names.end()).size() == names.size());
    for (const SoundBook::Clip& clip : book->clips) {
        FUZZ_CHECK(!clip.name.empty());
        FUZZ_CHECK(Finite(clip.pitch) && Finite(clip.echoDelay) && Finite(clip.echoFeedback));
        for (const SoundBook::Voice& v : clip.voices) CheckVoice(v);
    }
    for (const SoundBook::Tune& tune : book->tunes) {
        FUZZ_CHECK(!tune.name.empty());
        FUZZ_CHECK(Finite(tune.bpm) && Finite(tune.beats));
        for (const SoundBook::Part& part : tune.parts) {
            // A part has one voice for its notes, so it is checked once, outside the note loop.
            CheckVoice(part.voice);
            for (const SoundBook::Note& note : part.notes) {
                FUZZ_CHECK(Finite(note.beat) && Finite(note.beats) && Finite(note.velocity));
                // A note can hold several frequencies, and an empty list passes.
                for (float f : note.freqs) FUZZ_CHECK(Finite(f));
            }
        }
    }
    return 0;
}
