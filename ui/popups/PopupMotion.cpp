/*
 * Turns the "motion" part of a popup's layout text into opening and closing moves, and plays them
 * as tweens on the popup's position, scale and panel alpha. Read starts from Default and lays the
 * layout's values over it through ReadMove, after FindMotion has tried to cut out just the text to
 * parse. The component records its rest pose in Awake and computes poses from that record, so it
 * must be taken before the popup is first moved. Showing jumps to the opening pose and tweens to
 * rest, PlayClose tweens away from rest, and hiding restores it.
 */
#include "ui/popups/PopupMotion.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "platform/object/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"
#include "platform/widgets/UIPanel.h"

using platform::Ease;
using Move = PopupMotionPlan::Move;

namespace {
// The names a layout may write for "ease". An Ease without an entry here cannot be chosen from a
// layout.
constexpr std::pair<const char*, Ease> EaseNames[] = {
    {"Linear", Ease::Linear},       {"InSine", Ease::InSine},         {"OutSine", Ease::OutSine},
    {"InOutSine", Ease::InOutSine}, {"InQuad", Ease::InQuad},         {"OutQuad", Ease::OutQuad},
    {"InOutQuad", Ease::InOutQuad}, {"InCubic", Ease::InCubic},       {"OutCubic", Ease::OutCubic},
    {"InOutCubic", Ease::InOutCubic}, {"InQuart", Ease::InQuart},     {"OutQuart", Ease::OutQuart},
    {"InOutQuart", Ease::InOutQuart}, {"InQuint", Ease::InQuint},     {"OutQuint", Ease::OutQuint},
    {"InOutQuint", Ease::InOutQuint}, {"InExpo", Ease::InExpo},       {"OutExpo", Ease::OutExpo},
    {"InOutExpo", Ease::InOutExpo}, {"InCirc", Ease::InCirc},         {"OutCirc", Ease::OutCirc},
    {"InOutCirc", Ease::InOutCirc}, {"InBack", Ease::InBack},         {"OutBack", Ease::OutBack},
    {"InOutBack", Ease::InOutBack}, {"InElastic", Ease::InElastic},   {"OutElastic", Ease::OutElastic},
    {"InOutElastic", Ease::InOutElastic}, {"InBounce", Ease::InBounce}, {"OutBounce", Ease::OutBounce},
    {"InOutBounce", Ease::InOutBounce},
};

// Derives from std::runtime_error so that the single std::exception catch in Read handles it
// together with the JSON library's own errors.
struct MotionError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

float Number(const nlohmann::json& v, const std::string& where) {
    if (!v.is_number()) throw MotionError(where + " is not a number");
    return v.get<float>();
}

// Overwrites just the keys present in the object, so the rest of m keeps what the caller put
// there. `where` grows into a path such as motion.open.seconds for the error text.
void ReadMove(const nlohmann::json& n, Move& m, const std::string& where) {
    if (!n.is_object()) throw MotionError(where + " is not an object");
    for (const auto& [key, v] : n.items()) {
        const std::string at = where + "." + key;
        if (key == "offset") {
            if (!v.is_array() || v.size() != 2) throw MotionError(at + " is not [x, y]");
            m.offset = {Number(v[0], at), Number(v[1], at)};
        } else if (key == "scale") {
            m.scale = Number(v, at);
        } else if (key == "alpha") {
            m.alpha = Number(v, at);
        } else if (key == "seconds") {
            m.seconds = Number(v, at);
            // Zero is accepted and makes TweenTo set the pose at once.
            if (m.seconds < 0) throw MotionError(at + " is negative");
        } else if (key == "ease") {
            const std::string name = v.is_string() ? v.get<std::string>() : std::string();
            bool found = false;
            // The match is exact and case-sensitive: "OutBack" is found, "outback" is refused.
            for (const auto& [n2, e] : EaseNames)
                if (name == n2) m.ease = e, found = true;
            if (!found) throw MotionError(at + ": unknown ease '" + name + "'");
        } else {
            // Refusing unknown keys brings a misspelling such as "second" to light instead of
            // quietly leaving the default in place.
            throw MotionError(at + ": unknown key");
        }
    }
}
// Where the value of the top-level member "motion" lies in a layout's text, found without building the whole
// document (a layout is mostly its widget tree): Absent when the object has no such member, Unsure when the text
// is not the plain object this reads (it is then parsed whole).
struct MotionSpan {
    // Unsure is the initial state, so each bare `return {}` in FindMotion sends the caller to the
    // full parse.
    enum { Found, Absent, Unsure } state = Unsure;
    std::string_view value;
};

MotionSpan FindMotion(std::string_view t) {
    size_t i = 0;
    auto blank = [&] {
        while (i < t.size() && (t[i] == ' ' || t[i] == '\t' || t[i] == '\n' || t[i] == '\r')) ++i;
    };
    // Past a string starting at t[i] (a quote); false when it does not end.
    auto string = [&] {
        for (++i; i < t.size(); ++i) {
            // Skips the escaped character as well, so the quote in \" does not end the string.
            if (t[i] == '\\') ++i;
            else if (t[i] == '"') return ++i, true;
        }
        return false;
    };
    // Past one value starting at t[i]; false when it does not end where a member would.
    auto value = [&] {
        // Both bracket kinds share one counter, and strings are skipped whole so brackets inside
        // them do not count. For {"a":[1,2]}, the depth goes 1, 2, 1, 0; the comma inside is
        // passed at depth 2 and the last one ends the value. The ending character is left unread
        // for the caller.
        int depth = 0;
        while (i < t.size()) {
            const char c = t[i];
            if (c == '"') {
                if (!string()) return false;
            } else if (c == '{' || c == '[') {
                ++depth, ++i;
            } else if (c == '}' || c == ']') {
                if (depth == 0) return true;
                --depth, ++i;
            } else if (c == ',' && depth == 0) {
                return true;
            } else {
                ++i;
            }
        }
        return false;
    };
    blank();
    if (i >= t.size() || t[i] != '{') return {};
    ++i;
    for (;;) {
        blank();
        if (i < t.size() && t[i] == '}') return {MotionSpan::Absent, {}};
        if (i >= t.size() || t[i] != '"') return {};
        const size_t keyStart = i;
        if (!string()) return {};
        const std::string_view key = t.substr(keyStart, i - keyStart);
        blank();
        if (i >= t.size() || t[i] != ':') return {};
        ++i;
        blank();
        const size_t valueStart = i;
        if (!value()) return {};
        // The key slice still has its quotes, hence the quoted literal. A "motion" nested deeper
        // is not seen, because value() steps over whole members.
        if (key == "\"motion\"") return {MotionSpan::Found, t.substr(valueStart, i - valueStart)};
        if (t[i] == ',') ++i;
        else if (t[i] != '}') return {};
    }
}

}  // namespace

