#pragma once
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "board/Board.h"
#include "board/effects/EffectManager.h"
#include "core/sound/Sound.h"
#include "core/sound/SoundManager.h"
#include "engine/MatchManager.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioClips.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "support/StageFixture.h"

namespace movestage {

// Six colours laid out so that no swap makes a line, with the listed cells replaced. Colour of (x, y): (x + 3y) % 6.
inline std::string Pattern(const std::vector<CellToken>& cells) {
    static const char* letters[] = {"R", "Y", "G", "B", "P", "O"};
    std::vector<std::string> t(MatchDefine::CellCount);
    for (int i = 0; i < MatchDefine::CellCount; ++i) t[static_cast<size_t>(i)] = letters[(i % 9 + 3 * (i / 9)) % 6];
    for (const CellToken& c : cells) t[static_cast<size_t>(c.x + 9 * c.y)] = c.token;
    std::string out;
    for (size_t i = 0; i < t.size(); ++i) out += t[i] + ((i + 1) % 9 == 0 ? "\n" : " ");
    return out;
}

// The one move of the bottom-right corner: the red at (8,7) moving down lines up with (6,8) and (7,8).
inline constexpr CellToken SpareMove[] = {{7, 8, "R"}, {8, 7, "R"}};

// A driver whose search for moves can be told to find none for its first `noMoveChecks` calls.
class CountingDriver : public MatchManager {
public:
    int checks = 0;
    int noMoveChecks = -1;  // < 0: the real search
    void Arm(int n) {
        checks = 0;
        noMoveChecks = n;
    }
    bool ShufflingCheck() override {
        if (noMoveChecks < 0) return MatchManager::ShufflingCheck();
        return ++checks <= noMoveChecks;
    }
};

// A stage scene whose sounds are recorded and whose effects are asked of the real facade.
class MoveStageFixture : public StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        recorder = dynamic_cast<platform::RecordingAudioBackend*>(&platform::Audio::Backend());
        ASSERT_NE(recorder, nullptr);
        for (const char* name : {"blockchange", "popup", "shuffle", "timebomb_explode"}) {
            platform::AudioClip* clip = platform::AudioClips::Define(name, 0.2f);
            auto clipSound = std::make_unique<Sound>(sound, clip);
            clipSound->List_Source = sound->AudioObjs;
            sound->Dic_Sound.emplace(clip->Name(), clipSound.get());
            sound->m_List_Sound.push_back(std::move(clipSound));
        }
        effects = MakeObject("EffectManager")->AddComponent<EffectManager>();
    }
    MatchManager* AddDriver(platform::GameObject* object) override {
        counting = object->AddComponent<CountingDriver>();
        return counting;
    }

    // Starts `stage` with `moves` moves and plays until the idle step is current. A stage without goals gets one
    // that is never met, so a settled board waits for the next move.
    void StartStage(Stage stage, int moves = 20) {
        stage.limit_Move = moves;
        if (stage.missionInfo.empty()) {
            stage.isOrderSMission = true;
            stage.missionInfo = {MissionInfo{MissionType::OrderS, MissionKind::Rainbow_Rainbow, 1}};
        }
        LoadStage(stage);
        Driver().SetMatchState(MatchState::Playing);
        ASSERT_TRUE(StepUntil([&] { return Driver().m_StepType == StepType::Wait; }, 60));
        recorder->ClearEvents();
    }
    // The same for the pattern with `cells` replaced, plus the spare move so the board is never recoloured.
    void Start(std::vector<CellToken> cells, int moves = 20) {
        cells.insert(cells.begin(), std::begin(SpareMove), std::end(SpareMove));
        StartStage(StageFromText(Pattern(cells)), moves);
    }

    // The clips played since the last call.
    std::vector<std::string> TakeClips() {
        std::vector<std::string> out;
        for (const platform::AudioEvent& e : recorder->Events())
            if (e.kind == platform::AudioEvent::Kind::Play) out.push_back(e.clip);
        recorder->ClearEvents();
        return out;
    }
    int MovesLeft() const { return Driver().m_CSD->limit_Move; }

    platform::RecordingAudioBackend* recorder = nullptr;
    EffectManager* effects = nullptr;
    CountingDriver* counting = nullptr;
};

}  // namespace movestage
