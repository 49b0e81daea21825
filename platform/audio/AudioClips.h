#pragma once
#include <string_view>

namespace platform {

class AudioClip;

// The registry of clips by name. A clip loads from <assets>/Sound/<name>.ogg or .wav when such a file exists;
// otherwise it is a silent clip of that name. Clips live until Clear.
class AudioClips {
public:
    // The clip of that name, made on first request; null for an empty name or one that could leave the folder.
    static AudioClip* Get(std::string_view name);
    // The clip if it was already made, else null.
    static AudioClip* Find(std::string_view name);
    // Makes a clip of that name with no file and the given length, or sets the length of the existing one.
    static AudioClip* Define(std::string_view name, float lengthSeconds);
    // Forgets every clip (sources still holding one must be dropped first).
    static void Clear();
};

}  // namespace platform
