#pragma once

namespace platform {

// The preference store. (Placeholder: the store fills this in.)
class PlayerPrefs {
public:
    // Writes the store to disk when it changed since the last write; called at the end of each frame (step 7).
    static void FlushIfDirty();
};

}  // namespace platform
