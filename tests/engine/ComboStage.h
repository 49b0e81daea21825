#pragma once
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "EffectStage.h"
#include "board/items/Item.h"
#include "ui/UI_ThreeMatch.h"

// A plain piece that neither matches nor falls, so the matching pass can run beside a sequence without moving or
// matching the pieces it is about to hit.
class StillPiece : public ReportingPiece {
public:
    void Init(Board* board, ItemType type, ColorType color, int val, bool copy) override {
        ReportingPiece::Init(board, type, color, val, copy);
        Match = false;
        Drop = false;
    }
};

// What a sequence did, frame by frame from its start (frame 0 is the starting call's own frame).
struct Timeline {
    std::map<std::pair<int, int>, int> hits;  // first hit per cell
    int raised = -1;                          // first frame SpecialEffect was seen set
    int lowered = -1;                         // first frame after that it was seen clear
    int done = -1;                            // frame of the completion
};

// An effect stage whose matching pass keeps running (SpecialEffect starts clear), with still plain pieces, and
// a recorder of the timeline of a sequence.
class ComboStage : public EffectStage {
protected:
    void SetUp() override {
        EffectStage::SetUp();
        UseBurstPiece<StillPiece>(ItemType::Normal);
    }

    // Loads `stage` with the matching pass running and names the swapped pair (a dragged onto b).
    void LoadPair(const Stage& stage, std::pair<int, int> a, std::pair<int, int> b) {
        Load(stage);
        Driver().SpecialEffect = false;
        Item::Swap_A = ItemAt(a.first, a.second);
        Item::Swap_B = ItemAt(b.first, b.second);
    }

    // Leaves the deciding cell as its combination burst does: bursting, so later hits only reach its layers.
    void Deciding(int x, int y) { Cell(x, y)->m_ItemBrusting = true; }

    // A completion that notes its frame in the timeline being recorded.
    std::function<void()> Done() {
        return [this] { line.done = frameNow; };
    }

    // Runs `act` and steps `frames` frames, recording hits, the freeze flag and the completion.
    template <class Act>
    Timeline Record(Act act, int frames) {
        line = {};
        auto watch = [&](int frame) {
            const bool on = Driver().SpecialEffect;
            if (on && line.raised < 0) line.raised = frame;
            if (!on && line.raised >= 0 && line.lowered < 0) line.lowered = frame;
        };
        line.hits = HitFrames(
            [&] {
                act();
                watch(0);
            },
            0);
        for (frameNow = 1; frameNow <= frames; ++frameNow) {
            Step();
            watch(frameNow);
            for (Board* b : Driver().m_ListBoard)
                if (Hits(b) > 0 && !line.hits.count({b->X, b->Y})) line.hits[{b->X, b->Y}] = frameNow;
        }
        return line;
    }

    Timeline line;

    // Frames of a run of waits, each rounded up to whole frames as the routines wait.
    static int Frames(std::initializer_list<float> waits) {
        int n = 0;
        for (float w : waits) n += std::max(FramesFor(w), 1);
        return n;
    }
};

using HitMap = std::map<std::pair<int, int>, int>;

// Frames a wait of `seconds` takes at 60 frames a second.
inline int FramesOf(float seconds) { return static_cast<int>(std::ceil(seconds * 60.f - 1e-3f)); }

// Adds cell (x, y) first hit at `frame` (keeping an earlier hit).
inline void Hit(HitMap& m, int x, int y, int frame) {
    if (x < 0 || x > 8 || y < 0 || y > 8) return;
    auto [it, fresh] = m.emplace(std::make_pair(x, y), frame);
    if (!fresh) it->second = std::min(it->second, frame);
}

// A ray from (x, y) stepping (dx, dy) to the grid edge: its first cell at `start`, the second `first` frames
// later, every further one `step` frames after the one before.
inline void Ray(HitMap& m, int x, int y, int dx, int dy, int start, int first, int step) {
    for (int k = 0; x + dx * k >= 0 && x + dx * k <= 8 && y + dy * k >= 0 && y + dy * k <= 8; ++k)
        Hit(m, x + dx * k, y + dy * k, k == 0 ? start : start + first + step * (k - 1));
}