PopupMotionPlan PopupMotionPlan::Default() {
    PopupMotionPlan s;
    // The fields are offset, scale, alpha, seconds and ease, in the order Move declares them.
    s.open = {{0, -60}, 0.9f, 0, 0.2f, Ease::OutBack};
    s.close[ToBottom] = {{0, -1400}, 1, 1, 0.25f, Ease::InBack};
    s.close[ToContinue] = {{0, -160}, 0.85f, 0, 0.25f, Ease::InQuad};
    s.close[ComebackGame] = {{0, 0}, 1.15f, 0, 0.25f, Ease::InQuad};
    s.close[ToTop] = {{0, 1400}, 1, 1, 0.25f, Ease::InBack};
    return s;
}

bool PopupMotionPlan::Read(std::string_view layoutText, PopupMotionPlan& out, std::string* error) {
    // Starting from the defaults makes a layout's motion a set of changes: {"open": {"seconds":
    // 0.4}} alters the opening time and keeps the offset (0, -60), scale 0.9, alpha 0 and OutBack.
    out = Default();
    try {
        const MotionSpan span = FindMotion(layoutText);
        if (span.state == MotionSpan::Absent) return true;
        nlohmann::json doc;
        if (span.state == MotionSpan::Found) {
            // Wrapped under the same key as in a whole document, so the code below serves both
            // ways of parsing.
            doc["motion"] = nlohmann::json::parse(span.value);
        } else {
            doc = nlohmann::json::parse(layoutText);
            if (!doc.is_object() || !doc.contains("motion")) return true;
        }
        const nlohmann::json& motion = doc["motion"];
        if (!motion.is_object()) throw MotionError("motion is not an object");
        for (const auto& [key, v] : motion.items()) {
            if (key == "open") {
                ReadMove(v, out.open, "motion.open");
                continue;
            }
            // The position of the key in Flags is also its Close value, so the two must stay in
            // the same order.
            int which = -1;
            for (int k = 0; k < CloseCount; ++k)
                if (key == Flags[static_cast<size_t>(k)]) which = k;
            if (which < 0) throw MotionError("motion." + key + ": unknown animation");
            ReadMove(v, out.close[static_cast<size_t>(which)], "motion." + key);
        }
        return true;
    } catch (const std::exception& e) {
        // An error may come after some moves were already read; resetting keeps a half-applied
        // plan from reaching the caller.
        out = Default();
        if (error) *error = e.what();
        return false;
    }
}

