// The two wave readers: the clip registry's header reader (a clip's length from its file's RIFF chunks) and the
// wave codec's reader. A header gives no length or a finite non-negative one; a wave that decodes encodes back
// to a file that decodes to the same samples.
#include <cmath>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "core/sound/book/WaveCodec.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioClips.h"

namespace {
void Init() {
    fuzz::Quiet();
    std::filesystem::create_directories(fuzz::Scratch() / "Sound");
    platform::TextAssets::SetRoot(fuzz::Scratch().string());
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = (Init(), true);
    (void)ready;
    const std::string_view bytes = fuzz::Text(data, size);

    fuzz::WriteFile(fuzz::Scratch() / "Sound" / "clip.wav", bytes);
    platform::AudioClips::Clear();
    const platform::AudioClip* clip = platform::AudioClips::Get("clip");
    FUZZ_CHECK(clip != nullptr);
    const float length = clip->Length();
    FUZZ_CHECK(length == -1.f || (std::isfinite(length) && length >= 0.f));

    if (const std::optional<WaveCodec::Wave> wave = WaveCodec::Decode(bytes)) {
        FUZZ_CHECK(wave->rate > 0);
        const std::optional<WaveCodec::Wave> again = WaveCodec::Decode(WaveCodec::Encode(wave->samples, wave->rate));
        FUZZ_CHECK(again && again->rate == wave->rate && again->samples == wave->samples);
    }
    return 0;
}
