#pragma once
#include <string>

namespace platform {

// A named sound clip: the file it loads from (empty when the game has no file for it) and its length.
class AudioClip {
public:
    AudioClip(std::string name, std::string path, float length);

    const std::string& Name() const { return name; }
    // Full path of the clip's file; empty when no file was found.
    const std::string& Path() const { return path; }
    bool HasFile() const { return !path.empty(); }
    // Length in seconds, or a negative value when it is not known (yet).
    float Length() const { return length; }
    bool LengthKnown() const { return length >= 0.f; }
    // Backends that decode the clip set the length they find.
    void SetLength(float seconds) { length = seconds; }

    // Logs once per clip that it has no file and plays silently; later calls do nothing.
    void ReportMissingOnce();
    // A clip made without a file on purpose is never reported.
    void MarkDefined() { missingReported = true; }

private:
    std::string name;
    std::string path;
    float length;
    bool missingReported = false;
};

}  // namespace platform
