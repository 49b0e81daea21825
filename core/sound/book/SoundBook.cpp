/*
 * Reads the line-based text of a sound book into clips, made of voices, and tunes, made of parts
 * with notes. Parse walks the lines, splits each with Words and acts on its first word; clip and
 * tune open an entry, and the voice, part and notes lines that follow add to the one open.
 * Pointers to the open entry and a running beat count carry that state from line to line. Any
 * helper that meets bad input throws a Fault, which Parse catches and turns into an empty result
 * with a message.
 */
#include "core/sound/book/SoundBook.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <set>

namespace {

using Voice = SoundBook::Voice;

// Carries the reason alone; Parse adds the line number when it catches one, so helpers need not
// know where they are.
struct Fault {
    std::string why;
};

// Splits a line into words; a double-quoted word may hold spaces.
std::vector<std::string> Words(std::string_view line) {
    std::vector<std::string> out;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        // A # opens a comment only where a word would begin, so the sharp in "C#4" stays part of
        // its note.
        if (i >= line.size() || line[i] == '#') break;
        std::string word;
        // Quotes count only at the start of a word. To give a key a value with spaces, quote the
        // whole pair, as in "like=compose_follow me"; in like="compose_follow me" the space would
        // still split it.
        if (line[i] == '"') {
            const size_t end = line.find('"', i + 1);
            if (end == std::string_view::npos) throw Fault{"unclosed quote"};
            word = std::string(line.substr(i + 1, end - i - 1));
            i = end + 1;
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') word += line[i++];
        }
        out.push_back(std::move(word));
    }
    return out;
}

// Empty fields are kept: "a::b" gives three, and an empty text gives one. The result is never
// empty, so callers may read the first field unchecked.
std::vector<std::string_view> Split(std::string_view s, char sep) {
    std::vector<std::string_view> out;
    size_t start = 0;
    for (;;) {
        const size_t at = s.find(sep, start);
        out.push_back(s.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return out;
        start = at + 1;
    }
}

// The whole text must be a finite number: "3x", an empty text, "inf" and a leading plus are all
// faults.
float Number(std::string_view s) {
    float v = 0.f;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v))
        throw Fault{"not a number: \"" + std::string(s) + "\""};
    return v;
}

float NonNegative(std::string_view s) {
    const float v = Number(s);
    if (v < 0.f) throw Fault{"negative value: \"" + std::string(s) + "\""};
    return v;
}

// One or two numbers "A" or "A:B".
std::pair<float, float> Range(std::string_view s) {
    const auto parts = Split(s, ':');
    if (parts.size() > 2) throw Fault{"expected A or A:B: \"" + std::string(s) + "\""};
    // A missing second number becomes 0 and is stored as well: "lp=800" sets lp0 to 800 and lp1 to
    // 0, whatever lp1 held before.
    return {NonNegative(parts[0]), parts.size() == 2 ? NonNegative(parts[1]) : 0.f};
}

SoundBook::Wave WaveOf(std::string_view s) {
    static const std::map<std::string_view, SoundBook::Wave> waves = {{"sine", SoundBook::Wave::Sine},
                                                                      {"triangle", SoundBook::Wave::Triangle},
                                                                      {"square", SoundBook::Wave::Square},
                                                                      {"saw", SoundBook::Wave::Saw},
                                                                      {"noise", SoundBook::Wave::Noise}};
    auto it = waves.find(s);
    if (it == waves.end()) throw Fault{"unknown wave \"" + std::string(s) + "\""};
    return it->second;
}

// Applies one KEY=VALUE of a voice; false when the key is not a voice key.
bool SetVoiceKey(Voice& v, std::string_view key, std::string_view value) {
    // A bad value throws, while false means just that the key is unknown. The part statement
    // relies on this to try its own keys next.
    if (key == "wave") v.wave = WaveOf(value);
    else if (key == "at") v.at = NonNegative(value);
    else if (key == "len") v.len = NonNegative(value);
    else if (key == "r") v.r = NonNegative(value);
    else if (key == "a") v.a = NonNegative(value);
    else if (key == "d") v.d = NonNegative(value);
    else if (key == "s") v.s = NonNegative(value);
    else if (key == "gain") v.gain = NonNegative(value);
    else if (key == "hp") v.hp = NonNegative(value);
    else if (key == "q") v.q = std::max(0.1f, NonNegative(value));
    else if (key == "duty") v.duty = std::clamp(NonNegative(value), 0.05f, 0.95f);
    else if (key == "freq") {
        std::tie(v.freq0, v.freq1) = Range(value);
        // Only the first frequency is checked, since the second is 0 whenever a single number is
        // given.
        if (v.freq0 <= 0.f) throw Fault{"freq must be above 0"};
    } else if (key == "lp") std::tie(v.lp0, v.lp1) = Range(value);
    else if (key == "fm") std::tie(v.fmRatio, v.fmIndex) = Range(value);
    else if (key == "vib") std::tie(v.vibRate, v.vibCents) = Range(value);
    else return false;
    return true;
}

