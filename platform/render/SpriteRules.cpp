/*
 * Parses text rules into patterns with a drawing, a colour and options, and turns a sprite name
 * into a recipe with them. Add checks a line's form and drawing name and appends good rules;
 * Resolve lowers the name, takes the first rule whose pattern Match accepts, and fills the recipe
 * from the rule and what Match captured. Colours and option values are read in Resolve, so
 * mistakes in them do not make a line bad.
 */
#include "platform/render/SpriteRules.h"

#include <charconv>
#include <sstream>
#include <utility>


namespace platform {
namespace {

// The order is fixed by use: word i stands for entry i + 1 of SpriteVocabulary::colors.
constexpr const char* kColorWords[] = {"red", "yellow", "green", "blue", "purple", "orange"};

// Names and patterns are ASCII; lower-casing by hand keeps the locale out of the matcher's inner loop.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string Lowered(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = Lower(c);
    return out;
}

bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        if (Lower(s[i]) != Lower(prefix[i])) return false;
    }
    return true;
}

struct Captures {
    int color = 0;
    int number = -1;
};

// Both the pattern and the name are lower case already.
bool Match(std::string_view p, std::string_view n, Captures& cap) {
    if (p.empty()) return n.empty();
    if (p[0] == '*') {
        // Tries the shortest span first, so digits are left for a following {n}: "*{n}" on
        // "tile12" gives "tile" to the star and captures 12.
        for (size_t k = 0; k <= n.size(); ++k) {
            if (Match(p.substr(1), n.substr(k), cap)) return true;
        }
        return false;
    }
    if (p.starts_with("{c}")) {
        for (int i = 0; i < 6; ++i) {
            const std::string_view word = kColorWords[i];
            if (n.starts_with(word) && Match(p.substr(3), n.substr(word.size()), cap)) {
                // Captures are written after the rest has matched, so failed attempts leave no
                // trace; with two {c} the leftmost has the last word.
                cap.color = i + 1;
                return true;
            }
        }
        if (!n.empty() && n[0] >= '1' && n[0] <= '6' && Match(p.substr(3), n.substr(1), cap)) {
            cap.color = n[0] - '0';
            return true;
        }
        return false;
    }
    if (p.starts_with("{n}")) {
        size_t k = 0;
        while (k < n.size() && n[k] >= '0' && n[k] <= '9') ++k;
        // Longest run first, giving digits back if the rest fails: "{n}1" on "121" ends with 12.
        for (; k > 0; --k) {
            if (Match(p.substr(3), n.substr(k), cap)) {
                // A run too large for int still matches but leaves number unchanged.
                std::from_chars(n.data(), n.data() + k, cap.number);
                return true;
            }
        }
        return false;
    }
    return !n.empty() && p[0] == n[0] && Match(p.substr(1), n.substr(1), cap);
}

int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = Lower(c);
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

// Sets the recipe's fill (and colour index) from a colour token; false when the token is not a colour.
bool ApplyColor(const std::string& token, const Captures& cap, const SpriteVocabulary& v, SpriteRecipe& r) {
    // Patterns are lowered on reading but colour tokens are not, hence both spellings. Without a
    // {c} in the pattern, cap.color is 0 and gives the grey entry.
    if (token == "{c}" || token == "{C}") {
        r.colorIndex = cap.color;
        r.fill = v.colors[cap.color];
        return true;
    }
    for (int i = 0; i < 6; ++i) {
        if (StartsWithNoCase(token, kColorWords[i]) && token.size() == std::string_view(kColorWords[i]).size()) {
            r.colorIndex = i + 1;
            r.fill = v.colors[i + 1];
            return true;
        }
    }
    if (token == "white") return r.fill = Color::white(), true;
    if (token == "black") return r.fill = Color::black(), true;
    if (token == "grey" || token == "gray") return r.fill = v.colors[0], true;
    if (token.size() == 7 || token.size() == 9) {
        if (token[0] != '#') return false;
        int v[4] = {0, 0, 0, 255};
        // Reads two digits at a time after '#': in "#ff8000" the pairs give 255, 128 and 0, and
        // alpha keeps its 255 as there is no fourth pair.
        for (size_t i = 0; i + 1 < token.size(); i += 2) {
            const int hi = Hex(token[i + 1]), lo = Hex(token[i + 2]);
            if (hi < 0 || lo < 0) return false;
            v[i / 2] = hi * 16 + lo;
        }
        r.fill = {v[0] / 255.f, v[1] / 255.f, v[2] / 255.f, v[3] / 255.f};
        return true;
    }
    return false;
}