void PopupMotion::Awake() {
    const platform::Vector3 p = transform()->localPosition();
    restPos = {p.x, p.y};
    if (auto* panel = GetComponent<platform::UIPanel>()) restAlpha = panel->alpha();
    rested = true;
}

platform::Vector3 PopupMotion::PositionOf(const Move& m, float share) const {
    // Offsets are two-dimensional, so z stays as it currently is.
    return {restPos.x + m.offset.x * share, restPos.y + m.offset.y * share, transform()->localPosition().z};
}

void PopupMotion::Pose(const Move& m, float share) {
    platform::Transform* t = transform();
    t->SetLocalPosition(PositionOf(m, share));
    // Scale and alpha are blended from 1 towards the move's value: a scale of 0.9 gives 0.9 at
    // share 1, 0.95 at 0.5 and 1 at 0. Alpha is then multiplied by restAlpha, so a panel laid out
    // half transparent returns to that and not to 1.
    const float s = 1 + (m.scale - 1) * share;
    t->SetLocalScale({s, s, 1});
    if (auto* panel = GetComponent<platform::UIPanel>()) panel->SetAlpha(restAlpha * (1 + (m.alpha - 1) * share));
}

void PopupMotion::TweenTo(const Move& m, float share, float seconds, Ease ease) {
    platform::Transform* t = transform();
    // The earlier tweens are stopped first, or they would compete with the new ones for the same
    // transform.
    platform::TweenManager::Kill(t);
    if (seconds <= 0) {
        Pose(m, share);
        return;
    }
    const float s = 1 + (m.scale - 1) * share;
    platform::TransformTweens::LocalMove(t, PositionOf(m, share), seconds).SetEase(ease);
    platform::TransformTweens::Scale(t, {s, s, 1}, seconds).SetEase(ease);
    if (auto* panel = GetComponent<platform::UIPanel>())
        platform::TweenManager::To([panel] { return panel->alpha(); }, [panel](float a) { panel->SetAlpha(a); },
                                   restAlpha * (1 + (m.alpha - 1) * share), seconds, t)
            .SetEase(Ease::Linear);
}

void PopupMotion::OnEnable() {
    // The rest pose must be known before Pose below overwrites the position it is read from.
    if (!rested) Awake();
    // In from the opening pose to where the layout places it.
    platform::TweenManager::Kill(transform());
    Pose(plan.open, 1);
    TweenTo(plan.open, 0, plan.open.seconds, plan.open.ease);
}

void PopupMotion::OnDisable() {
    // A hidden popup waits at rest, so the layout's places hold while it is away.
    platform::TweenManager::Kill(transform());
    // At share 0 the move's own values cancel out, so this gives the rest position, scale 1 and
    // restAlpha whichever move is passed.
    Pose(plan.open, 0);
}

void PopupMotion::PlayClose(PopupMotionPlan::Close which) {
    if (which < 0 || which >= PopupMotionPlan::CloseCount) return;
    const Move& m = plan.close[static_cast<size_t>(which)];
    TweenTo(m, 1, m.seconds, m.ease);
}