// Splits at the first =, so a value may be empty or hold further = signs. Both views point into
// word, which must outlive them.
std::pair<std::string_view, std::string_view> KeyValue(std::string_view word) {
    const size_t eq = word.find('=');
    if (eq == std::string_view::npos || eq == 0) throw Fault{"expected KEY=VALUE: \"" + std::string(word) + "\""};
    return {word.substr(0, eq), word.substr(eq + 1)};
}

// Adds the notes of one line to the part. beat belongs to the caller and runs on, so a melody may
// be spread over several notes lines. "C4+E4:1.5:0.8" at beat 2 gives one note with two pitches,
// 1.5 beats long at velocity 0.8, and moves beat to 3.5.
void ReadNotes(SoundBook::Part& part, const std::vector<std::string>& words, float& beat) {
    for (size_t i = 1; i < words.size(); ++i) {
        const auto fields = Split(words[i], ':');
        if (fields.size() < 2 || fields.size() > 3) throw Fault{"expected PITCH:BEATS: \"" + words[i] + "\""};
        SoundBook::Note note;
        note.beat = beat;
        note.beats = Number(fields[1]);
        if (note.beats <= 0.f) throw Fault{"a note lasts more than 0 beats"};
        if (fields.size() == 3) note.velocity = NonNegative(fields[2]);
        // A "-" is a rest: it adds no note, but its beats still count below.
        if (fields[0] != "-") {
            for (std::string_view pitch : Split(fields[0], '+')) {
                const auto f = SoundBook::NoteFrequency(pitch);
                if (!f) throw Fault{"unknown note \"" + std::string(pitch) + "\""};
                // Each octave doubles or halves the pitch: with octave=-1, A4 is stored as 220
                // instead of 440. The part line comes before its notes, so the shift is already
                // known.
                note.freqs.push_back(*f * std::pow(2.f, static_cast<float>(part.octave)));
            }
            part.notes.push_back(note);
        }
        beat += note.beats;
    }
}

void ReadPattern(SoundBook::Part& part, std::string_view pattern, float step, float beats) {
    if (step <= 0.f) throw Fault{"a drum part needs step=BEATS before pattern"};
    if (pattern.empty()) throw Fault{"empty pattern"};
    // The pattern repeats to fill the tune.
    const int steps = static_cast<int>(std::lround(beats / step));
    // With 16 beats and a step of 0.5 there are 32 steps, so a pattern of 8 characters plays four
    // times and its fourth character first falls on beat 1.5. A pattern that does not divide the
    // tune evenly is cut off at the end.
    for (int k = 0; k < steps; ++k) {
        const char c = pattern[static_cast<size_t>(k) % pattern.size()];
        if (c == '.') continue;
        if (c != 'x' && c != 'o') throw Fault{std::string("pattern characters are x, o and '.', not '") + c + "'"};
        // Drum hits carry no pitches; an x hits at full velocity and an o at 0.55.
        part.notes.push_back({static_cast<float>(k) * step, step, {}, c == 'x' ? 1.f : 0.55f});
    }
}

}  // namespace

