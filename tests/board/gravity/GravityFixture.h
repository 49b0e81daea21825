#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "board/Board.h"
#include "board/gravity/GravityPass.h"
#include "board/items/Item.h"
#include "core/data/Stage.h"
#include "core/sound/SoundManager.h"
#include "engine/MatchManager.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioClips.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "support/StageFixture.h"

namespace gravitytest {

// Runs one gravity pass over the drop-start cells every frame while `on`, after the stage driver's update.
class PassRunner : public platform::Component {
public:
    bool on = false;

protected:
    void Update() override {
        if (on && MatchManager::Instance()) GravityPass::Run(MatchManager::Instance()->m_ListDropStart);
    }
};

// A stage from a grid whose turn steps are switched off: the tests run the gravity themselves, by single
// decisions or with the pass runner, and listen for the "drop" sound.
class GravityFixture : public StageFixture {
protected:
    void SetUp() override {
        auto audio = std::make_unique<platform::RecordingAudioBackend>();
        recorder = audio.get();
        platform::Audio::SetBackend(std::move(audio));
        platform::AudioClips::Clear();
        StageFixture::SetUp();
        // The stage's set-up may have made a sound manager without clips; this one knows "drop".
        if (SoundManager* made = platform::FindObjectOfType<SoundManager>()) platform::DestroyImmediate(made->gameObject());
        scene().BeginBuild();
        SoundManager* sound = MakeObject("SoundManager")->AddComponent<SoundManager>();
        for (const char* clip : {"drop", "play_bgm1", "play_bgm2"})
            sound->List_Sound.push_back(platform::AudioClips::Define(clip, 0.1f));
        scene().EndBuild();
        runner = MakeObject("PassRunner")->AddComponent<PassRunner>();
    }
    void TearDown() override {
        StageFixture::TearDown();
        platform::Audio::SetBackend(nullptr);
        platform::AudioClips::Clear();
    }

    // Every column a spawn column (the row flags stay as the record has them).
    static Stage Spawning(Stage stage) {
        stage.defaultSpawnLine.fill(true);
        return stage;
    }
    // Starts the stage and stops the turn steps.
    void Load(const Stage& stage) {
        LoadStage(stage);
        Driver().m_Step = nullptr;
    }
    void Load(std::string_view grid, bool spawning = true) {
        Load(spawning ? Spawning(StageFromText(grid)) : StageFromText(grid));
    }

    // Runs the pass every frame until two frames in a row end with no cell receiving a piece (the second pass
    // found nothing to move); false when that takes more than maxFrames.
    bool Settle(int maxFrames = 900) {
        runner->on = true;
        int quiet = 0;
        for (int i = 0; i < maxFrames && quiet < 2; ++i) {
            Step();
            quiet = AnyFalling() ? 0 : quiet + 1;
        }
        runner->on = false;
        return quiet >= 2;
    }
    bool AnyFalling() const {
        for (const Board* b : Driver().m_ListBoard)
            if (b->m_DropAnim) return true;
        return false;
    }
    void Empty(int x, int y) { Cell(x, y)->ItemDestroy(); }
    bool AtCellPosition(int x, int y) const {
        const Item* item = ItemAt(x, y);
        if (!item) return false;
        const platform::Vector3 d = item->transform()->position() - Cell(x, y)->GetBoardPos();
        return d.Magnitude() < 1e-4f;
    }
    size_t DropSounds() const { return recorder->PlaysOf("drop").size(); }

    PassRunner* runner = nullptr;
    platform::RecordingAudioBackend* recorder = nullptr;
};

}  // namespace gravitytest
