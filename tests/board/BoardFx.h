#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "board/effects/EffectManager.h"
#include "core/sound/Sound.h"
#include "core/sound/SoundManager.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioClips.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/object/Scene.h"
#include "support/StageFixture.h"

namespace boardfx {

// An effect facade that keeps what it was asked to play ("<template> <frame group>") and then plays it for real,
// so copies that never return to the pool show.
class RecordingEffects : public EffectManager {
public:
    std::vector<std::string> played;

protected:
    void Play(std::string_view templateName, platform::Vector3 pos, int index) override {
        played.push_back(std::string(templateName) + " " + std::to_string(index));
        EffectManager::Play(templateName, pos, index);
    }
};

// A stage scene with a recording effect facade and the layer clips on the sound manager (recording backend).
class BoardFxFixture : public StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        recorder = dynamic_cast<platform::RecordingAudioBackend*>(&platform::Audio::Backend());
        ASSERT_NE(recorder, nullptr) << "tests play sound on the recording backend";
        for (const char* name : {"defense_destroy", "defense_destroy2", "ice_crush", "cage_destroy", "w_crush",
                                 "spiral_destroy", "icecream_grows", "icecream_removed"}) {
            platform::AudioClip* clip = platform::AudioClips::Define(name, 0.2f);
            auto clipSound = std::make_unique<Sound>(sound, clip);
            clipSound->List_Source = sound->AudioObjs;
            sound->Dic_Sound.emplace(clip->Name(), clipSound.get());
            sound->m_List_Sound.push_back(std::move(clipSound));
        }
        effects = MakeObject("EffectManager")->AddComponent<RecordingEffects>();
        recorder->ClearEvents();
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
