/*
 * Runs the program from command line to exit: it checks the options, opens folders and stores,
 * chooses a backend, steps frames and shuts down. The order of the steps carries meaning: scenes
 * are registered before the options are parsed, the asset root is set before the settings load,
 * and the stored preferences open before the language is read. Exit code 2 stands for a request
 * that cannot be met as typed, 1 for a failed set-up or a lost batch report, and 0 for a normal
 * end.
 */
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Scenes.h"
#include "core/data/DataManager.h"
#include "core/prefs/SecurityPlayerPrefs.h"
#include "core/display/LocalizedLabels.h"
#include "core/table/TableDataManager.h"
#include "platform/audio/Audio.h"
#include "platform/audio/sdl/SdlAudioBackend.h"
#include "platform/log/Log.h"
#include "platform/object/SceneManager.h"
#include "platform/object/World.h"
#include "platform/random/Random.h"
#include "platform/sdk/AnalyticsLog.h"
#include "platform/sdk/Device.h"
#include "platform/render/HeadlessBackend.h"
#include "platform/render/sdl/SdlBackend.h"
#include "platform/sdk/UrlOpener.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/Settings.h"
#include "platform/store/TextAssets.h"
#include "tools/autoplay/AutoPlayBatch.h"
#include "ui/StagePlayer.h"

namespace {

// The spelling is part of the stored data; with another one, a language already saved would no
// longer be found.
constexpr const char* kLanguageKey = "CurrenLanguage";

// The type the language standard lets a signal handler write; the frame loop polls it.
volatile std::sig_atomic_t stopSignal = 0;

// Sets the flag and nothing more, as little else is allowed inside a handler. The loop then asks
// the world to quit, so the shutdown and the final save still run.
void OnStopSignal(int) { stopSignal = 1; }

std::string ExecutableDir(const char* argv0) {
    std::error_code ec;
    // On Linux this link names the real executable even when it was started through PATH or a
    // symbolic link. If it cannot be read, argv0 is resolved against the working directory.
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) exe = std::filesystem::absolute(argv0, ec);
    return exe.parent_path().string();
}

}  // namespace

