/*
 * Shares through the desktop bridge, writing a picture to the data folder first so the text can
 * point to it. The file name is fixed, so each shared picture replaces the one before.
 */
#include "services/bridge/GeneralShare.h"

#include "platform/log/Log.h"
#include "platform/sdk/DesktopBridge.h"
#include "platform/store/AtomicFile.h"

void GeneralShare::shareText(const std::string& title, const std::string& text) {
    platform::DesktopBridge::Share(title, text);
}

void GeneralShare::shareImageWithText(const std::string& title, const std::string& text, std::string_view png) {
    const std::string path = platform::DesktopBridge::DataFolder() + "/" + ImageFileName;
    std::string error;
    if (platform::AtomicFile::Write(path, png, error)) {
        platform::DesktopBridge::Share(title, text + "\nfile://" + path);
        return;
    }
    platform::Log::Warning("share picture: " + error);
    platform::DesktopBridge::Share(title, text);
}
