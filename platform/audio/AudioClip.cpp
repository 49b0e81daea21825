/*
 * Holds a clip's data and limits its missing-file warning to one.
 */
#include "platform/audio/AudioClip.h"

#include "platform/log/Log.h"

namespace platform {

AudioClip::AudioClip(std::string name_, std::string path_, float length_)
    : name(std::move(name_)), path(std::move(path_)), length(length_) {}

void AudioClip::ReportMissingOnce() {
    if (missingReported) return;
    // Shared with MarkDefined, which sets it beforehand to keep the warning from ever appearing.
    missingReported = true;
    Log::Warning("Sound clip \"" + name + "\" has no file under Sound/; it plays silently");
}

}  // namespace platform
