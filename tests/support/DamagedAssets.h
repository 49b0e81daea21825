#pragma once
#include <filesystem>
#include <string>

// A copy of the packaged assets made of links to them, in which one file (new or replaced) holds the given
// text; removed when the object goes away.
class DamagedAssets {
public:
    // `file` is relative to the assets folder ("Data/Stage/1.txt").
    DamagedAssets(const std::string& file, const std::string& text);
    ~DamagedAssets();
    DamagedAssets(const DamagedAssets&) = delete;
    DamagedAssets& operator=(const DamagedAssets&) = delete;

    const std::filesystem::path& root() const { return folder; }
    std::filesystem::path PathOf(const std::string& file) const { return folder / file; }

private:
    std::filesystem::path folder;
};
