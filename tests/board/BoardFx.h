#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "board/effects/EffectManager.h"
#include "core/sound/SoundManager.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioClips.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/object/Scene.h"
#include "support/StageFixture.h"

namespace boardfx {

// An effect facade that keeps what it was asked to play: "<template> <frame group>".
class RecordingEffects : public EffectManager {
public:
    std::vector<std::string> played;

protected:
    void Play(std::string_view templateName, platform::Vector3 /*pos*/, int index) override {
        played.push_back(std::string(templateName) + " " + std::to_string(index));
    }
};

// A stage scene with a recording effect facade and a sound manager over the recording audio backend.
class BoardFxFixture : public StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        auto backend = std::make_unique<platform::RecordingAudioBackend>();
        recorder = backend.get();
        platform::Audio::SetBackend(std::move(backend));
        platform::AudioClips::Clear();
        scene().BeginBuild();
        auto* sounds = MakeObject("SoundManager")->AddComponent<SoundManager>();
        for (const char* clip : {"defense_destroy", "defense_destroy2", "ice_crush", "cage_destroy", "w_crush",
                                 "spiral_destroy", "icecream_grows", "icecream_removed"})
            sounds->List_Sound.push_back(platform::AudioClips::Define(clip, 0.2f));
        effects = MakeObject("EffectManager")->AddComponent<RecordingEffects>();
        scene().EndBuild();
    }
    void TearDown() override {
        StageFixture::TearDown();
        platform::Audio::SetBackend(nullptr);
        platform::AudioClips::Clear();
    }

    // The clips played since the last call, in order.
    std::vector<std::string> TakeClips() {
        std::vector<std::string> out;
        for (const platform::AudioEvent& e : recorder->Events())
            if (e.kind == platform::AudioEvent::Kind::Play) out.push_back(e.clip);
        recorder->ClearEvents();
        return out;
    }
    // The effects played since the last call, in order.
    std::vector<std::string> TakeEffects() { return std::exchange(effects->played, {}); }

    platform::RecordingAudioBackend* recorder = nullptr;
    RecordingEffects* effects = nullptr;
};

}  // namespace boardfx
