#pragma once
#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "board/Board.h"
#include "board/effects/EffectManager.h"
#include "board/items/Item.h"
#include "board/items/ItemManager.h"
#include "core/enums/EnumRegistry.h"
#include "board/panels/Panel.h"
#include "engine/AbilityManager.h"
#include "engine/MatchManager.h"
#include "platform/audio/Audio.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "support/BurstDoubles.h"
#include "support/StageFixture.h"

// Adds a layer record to cell (x, y) of a stage record.
inline void AddLayer(Stage& stage, int x, int y, PanelType type, int defence = 1, int value = 0) {
    stage.panels[static_cast<size_t>(x + 9 * y)].listinfo.push_back(PanelData{type, defence, value, {}});
}
// Sets the initial piece of cell (x, y).
inline void PutPiece(Stage& stage, int x, int y, ItemType type, ColorType color = ColorType::None) {
    stage.items[static_cast<size_t>(x + 9 * y)] = type;
    stage.colors[static_cast<size_t>(x + 9 * y)] = color;
}

// A stage with the effect runner and the effect facade, plain pieces and layers that report their hits, and a
// recorder of the frames on which cells are hit.
class EffectStage : public StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        fx = MakeObject("EffectManager")->AddComponent<EffectManager>();
        runner = MakeObject("AbilityManager")->AddComponent<AbilityManager>();
        UseBurstPiece<ReportingPiece>(ItemType::Normal);
        UseBurstPiece<ReportingPiece>(ItemType::Spiral);
        UseBurstPiece<ReportingPiece>(ItemType::Key);
        for (PanelType t : {PanelType::S_Tree, PanelType::Stele, PanelType::Stele_Hide, PanelType::Cake_A,
                            PanelType::Cake_B, PanelType::Cake_C, PanelType::Cake_D}) {
            UseReportingLayer(t, false, false, false);
            AddLayerRow(t);
        }
        for (PanelType t : {PanelType::Jam, PanelType::Wafer_floor, PanelType::Cracker, PanelType::Bottle_Cage}) {
            UseReportingLayer(t, true, true, false);
            AddLayerRow(t);
        }
        Step();
    }

    // Starts the stage with the matching pass paused, so burst cells stay as the effects left them.
    void Load(const Stage& stage) {
        LoadStage(stage);
        Driver().SpecialEffect = true;
    }
    void Load(std::string_view grid) { Load(StageFromText(grid)); }

    // Hits a cell has taken so far: bursts of its piece (as first placed) and hits on its layers.
    int Hits(const Board* b) const {
        int n = 0;
        auto it = pieces.find(b);
        if (it != pieces.end())
            if (const ReportingPiece* p = dynamic_cast<const ReportingPiece*>(it->second.Get())) n += p->brusts;
        for (const auto& layer : b->m_ListPanel)
            if (const auto* l = dynamic_cast<const ReportingLayer*>(layer.Get())) n += l->hits;
        return n;
    }

    // Remembers every cell's piece, then steps `frames` frames and returns, per cell first hit, the frame of the
    // hit counted from the call (0: hit by the call's own frame, before stepping).
    template <class Act>
    std::map<std::pair<int, int>, int> HitFrames(Act act, int frames) {
        pieces.clear();
        for (Board* b : Driver().m_ListBoard) pieces[b] = b->m_Item;
        std::map<std::pair<int, int>, int> first;
        auto scan = [&](int frame) {
            for (Board* b : Driver().m_ListBoard)
                if (Hits(b) > 0 && !first.count({b->X, b->Y})) first[{b->X, b->Y}] = frame;
        };
        frameNow = 0;
        act();
        scan(0);
        for (frameNow = 1; frameNow <= frames; ++frameNow) {
            Step();
            scan(frameNow);
        }
        return first;
    }

    // Frames a wait of `seconds` takes at 60 frames a second.
    static int FramesFor(float seconds) { return static_cast<int>(std::ceil(seconds * 60.f - 1e-3f)); }
    // Frames between two cells of a ray.
    static int RayStepFrames() { return FramesFor(AbilityManager::SerialBrustDelay); }

    platform::RecordingAudioBackend* Recorder() const {
        return dynamic_cast<platform::RecordingAudioBackend*>(&platform::Audio::Backend());
    }
    int Plays(const std::string& clip) const {
        auto* r = Recorder();
        return r ? static_cast<int>(r->PlaysOf(clip).size()) : -1;
    }

    // The frame HitFrames is stepping (0 during its action).
    int frameNow = 0;
    EffectManager* fx = nullptr;
    AbilityManager* runner = nullptr;
    std::map<const Board*, platform::Ref<Item>> pieces;
};
