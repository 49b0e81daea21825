/*
 * Takes a picture of the display as PNG bytes and can save it in the pictures folder. Both
 * routines wait for the end of the frame and then call Capture, which goes through a temporary
 * file because the backend saves to a path. screenCapture keeps the bytes in captureTexture only;
 * screenCapture2 also writes them to a time-stamped file.
 */
#include "services/bridge/ScreenCapture.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/log/Log.h"
#include "platform/object/World.h"
#include "platform/render/Backend.h"
#include "platform/render/Screen.h"
#include "platform/sdk/DesktopBridge.h"
#include "platform/store/AtomicFile.h"
#include "platform/time/WaitFor.h"

ScreenCapture::ScreenCapture() : width(platform::Screen::width()), height(platform::Screen::height()) {}

bool ScreenCapture::Capture() {
    platform::Backend* backend = platform::World::GetBackend();
    // The process id keeps two running copies of the game from sharing one temporary file.
    const std::string temp = std::filesystem::temp_directory_path().string() + "/tessaloom-capture-" +
                             std::to_string(::getpid()) + ".png";
    if (!backend || !backend->SaveScreenshot(temp)) {
        platform::Log::Warning("screen capture: the display cannot be read");
        return false;
    }
    std::ifstream in(temp, std::ios::binary);
    captureTexture.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    std::remove(temp.c_str());
    // An unreadable or empty temporary file leaves no bytes and counts as a failed capture.
    return !captureTexture.empty();
}

platform::Routine ScreenCapture::screenCapture() {
    co_await platform::WaitEndOfFrame();
    Capture();
}

platform::Routine ScreenCapture::screenCapture2() {
    co_await platform::WaitEndOfFrame();
    if (!Capture()) co_return;
    // Asked for only after a successful capture, since forming the name also creates the folder.
    const std::string file = getCaptureName();
    std::string error;
    if (file.empty() || !platform::AtomicFile::Write(file, captureTexture, error)) {
        platform::Log::Warning("screen capture: " + (file.empty() ? std::string("no folder") : error));
        co_return;
    }
    // Set only once the write has succeeded, so a failed capture leaves the previous path in
    // place.
    lastFile = file;
    platform::Log::Info("screen capture: " + file);
}

std::string ScreenCapture::getCaptureName() const {
    const std::string folder = platform::DesktopBridge::PicturesFolder() + "/" + saveDir;
    std::error_code ec;
    // A folder that already exists is no error; a real failure comes back in `ec` instead of as an
    // exception, and the empty name tells the caller to stop.
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        platform::Log::Warning("screen capture: " + folder + ": " + ec.message());
        return {};
    }
    return folder + "/capture_" + platform::DesktopBridge::LocalTimeStamp() + ".png";
}
