#pragma once
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "platform/log/Log.h"
#include "platform/object/World.h"
#include "platform/render/HeadlessBackend.h"
#include "platform/store/Settings.h"
#include "platform/store/TextAssets.h"

// Stops the run (the fuzzer keeps the input) when a property of the code under test does not hold.
#define FUZZ_CHECK(cond)                                                                        \
    do {                                                                                        \
        if (!(cond)) {                                                                          \
            std::fprintf(stderr, "fuzz check failed: %s (%s:%d)\n", #cond, __FILE__, __LINE__); \
            std::abort();                                                                       \
        }                                                                                       \
    } while (0)

namespace fuzz {

inline std::string_view Text(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Keeps the log off stderr (rejected inputs are the common case) and reads the packaged settings only,
// never the override of the machine the fuzzer runs on.
inline void Quiet() {
    platform::Log::SetQuiet(true);
    platform::Log::SetMinLevel(platform::LogLevel::Error);
    platform::Settings::LoadFrom(platform::TextAssets::PathOf(platform::Settings::kAssetPath), "");
}

// A headless world (scene, objects, sprites) for targets that build objects; it lives as long as the process.
inline void HeadlessWorld() {
    static const bool started = (platform::World::Start(std::make_unique<platform::HeadlessBackend>()), true);
    (void)started;
}

// A folder of this process for the files a target writes, under $TL_FUZZ_SCRATCH when set, else in memory
// (/dev/shm) when it exists; removed at a normal exit.
inline const std::filesystem::path& Scratch() {
    namespace fs = std::filesystem;
    static const fs::path* folder = [] {
        std::error_code ec;
        const char* given = std::getenv("TL_FUZZ_SCRATCH");
        const fs::path base = given && *given                     ? fs::path(given)
                              : fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm")
                                                                 : fs::temp_directory_path();
        auto* f = new fs::path(base / ("tessaloom-fuzz-" + std::to_string(::getpid())));
        fs::remove_all(*f, ec);
        fs::create_directories(*f);
        std::atexit([] {
            std::error_code e;
            fs::remove_all(Scratch(), e);
        });
        return f;
    }();
    return *folder;
}

inline void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    FUZZ_CHECK(out.good());
}

}  // namespace fuzz
