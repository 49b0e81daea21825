#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Packaged text assets: "Data/Stage/12" loads <root>/Data/Stage/12.txt (a UTF-8 byte-order mark is stripped).
class TextAssets {
public:
    // The assets folder; defaults to the source tree's assets/.
    static void SetRoot(const std::string& root);
    static const std::string& Root();
    // The text of the asset, or none when the file is missing or the path leaves the assets folder.
    static std::optional<std::string> Load(std::string_view path);
    // Full file path of an asset path (with ".txt" appended when it has no extension).
    static std::string PathOf(std::string_view path);
};

}  // namespace platform
