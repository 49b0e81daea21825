/*
 * Finds a free spot for a new score text by remembering where recent ones were put and until when.
 * Spread measures the label in world units and moves it to the spot Place returns; On keeps one
 * shared component per screen, without which the texts would not know of each other.
 */
#include "ui/stage/ScoreTextSpacing.h"

#include <algorithm>
#include <cmath>

#include "platform/object/GameObject.h"
#include "platform/render/TextMetrics.h"
#include "platform/time/Time.h"
#include "platform/widgets/UILabel.h"

ScoreTextSpacing* ScoreTextSpacing::On(platform::GameObject* screen) {
    if (!screen) return nullptr;
    auto* spacing = screen->GetComponent<ScoreTextSpacing>();
    return spacing ? spacing : screen->AddComponent<ScoreTextSpacing>();
}

void ScoreTextSpacing::Spread(platform::UILabel* label, float restScale, float life) {
    if (!label) return;
    platform::Transform* t = label->transform();
    const platform::Vector3 at = t->position();
    const platform::Vector3 units = t->parent() ? t->parent()->lossyScale() : platform::Vector3{1, 1, 1};
    const platform::Vector2 text = platform::TextMetrics::Measure(label->text(), label->fontSize(), 0, label->font());
    // Uses the resting scale instead of the label's present one, so a label still growing reserves
    // its final size.
    const platform::Vector2 size{text.x * units.x * restScale, text.y * units.y * restScale};
    const platform::Vector2 centre = Place({at.x, at.y}, size, platform::Time::time(), life);
    t->SetPosition({centre.x, centre.y, at.z});
}

bool ScoreTextSpacing::Touches(platform::Vector2 centre, platform::Vector2 size) const {
    return std::any_of(shown.begin(), shown.end(), [&](const Shown& s) {
        // Doubled centre distance against the summed sizes, on both axes; boxes that merely share
        // an edge do not touch.
        return std::abs(s.centre.x - centre.x) * 2 < s.size.x + size.x && std::abs(s.centre.y - centre.y) * 2 < s.size.y + size.y;
    });
}

platform::Vector2 ScoreTextSpacing::Place(platform::Vector2 at, platform::Vector2 size, float now, float life) {
    // Expired texts go first, so they no longer block a place.
    std::erase_if(shown, [now](const Shown& s) { return s.until <= now; });
    platform::Vector2 centre = at;
    // At most four steps: a text 40 high moves up 44 at a time, 176 in all.
    for (int step = 0; step < MaxSteps && Touches(centre, size); ++step) centre.y += size.y * StepShare;
    if (Touches(centre, size)) centre = at;  // a crowd this thick keeps its own places
    shown.push_back({centre, size, now + life});
    return centre;
}
