// Linked into every test program: the tests read the effects the board asked for and the sounds the silent
// backend was given, which the game itself does not keep; the sprite book draws the game's art, as in the game.
#include "art/GameArt.h"
#include "board/effects/EffectManager.h"
#include "platform/audio/RecordingAudioBackend.h"

namespace {

struct TestRecorders {
    TestRecorders() {
        EffectManager::KeepRequests = true;
        platform::RecordingAudioBackend::KeepEvents = true;
        art::GameArt::Install();
    }
};

const TestRecorders installed;

}  // namespace
