// The preference-store file: the decoder, and the store opening the same bytes as its file. A file that
// decodes opens with exactly its entries and encodes back to entries that decode the same; one that does not
// is set aside and the store keeps exactly the entries that still read, written back as a whole file.
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

#include "FuzzSupport.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/PrefsFile.h"

namespace {
namespace fs = std::filesystem;
using platform::PlayerPrefs;
using platform::PrefsFile;

fs::path Folder() { return fuzz::Scratch() / "prefs"; }

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

size_t FilesIn(const fs::path& folder) {
    size_t n = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder)) ++n;
    return n;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = (fuzz::Quiet(), true);
    (void)ready;
    const std::string_view text = fuzz::Text(data, size);

    const std::optional<PrefsFile::Map> entries = PrefsFile::Decode(text);
    if (entries) {
        const std::string encoded = PrefsFile::Encode(*entries);
        const std::optional<PrefsFile::Map> back = PrefsFile::Decode(encoded);
        FUZZ_CHECK(back && *back == *entries);
    }

    fs::remove_all(Folder());
    fs::create_directories(Folder());
    fuzz::WriteFile(Folder() / PlayerPrefs::kFileName, text);
    const bool opened = PlayerPrefs::Open(Folder().string());
    FUZZ_CHECK(opened == entries.has_value());
    if (entries) {
        for (const auto& [name, value] : *entries) {
            FUZZ_CHECK(PlayerPrefs::HasKey(name));
            FUZZ_CHECK(PlayerPrefs::GetString(name, "") == value);
            (void)PlayerPrefs::GetInt(name, 0);
            (void)PlayerPrefs::GetFloat(name, 0.f);
        }
    } else {
        // Set aside, never overwritten: the damaged bytes are kept under another name, beside the entries that
        // still read, written back.
        const PrefsFile::Reading reading = PrefsFile::Read(text);
        for (const auto& [name, value] : reading.entries) FUZZ_CHECK(PlayerPrefs::GetString(name, "") == value);
        FUZZ_CHECK(FilesIn(Folder()) == 2);
        const std::optional<PrefsFile::Map> back = PrefsFile::Decode(ReadAll(Folder() / PlayerPrefs::kFileName));
        FUZZ_CHECK(back && *back == reading.entries);
    }
    PlayerPrefs::Close();
    return 0;
}