// Frequency in equal temperament, counted in semitones from A4 at 440 Hz. For "C5" the letter
// gives -9 and the octave +12, so 3 semitones up make about 523.25 Hz. Octave numbers change at C,
// which is why C lies below A in the table and B above it.
std::optional<float> SoundBook::NoteFrequency(std::string_view name) {
    if (name.size() < 2) return std::nullopt;
    static const std::map<char, int> steps = {{'C', -9}, {'D', -7}, {'E', -5}, {'F', -4},
                                              {'G', -2}, {'A', 0},  {'B', 2}};
    auto it = steps.find(name[0]);
    if (it == steps.end()) return std::nullopt;
    int semis = it->second;
    size_t i = 1;
    if (name[i] == '#') semis += 1, ++i;
    else if (name[i] == 'b') semis -= 1, ++i;
    // Exactly one octave digit must remain. The length is tested first because for "C#" the index
    // already stands at the end of the name.
    if (i + 1 != name.size() || name[i] < '0' || name[i] > '8') return std::nullopt;
    semis += (name[i] - '4') * 12;
    return 440.f * std::pow(2.f, static_cast<float>(semis) / 12.f);
}

std::vector<std::string> SoundBook::Names() const {
    std::vector<std::string> out;
    for (const Clip& c : clips) out.push_back(c.name);
    for (const Tune& t : tunes) out.push_back(t.name);
    return out;
}

