// Renders the sound book to the game's clips.
//
// assets-src/Sound/SoundBook.txt describes every effect and tune; each entry becomes assets/Sound/<name>.wav
// (mono, 44.1 kHz, 16-bit). A file that already holds the rendered bytes is left untouched, and wave files
// without an entry are removed. Fails when the book does not read or the clips together pass MaxBytes.
//
// Usage: render_sounds [book [asset-dir]]
//   defaults: <repo>/assets-src/Sound/SoundBook.txt and <repo>/assets/Sound

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "core/sound/book/SoundBook.h"
#include "core/sound/book/SoundSynth.h"
#include "core/sound/book/WaveCodec.h"

namespace fs = std::filesystem;

namespace {

constexpr size_t MaxBytes = 8u * 1024u * 1024u;

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Writes the bytes unless the file holds them already; true when it wrote.
bool WriteIfChanged(const fs::path& path, const std::string& bytes) {
    std::error_code ec;
    if (fs::is_regular_file(path, ec) && ReadAll(path) == bytes) return false;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        std::fprintf(stderr, "render_sounds: cannot write %s\n", path.c_str());
        std::exit(1);
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const fs::path root(TL_SOURCE_ROOT);
    const fs::path bookPath = argc > 1 ? fs::path(argv[1]) : root / "assets-src/Sound/SoundBook.txt";
    const fs::path assetDir = argc > 2 ? fs::path(argv[2]) : root / "assets/Sound";
    std::error_code ec;
    if (!fs::is_regular_file(bookPath, ec)) {
        std::fprintf(stderr, "render_sounds: no book at %s\n", bookPath.c_str());
        return 1;
    }
    std::string error;
    const auto book = SoundBook::Parse(ReadAll(bookPath), &error);
    if (!book) {
        std::fprintf(stderr, "render_sounds: %s: %s\n", bookPath.c_str(), error.c_str());
        return 1;
    }
    fs::create_directories(assetDir, ec);

    size_t total = 0;
    int written = 0;
    std::set<std::string> names;
    auto put = [&](const std::string& name, const std::vector<int16_t>& samples) {
        const std::string bytes = WaveCodec::Encode(samples, SoundSynth::SampleRate);
        total += bytes.size();
        names.insert(name + ".wav");
        if (WriteIfChanged(assetDir / (name + ".wav"), bytes)) ++written;
    };
    for (const SoundBook::Clip& clip : book->clips) put(clip.name, SoundSynth::Render(clip));
    for (const SoundBook::Tune& tune : book->tunes) put(tune.name, SoundSynth::Render(tune));

    int removed = 0;
    for (const auto& entry : fs::directory_iterator(assetDir, ec)) {
        if (entry.path().extension() == ".wav" && !names.count(entry.path().filename().string())) {
            fs::remove(entry.path(), ec);
            ++removed;
        }
    }
    std::printf("render_sounds: %zu clips, %.2f MB, %d written, %d removed\n", names.size(),
                static_cast<double>(total) / (1024.0 * 1024.0), written, removed);
    if (total > MaxBytes) {
        std::fprintf(stderr, "render_sounds: the clips take %zu bytes, more than %zu\n", total, MaxBytes);
        return 1;
    }
    return 0;
}
