/*
 * Gives the sound tests a scene, a recording audio backend and a ready SoundManager. SetUp
 * installs the backend and empties the clip registry, MakeManager defines clips and brings the
 * manager up, and the tests then step frames through FrameDriver. Plays looks back at recorded
 * starts, while PlayingNow and SourceOf look at the manager's sources as they are at the moment.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/CoreFixtures.h"
#include "core/sound/Sound.h"
#include "core/sound/SoundManager.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/object/Scene.h"
#include "platform/store/PlayerPrefs.h"
#include "support/FrameDriver.h"

namespace soundtest {

// A scene with a sound manager over the recording backend and a few clips of known length.
class SoundFixture : public FrameDriver {
protected:
    void SetUp() override {
        FrameDriver::SetUp();
        corefix::UsePackagedSettings();
        platform::PlayerPrefs::Close();
        auto backend = std::make_unique<platform::RecordingAudioBackend>();
        // The raw pointer is taken before ownership moves to Audio. It is valid until the backend
        // is replaced, which TearDown does.
        recorder = backend.get();
        platform::Audio::SetBackend(std::move(backend));
        platform::AudioClips::Clear();
    }
    void TearDown() override {
        // The base goes first so that whatever it tears down still finds the backend in place.
        FrameDriver::TearDown();
        platform::Audio::SetBackend(nullptr);
        platform::AudioClips::Clear();
        platform::PlayerPrefs::Close();
    }
    // Builds the manager with these clips (an empty name stands for a missing clip in the scene list).
    SoundManager* MakeManager(const std::vector<std::string>& clips = {"pop", "drop", "hum", "intro_bgm",
                                                                       "play_bgm1", "play_bgm2"}) {
        // The list is filled between BeginBuild and EndBuild because the manager reads it as it
        // comes up; when EndBuild returns, the pool and the clip table are ready.
        scene().BeginBuild();
        platform::GameObject* object = MakeObject("SoundManager");
        SoundManager* manager = object->AddComponent<SoundManager>();
        for (const std::string& name : clips)
            manager->List_Sound.push_back(name.empty() ? nullptr : platform::AudioClips::Define(name, LengthOf(name)));
        scene().EndBuild();
        return manager;
    }
    // Music of 90 s outlasts the few seconds a test steps, so it stops only when told to. An
    // effect of 0.3 s ends after 18 frames, which lets tests see its source become free.
    static float LengthOf(const std::string& name) { return name.find("bgm") != std::string::npos ? 90.f : 0.3f; }
    // Counts the recorded starts, including sounds that have since ended, until the recorder's
    // events are cleared.
    size_t Plays(const std::string& clip) const { return recorder->PlaysOf(clip).size(); }
    // Sources of the manager now playing this clip.
    int PlayingNow(SoundManager* m, const std::string& clip) const {
        int n = 0;
        for (platform::AudioSource* s : m->AudioObjs)
            if (s->IsPlaying() && recorder->ClipOf(s->Voice()) == clip) ++n;
        return n;
    }
    platform::AudioSource* SourceOf(SoundManager* m, const std::string& clip) const {
        // Gives the first match in pool order, or null when the clip is not sounding.
        for (platform::AudioSource* s : m->AudioObjs)
            if (s->IsPlaying() && recorder->ClipOf(s->Voice()) == clip) return s;
        return nullptr;
    }

    platform::RecordingAudioBackend* recorder = nullptr;
};

}  // namespace soundtest