std::optional<SoundBook> SoundBook::Parse(std::string_view text, std::string* error) {
    SoundBook book;
    std::set<std::string, std::less<>> names;
    // At most one of clip and tune is set, and part is set only inside a tune. Each is taken
    // afresh right after its emplace_back, since adding an element may move the earlier ones.
    Clip* clip = nullptr;
    Tune* tune = nullptr;
    Part* part = nullptr;
    float noteBeat = 0.f;
    int lineNo = 0;
    auto endPart = [&] {
        // Pitched notes must fill the tune exactly; the margin allows for rounding, as when three
        // notes of 0.3333 add up to 0.9999. Drum parts are exempt because their pattern is already
        // fitted to the length.
        if (part && part->drum.empty() && std::abs(noteBeat - tune->beats) > 1e-3f)
            throw Fault{"the notes of a part of \"" + tune->name + "\" last " + std::to_string(noteBeat) +
                        " beats, not " + std::to_string(tune->beats)};
        part = nullptr;
    };
    try {
        size_t pos = 0;
        // The <= lets a last line without a line break be read; the position is then set past the
        // end to leave the loop. An empty text counts as one blank line and gives an empty book.
        while (pos <= text.size()) {
            const size_t nl = text.find('\n', pos);
            const size_t count = nl == std::string_view::npos ? std::string_view::npos : nl - pos;
            const std::string_view line = text.substr(pos, count);
            pos = nl == std::string_view::npos ? text.size() + 1 : nl + 1;
            ++lineNo;
            const std::vector<std::string> w = Words(line);
            if (w.empty()) continue;
            const std::string& head = w[0];
            if (head == "clip" || head == "tune") {
                // Has to run while tune still points to the part's own tune, whose length it
                // compares.
                endPart();
                if (w.size() < 2 || w[1].empty()) throw Fault{head + " needs a name"};
                // Names also serve as file names, so separators and a leading dot are refused.
                if (w[1].find_first_of("/\\") != std::string::npos || w[1][0] == '.')
                    throw Fault{"a name may not hold a path: \"" + w[1] + "\""};
                // Clips and tunes share one set of names, so a tune cannot reuse a clip's name
                // either.
                if (!names.insert(w[1]).second) throw Fault{"\"" + w[1] + "\" is named twice"};
                clip = nullptr;
                tune = nullptr;
                if (head == "clip") {
                    clip = &book.clips.emplace_back();
                    clip->name = w[1];
                } else {
                    tune = &book.tunes.emplace_back();
                    tune->name = w[1];
                }
                for (size_t i = 2; i < w.size(); ++i) {
                    const auto [key, value] = KeyValue(w[i]);
                    if (clip && key == "like") {
                        // A plain copy for the lambda, because capturing a structured binding is
                        // not allowed before C++20.
                        const std::string_view wanted = value;
                        // The search stops before the last element, the new clip itself, which
                        // already bears its own name and would otherwise match a like to itself.
                        auto it = std::find_if(book.clips.begin(), book.clips.end() - 1,
                                               [wanted](const Clip& c) { return c.name == wanted; });
                        if (it == book.clips.end() - 1)
                            throw Fault{"like names no earlier clip: \"" + std::string(value) + "\""};
                        // The copy overwrites the whole clip, voices included, so only the name is
                        // put back. Keys apply from left to right: "like=x pitch=2" keeps the
                        // pitch, while "pitch=2 like=x" loses it. Voice lines that follow add to
                        // the copied voices.
                        const std::string name = clip->name;
                        *clip = *it;
                        clip->name = name;
                    } else if (clip && key == "pitch") {
                        clip->pitch = Number(value);
                    } else if (clip && key == "echo") {
                        const auto f = Split(value, ':');
                        if (f.size() != 3) throw Fault{"echo=SECONDS:FEEDBACK:COUNT"};
                        // Feedback is capped and the count loses its fraction: "echo=0.2:1:3.7"
                        // gives 0.2, 0.95 and 3.
                        clip->echoDelay = NonNegative(f[0]);
                        clip->echoFeedback = std::min(NonNegative(f[1]), 0.95f);
                        clip->echoCount = static_cast<int>(NonNegative(f[2]));
                    } else if (tune && key == "bpm") {
                        tune->bpm = Number(value);
                        if (tune->bpm < 20.f || tune->bpm > 400.f) throw Fault{"bpm out of 20..400"};
                    } else if (tune && key == "beats") {
                        tune->beats = Number(value);
                        if (tune->beats < 1.f || tune->beats != std::floor(tune->beats))
                            throw Fault{"beats must be a whole number above 0"};
                    } else {
                        throw Fault{"unknown key \"" + std::string(key) + "\" for " + head};
                    }
                }
            } else if (head == "voice") {
                if (!clip) throw Fault{"voice outside a clip"};
                // Keys that are not given keep the defaults of Voice.
                Voice v;
                for (size_t i = 1; i < w.size(); ++i) {
                    const auto [key, value] = KeyValue(w[i]);
                    if (!SetVoiceKey(v, key, value)) throw Fault{"unknown voice key \"" + std::string(key) + "\""};
                }
                clip->voices.push_back(v);
            } else if (head == "part") {
                if (!tune) throw Fault{"part outside a tune"};
                // Checks the length of the previous part before a new one replaces it and the beat
                // count restarts.
                endPart();
                part = &tune->parts.emplace_back();
                noteBeat = 0.f;
                float step = 0.f;
                for (size_t i = 1; i < w.size(); ++i) {
                    const auto [key, value] = KeyValue(w[i]);
                    // Voice keys are tried first, then the part's own. Keys act as they are read,
                    // so drum and step must stand before pattern on the line, as in "drum=kick
                    // step=1 pattern=x.o.".
                    if (SetVoiceKey(part->voice, key, value)) continue;
                    if (key == "gate") part->gate = std::clamp(Number(value), 0.05f, 1.f);
                    else if (key == "octave") part->octave = static_cast<int>(Number(value));
                    else if (key == "drum") {
                        if (value != "kick" && value != "snare" && value != "hat" && value != "clap")
                            throw Fault{"unknown drum \"" + std::string(value) + "\""};
                        part->drum = std::string(value);
                    } else if (key == "step") step = Number(value);
                    else if (key == "pattern") {
                        if (part->drum.empty()) throw Fault{"pattern needs drum= first"};
                        ReadPattern(*part, value, step, tune->beats);
                    } else throw Fault{"unknown part key \"" + std::string(key) + "\""};
                }
            } else if (head == "notes") {
                // A drum part takes its hits from pattern alone; notes would have no pitch to play
                // there.
                if (!part || !part->drum.empty()) throw Fault{"notes outside a pitched part"};
                ReadNotes(*part, w, noteBeat);
            } else {
                throw Fault{"unknown statement \"" + head + "\""};
            }
        }
        // No later statement closes the last part, so its length is checked here.
        endPart();
        // Voices and parts come on lines after the name, so whether any exist can be judged only
        // once the text has been read.
        for (const Clip& c : book.clips)
            if (c.voices.empty()) throw Fault{"clip \"" + c.name + "\" has no voice"};
        for (const Tune& t : book.tunes)
            if (t.parts.empty()) throw Fault{"tune \"" + t.name + "\" has no part"};
    } catch (const Fault& f) {
        // For a part of the wrong length this is the line that ended it, not the part's own; for
        // checks after the loop it is the last line. On success error is left untouched.
        if (error) *error = "line " + std::to_string(lineNo) + ": " + f.why;
        return std::nullopt;
    }
    return book;
}
