// Linked into every test program: the tests read the effects the board asked for and the sounds the silent
// backend was given, which the game itself does not keep; as in the game, the sprite book draws the game's art
// and the online services reach the game's screens.
#include "art/GameArt.h"
#include "board/effects/EffectManager.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "ui/GameServiceScreens.h"

namespace {

struct TestRecorders {
    TestRecorders() {
        EffectManager::KeepRequests = true;
        platform::RecordingAudioBackend::KeepEvents = true;
        art::GameArt::Install();
        GameServiceScreens::Install();
    }
};

const TestRecorders installed;

}  // namespace