int main(int argc, char** argv) {
    // Needed this early because the check of --scene asks SceneManager for the names. The stage is
    // not known yet, so the call is repeated below with it.
    RegisterScenes();
    const std::vector<std::string> args(argv + 1, argv + argc);
    const CommandLine::Result parsed =
        CommandLine::Parse(args, [](std::string_view name) { return platform::SceneManager::Has(name); });
    if (!parsed.ok) {
        std::fprintf(stderr, "tessaloom: %s\n%s", parsed.error.c_str(), CommandLine::Usage().c_str());
        return 2;
    }
    const CommandLine::Options& o = parsed.options;
    if (o.help) {
        std::fputs(CommandLine::Usage().c_str(), stdout);
        return 0;
    }
    if (o.version) {
        std::printf("tessaloom %s\n", TL_VERSION);
        return 0;
    }

    const std::string dataDir = o.dataDir.empty() ? CommandLine::DefaultDataDir(std::getenv) : o.dataDir;
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    if (ec || !std::filesystem::is_directory(dataDir, ec)) {
        std::fprintf(stderr, "tessaloom: cannot create the data folder \"%s\"\n", dataDir.c_str());
        return 1;
    }
    std::string assets = o.assetsDir;
    // A folder that was merely looked for gives a warning when missing, while one named with
    // --assets ends the program.
    if (assets.empty()) {
        assets = CommandLine::DefaultAssetsDir(ExecutableDir(argv[0]));
        if (assets.empty()) platform::Log::Warning("no assets folder found; packaged texts will be missing");
    } else if (!std::filesystem::is_directory(assets, ec)) {
        std::fprintf(stderr, "tessaloom: no assets folder \"%s\"\n%s", assets.c_str(), CommandLine::Usage().c_str());
        return 2;
    }
    if (!assets.empty()) platform::TextAssets::SetRoot(assets);
    // The player's stored data is kept under the packaged keys: without them nothing may be read or written.
    if (!platform::Settings::Load() || !SecurityPlayerPrefs::KeysReady()) {
        std::fprintf(stderr, "tessaloom: the packaged settings \"%s\" are missing or lack the secure store's keys;"
                             " reinstall the game\n", platform::TextAssets::PathOf(platform::Settings::kAssetPath).c_str());
        return 1;
    }
    // The editor opens any stage number: a stage not made yet is stored with New.
    const bool editing = o.scene == "EditorMode" || o.scene == "UserEditorMode";
    // Tested before the log folder and the preferences are opened, so a wrong stage number ends
    // the program without touching them.
    if (o.stageChosen && !editing && !StagePlayer::Exists(o.stage)) {
        const std::string file = platform::TextAssets::PathOf(std::string(DataManager::Path_StageAsset) + std::to_string(o.stage));
        // The stage has already failed to load, so a file that is present means unreadable
        // content, not a wrong number.
        if (o.stage >= 1 && std::filesystem::exists(file))
            std::fprintf(stderr, "tessaloom: stage %d does not read from %s\n", o.stage, file.c_str());
        else
            std::fprintf(stderr, "tessaloom: there is no stage %d among the packaged stages\n", o.stage);
        return 2;
    }
    platform::Log::SetFileFolder(dataDir);
    // What it sets aside or cannot write it logs, and the start-up tells the player.
    platform::PlayerPrefs::Open(dataDir);
    platform::AnalyticsLog::SetFolder(dataDir);

    // The direct stage play speaks the player's language on a first launch; the start-up decides it itself.
    if (o.stageChosen && SecurityPlayerPrefs::GetInt(kLanguageKey, -1) < 0)
        TableDataManager::LocalTextSetting(CommandLine::DeviceLanguage(std::getenv));
    LocalizedLabels::Install();

    // A drawn seed is printed like a given one, so a run can be repeated by passing that number to
    // --seed.
    const uint32_t seed = o.seed ? *o.seed : std::random_device{}();
    platform::Random::SetSeed(seed);
    std::printf("seed %u\n", seed);
    RegisterScenes(o.stageChosen ? o.stage : 0);
    if (o.scene == "Threematch_Auto") {
        // These settings are shared, so they are filled in before LoadScene below. Without --seeds
        // the list gets the one seed of this run and is not empty.
        AutoPlayBatch::Config& batch = AutoPlayBatch::Settings;
        batch.stage = o.stage;
        batch.runs = o.runs;
        batch.stages = o.stages;
        batch.seeds = o.seeds.empty() ? std::vector<uint32_t>{seed} : o.seeds;
        batch.reportPath = o.reportPath;
        batch.watchdogFrames = o.watchdogFrames;
        batch.quitWhenDone = true;
    }
    platform::Device::SetLanguage(CommandLine::DeviceLanguage(std::getenv));
    platform::Device::SetCultureName(CommandLine::DeviceCulture(std::getenv));

    std::unique_ptr<platform::Backend> backend;
    if (!o.headless) {
        std::string why;
        backend = platform::SdlBackend::Create({}, &why);
        // A missing window is fatal only without a frame limit; with --frames the run goes on with
        // the headless backend below.
        if (!backend && o.frames < 0) {
            // Headless without an end would run for ever at full speed with nothing to see.
            std::fputs(CommandLine::NoWindowAdvice(why, argv[0]).c_str(), stderr);
            // The preferences are open by now, so this early exit has to close them; the returns
            // above come before the opening.
            platform::PlayerPrefs::Close();
            return 1;
        }
        if (!backend) std::printf("no window (%s): running headless for %d frames\n", why.c_str(), o.frames);
        if (backend) {
            // Sound is tried only with a window, and failing to open it does not stop the game.
            if (auto audio = platform::SdlAudioBackend::Open()) platform::Audio::SetBackend(std::move(audio));
            platform::UrlOpener::launchEnabled = true;  // headless, addresses are only logged
        }
    }
    if (!backend) backend = std::make_unique<platform::HeadlessBackend>();
    // Output to a pipe or file is buffered; flushing shows the seed line before a long run begins.
    std::fflush(stdout);

    // Until here both signals keep their default action and end the process at once.
    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);

    platform::World::Start(std::move(backend));
    platform::SceneManager::LoadScene(o.scene);
    // With --frames 0 the loop body does not run, but the shutdown below does. After a stop signal
    // the world still gets a Step, and the loop ends when Step returns false.
    for (int frame = 0; o.frames < 0 || frame < o.frames; ++frame) {
        if (stopSignal) platform::World::RequestQuit();
        if (!platform::World::Step()) break;
    }
    // The world goes first, while the audio backend and the preferences are still there; saving
    // afterwards includes values set during the shutdown.
    platform::World::Shutdown();
    platform::Audio::SetBackend(nullptr);
    platform::PlayerPrefs::Save();
    platform::PlayerPrefs::Close();
    // A batch whose report was lost has failed, whatever it played.
    return AutoPlayBatch::ReportFailed() ? 1 : 0;
}
