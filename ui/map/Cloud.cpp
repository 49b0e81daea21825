/*
 * Gives a cloud group a random look, height and side in Awake, then moves it by a fixed amount
 * each frame from OnEnable on. The distance covered lives in a member that only Awake resets, so
 * enabling the object again carries on from there, and does nothing once the full distance is
 * done.
 */
#include "ui/map/Cloud.h"

#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/random/Random.h"
#include "platform/time/WaitFor.h"

namespace {
// Which of the three clouds each layout shows.
constexpr bool Layouts[4][3] = {{true, true, true}, {true, false, true}, {false, true, true}, {true, true, false}};
}  // namespace

void Cloud::Awake() {
    // The upper bound is excluded: 0 to 3 picks a row of Layouts, and dir becomes 0 or 1.
    layout = platform::Random::Range(0, 4);
    dir = platform::Random::Range(0, 2);
    for (const auto& c : cloudlist)
        if (platform::GameObject* o = c.Get()) o->SetActive(false);
    for (size_t i = 0; i < cloudlist.size() && i < 3; ++i)
        if (platform::GameObject* o = cloudlist[i].Get()) o->SetActive(Layouts[layout][i]);
    const float rise = static_cast<float>(platform::Random::RangeInclusive(RiseMin, RiseMax));
    // Direction 0 starts 300 units to the right and drifts left; direction 1 starts in place and
    // drifts right.
    movegab = dir == 0 ? -Drift : Drift;
    transform()->SetLocalPosition(transform()->localPosition() + platform::Vector3{dir == 0 ? RightStart : 0.f, rise, 0});
    startpos = transform()->localPosition();
    despos = Distance;
    nowpos = 0;
}

void Cloud::OnEnable() { StartCoroutine(Co_Drift()); }

platform::Routine Cloud::Co_Drift() {
    while (nowpos < despos) {
        // The step is per frame, not per second: 700 units at 0.2 take about 3500 frames.
        nowpos += Drift;
        platform::Vector3 p = transform()->localPosition();
        p.x += movegab;
        transform()->SetLocalPosition(p);
        co_await platform::WaitFrame();
    }
}
