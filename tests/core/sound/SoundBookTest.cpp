/*
 * Checks the text book that describes the game's sounds, the synth that renders it, the shipped
 * wave files and the wave codec. Small inline books test the parser, and the real book is parsed
 * once and shared through Book(). From there the tests compare two paths to the same samples:
 * Rendered() synthesizes an entry from the book, and Shipped() decodes the file of that name. The
 * remaining checks hold the shipped samples to limits on edges, peaks, length and looping.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "core/sound/GameClips.h"
#include "core/sound/book/SoundBook.h"
#include "core/sound/book/SoundSynth.h"
#include "core/sound/book/WaveCodec.h"
#include "platform/store/TextAssets.h"

namespace fs = std::filesystem;

namespace {

// Opened as binary so that no byte of a wave file is translated as a line ending. A file that
// cannot be opened gives an empty string.
std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

fs::path SoundFolder() { return fs::path(platform::TextAssets::Root()) / "Sound"; }

// The book is parsed on the first call and kept for the whole test program. If parsing fails, the
// error is reported in the test that happened to call first, and later callers get an empty book.
// EXPECT is needed because ASSERT cannot return from a function that has a result.
const SoundBook& Book() {
    static const SoundBook book = [] {
        const fs::path path = fs::path(platform::TextAssets::Root()) / ".." / "assets-src" / "Sound" / "SoundBook.txt";
        std::string error;
        auto parsed = SoundBook::Parse(ReadAll(path), &error);
        EXPECT_TRUE(parsed) << error;
        return parsed.value_or(SoundBook{});
    }();
    return book;
}

// Looks among the clips first, then among the tunes; an unknown name gives no samples.
std::vector<int16_t> Rendered(const std::string& name) {
    for (const auto& c : Book().clips)
        if (c.name == name) return SoundSynth::Render(c);
    for (const auto& t : Book().tunes)
        if (t.name == name) return SoundSynth::Render(t);
    return {};
}

// When decoding gives nothing the result is an empty Wave, so the callers' size checks report the
// name instead of reading a missing value.
WaveCodec::Wave Shipped(const std::string& name) {
    return WaveCodec::Decode(ReadAll(SoundFolder() / (name + ".wav"))).value_or(WaveCodec::Wave{});
}

}  // namespace

TEST(SoundBook, RefusesFaultyEntriesNamingTheLine) {
    struct Case {
        const char* text;
        const char* why;
    };
    const Case cases[] = {
        {"clip a\n  voice wave=buzz\n", "line 2: unknown wave"},
        {"clip a\n  voice len=0.1 colour=red\n", "unknown voice key"},
        {"clip a\n  voice\nclip a\n  voice\n", "line 3: \"a\" is named twice"},
        {"clip a\n", "has no voice"},
        {"clip b like=a\n", "like names no earlier clip"},
        {"clip ../up\n  voice\n", "may not hold a path"},
        {"voice len=1\n", "voice outside a clip"},
        {"tune t bpm=120 beats=4\n  part\n    notes C5:1 H5:1\n", "unknown note \"H5\""},
        {"tune t bpm=120 beats=4\n  part\n    notes C5:1 D5:1\n", "last 2.000000 beats, not 4"},
        {"tune t beats=4\n  part drum=kick step=1 pattern=x?\n", "pattern characters"},
        {"tune t beats=3.5\n  part drum=kick step=1 pattern=x\n", "whole number"},
        {"clip \"open\n", "unclosed quote"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(SoundBook::Parse(c.text, &error)) << c.text;
        EXPECT_NE(error.find(c.why), std::string::npos) << c.text << " -> " << error;
    }
}

TEST(SoundBook, ReadsNotesChordsLikenessAndQuotedNames) {
    std::string error;
    const auto book = SoundBook::Parse(
        "clip base echo=0.1:0.5:2\n  voice wave=square freq=440:880 lp=4000:500\n"
        "clip \"base up\" like=base pitch=12\n"
        "tune t bpm=60 beats=4\n  part gate=0.5 octave=-1\n    notes A4+C#5:2 -:1 Bb3:1:0.5\n",
        &error);
    ASSERT_TRUE(book) << error;
    ASSERT_EQ(book->clips.size(), 2u);
    EXPECT_EQ(book->clips[1].name, "base up");
    // The second clip writes no voice of its own; like=base brings over the voice and the echo.
    EXPECT_EQ(book->clips[1].voices.size(), 1u);
    // The pitch of 12 is kept as a field beside the copied voice and is not worked into its
    // frequencies, so the end frequency still reads 880.
    EXPECT_FLOAT_EQ(book->clips[1].voices[0].freq1, 880.f);
    EXPECT_EQ(book->clips[1].echoCount, 2);
    EXPECT_FLOAT_EQ(book->clips[1].pitch, 12.f);
    const auto& notes = book->tunes[0].parts[0].notes;
    ASSERT_EQ(notes.size(), 2u);  // the rest makes no note
    // octave=-1 halves the written pitches: A4 at 440 Hz becomes 220, and C#5 at 554.37 Hz becomes
    // 277.18. The plus sign puts both into one note.
    EXPECT_NEAR(notes[0].freqs[0], 220.f, 0.01f);
    EXPECT_NEAR(notes[0].freqs[1], 277.18f, 0.01f);
    // The rest still takes up time: two beats of chord and one of rest put the next note on beat
    // 3.
    EXPECT_FLOAT_EQ(notes[1].beat, 3.f);
    EXPECT_NEAR(notes[1].freqs[0], 116.54f, 0.01f);
    EXPECT_FLOAT_EQ(notes[1].velocity, 0.5f);
}

TEST(SoundBook, NamesEveryClipTheGameHasAndNothingElse) {
    const std::vector<std::string> names = Book().Names();
    const std::set<std::string> book(names.begin(), names.end());
    // A name used twice would make the set smaller than the list.
    EXPECT_EQ(book.size(), names.size());
    std::set<std::string> game;
    for (std::string_view n : GameClips::Names()) game.insert(std::string(n));
    // Comparing whole sets catches both a clip the book lacks and one the game does not know.
    EXPECT_EQ(book, game);
    for (std::string_view n : GameClips::Music())
        EXPECT_TRUE(std::any_of(Book().tunes.begin(), Book().tunes.end(), [&](const auto& t) { return t.name == n; }))
            << n << " is a looping tune";
}

// The shipped files are what the book renders to (run devtools/render_sounds after editing the book).
TEST(SoundBook, ShippedClipsAreRenderedFromTheBook) {
    std::set<std::string> expected;
    for (const std::string& name : Book().Names()) {
        expected.insert(name + ".wav");
        const WaveCodec::Wave wave = Shipped(name);
        const std::vector<int16_t> now = Rendered(name);
        EXPECT_EQ(wave.rate, SoundSynth::SampleRate) << name;
        // Must stop the test on a mismatch, since the loop below indexes both lists by the length
        // of the rendered one.
        ASSERT_EQ(wave.samples.size(), now.size()) << name << ": re-render the book";
        size_t worst = 0;
        for (size_t i = 0; i < now.size(); ++i)
            worst = std::max<size_t>(worst, static_cast<size_t>(std::abs(wave.samples[i] - now[i])));
        // Two steps of a 16-bit sample are allowed, which leaves room for small rounding
        // differences in the synth's arithmetic.
        EXPECT_LE(worst, 2u) << name << ": re-render the book";
    }
    uintmax_t total = 0;
    std::error_code ec;
    // With an error code, a folder that cannot be opened gives an empty listing instead of an
    // exception. Any file whose name is not a book name plus .wav fails, so leftovers of renamed
    // clips show up.
    for (const auto& entry : fs::directory_iterator(SoundFolder(), ec)) {
        EXPECT_TRUE(expected.count(entry.path().filename().string())) << entry.path() << " is not in the book";
        total += entry.file_size(ec);
    }
    EXPECT_LT(total, 8u * 1024u * 1024u);
}

TEST(SoundBook, EffectsStartAndEndInSilenceAtTheCommonPeak) {
    constexpr int Edge = 8;
    constexpr int Quiet = 328;  // 1% of full scale
    for (const SoundBook::Clip& clip : Book().clips) {
        const std::vector<int16_t> s = Shipped(clip.name).samples;
        // More than 16 samples keeps the two edges from overlapping and the indexes below in
        // range.
        ASSERT_GT(s.size(), 2u * Edge) << clip.name;
        for (int i = 0; i < Edge; ++i) {
            EXPECT_LE(std::abs(s[static_cast<size_t>(i)]), Quiet) << clip.name << " starts with a click";
            EXPECT_LE(std::abs(s[s.size() - 1 - static_cast<size_t>(i)]), Quiet) << clip.name << " ends with a click";
        }
        int peak = 0;
        // Widened to int first, because 32768, the size of the lowest sample, does not fit in 16
        // bits.
        for (int16_t v : s) peak = std::max(peak, std::abs(static_cast<int>(v)));
        // The extra 1 allows for rounding at the peak. The lower bound of 0.3 is 9830 out of
        // 32767.
        EXPECT_LE(peak, static_cast<int>(SoundSynth::EffectPeak * 32767.f) + 1) << clip.name;
        EXPECT_GE(peak, static_cast<int>(0.3f * 32767.f)) << clip.name << " is too quiet";
        EXPECT_LT(s.size(), static_cast<size_t>(2 * SoundSynth::SampleRate)) << clip.name << " is an effect";
    }
}

// Played back to back, a loop sounds like one unbroken performance: the tune written out twice in a row renders
// to the shipped loop twice, so every note ringing over the loop's end carries on into its start.
TEST(SoundBook, TunesLoopWithoutASeam) {
    for (const SoundBook::Tune& tune : Book().tunes) {
        const std::vector<int16_t> loop = Shipped(tune.name).samples;
        // A loop must be exactly its beats long; a tail rendered past the last beat would delay
        // the restart.
        ASSERT_EQ(loop.size(), SoundSynth::SamplesPerBeat(tune) * static_cast<size_t>(tune.beats)) << tune.name;
        SoundBook::Tune twice = tune;
        twice.beats = 2 * tune.beats;
        for (SoundBook::Part& part : twice.parts) {
            // The count is fixed before the loop because the loop appends to the same list;
            // reading the size each time would never end. Each note is copied before the append,
            // which may move the list's storage. In a 4-beat tune, a note on beat 3 comes again on
            // beat 7.
            const size_t n = part.notes.size();
            for (size_t k = 0; k < n; ++k) {
                SoundBook::Note again = part.notes[k];
                again.beat += tune.beats;
                part.notes.push_back(again);
            }
        }
        const std::vector<int16_t> both = SoundSynth::Render(twice);
        ASSERT_EQ(both.size(), 2 * loop.size()) << tune.name;
        int worst = 0;
        for (size_t i = 0; i < both.size(); ++i)
            worst = std::max(worst, std::abs(static_cast<int>(both[i]) - loop[i % loop.size()]));
        EXPECT_LE(worst, 2) << tune.name << ": the loop does not join its start";
        int peak = 0;
        for (int16_t v : loop) peak = std::max(peak, std::abs(static_cast<int>(v)));
        EXPECT_NEAR(peak, SoundSynth::MusicPeak * 32767.f, 2.f) << tune.name;
    }
}

TEST(WaveCodec, EncodesAndDecodesMonoSixteenBit) {
    // Holds both ends of the 16-bit range as well as small values of either sign.
    const std::vector<int16_t> samples = {0, 1, -1, 32767, -32768, 1234};
    const std::string bytes = WaveCodec::Encode(samples, 44100);
    // A 44-byte header and two bytes per sample: 56 bytes for these six.
    EXPECT_EQ(bytes.size(), 44u + 2u * samples.size());
    const auto wave = WaveCodec::Decode(bytes);
    ASSERT_TRUE(wave);
    EXPECT_EQ(wave->rate, 44100);
    EXPECT_EQ(wave->samples, samples);
    // Cutting at 50 leaves 6 of the 12 data bytes that the header announces.
    EXPECT_FALSE(WaveCodec::Decode(bytes.substr(0, 50))) << "a cut data chunk";
    std::string stereo = bytes;
    // Byte 22 is the low byte of the channel count in the wave header.
    stereo[22] = 2;
    EXPECT_FALSE(WaveCodec::Decode(stereo));
    for (const char* rate : {"\0\0\0\0", "\xff\xff\xff\xff"}) {  // no rate, or one past the largest int
        std::string bad = bytes;
        // The sample rate takes bytes 24 to 27. The explicit length of 4 is needed because the
        // zero bytes would otherwise end the text at once.
        bad.replace(24, 4, rate, 4);
        EXPECT_FALSE(WaveCodec::Decode(bad)) << "rate " << static_cast<int>(static_cast<uint8_t>(rate[0]));
    }
}