bool KnownDrawing(const std::string& d, const SpriteVocabulary& v) {
    if (d == "placeholder") return true;
    for (const std::string& k : v.drawings) {
        if (d == k) return true;
    }
    return false;
}

}  // namespace

SpriteRules::SpriteRules(SpriteVocabulary vocabulary) : vocabulary(std::move(vocabulary)) {}

int SpriteRules::Add(std::string_view text, std::vector<int>* badLines) {
    int bad = 0, number = 0;
    const auto skip = [&] {
        ++bad;
        if (badLines) badLines->push_back(number);
    };
    std::istringstream in{std::string(text)};
    std::string line;
    while (std::getline(in, line)) {
        // Counts blank and comment lines too, so reported numbers match the text.
        ++number;
        // '#' starts a comment at the line start or before a space; "#rrggbb" is a colour.
        for (size_t h = line.find('#'); h != std::string::npos; h = line.find('#', h + 1)) {
            // In "a gem #ff0000 # warm" the first '#' is kept as a colour and the second cuts the
            // line.
            const bool atStart = line.find_first_not_of(" \t") == h;
            if (atStart || h + 1 == line.size() || line[h + 1] == ' ' || line[h + 1] == '\t') {
                line.erase(h);
                break;
            }
        }
        std::istringstream words(line);
        Rule rule;
        // Blank and comment lines end here and are not counted as bad.
        if (!(words >> rule.pattern)) continue;
        rule.pattern = Lowered(rule.pattern);
        if (!(words >> rule.drawing) || !KnownDrawing(rule.drawing, vocabulary)) {
            skip();
            continue;
        }
        std::string w;
        bool ok = true;
        while (words >> w) {
            if (const size_t eq = w.find('='); eq != std::string::npos) {
                // Splits at the first '=', so the value may hold more of them.
                rule.options.emplace_back(w.substr(0, eq), w.substr(eq + 1));
            } else if (rule.color.empty()) {
                rule.color = w;
            } else {
                ok = false;
            }
        }
        if (!ok) {
            skip();
            continue;
        }
        rules.push_back(std::move(rule));
    }
    return bad;
}

std::optional<SpriteRecipe> SpriteRules::Resolve(std::string_view name) const {
    const std::string lowered = Lowered(name);
    // The first match wins, so within one text a specific pattern must stand above a general one.
    for (const Rule& rule : rules) {
        Captures cap;
        if (!Match(rule.pattern, lowered, cap)) continue;
        SpriteRecipe r;
        r.drawing = rule.drawing;
        if (!rule.color.empty() && !ApplyColor(rule.color, cap, vocabulary, r)) r.fill = Color::white();
        // Set before the options, so an explicit level= overrides the captured number.
        if (cap.number >= 0) r.level = cap.number;
        // A number that fails to parse keeps the value already there, and an unknown key has no
        // effect. from_chars stops at the first character it can't use, so "96px" reads as 96.
        for (const auto& [key, value] : rule.options) {
            float f = 0;
            int i = 0;
            const char* b = value.data();
            const char* e = b + value.size();
            if (key == "mark") {
                r.mark = value;
            } else if (key == "texture") {
                r.texture = value;
            } else if (key == "style") {
                r.style = value;
            } else if (key == "alpha" && std::from_chars(b, e, f).ec == std::errc{}) {
                r.alpha = f;
            } else if (key == "pixels" && std::from_chars(b, e, i).ec == std::errc{}) {
                r.pixels = i;
            } else if (key == "level" && std::from_chars(b, e, i).ec == std::errc{}) {
                r.level = i;
            }
        }
        return r;
    }
    return std::nullopt;
}

}  // namespace platform
