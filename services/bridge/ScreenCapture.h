#pragma once
#include <string>

#include "platform/object/Component.h"

// Screenshots as PNG files of the player's pictures folder (`saveDir` below it).
class ScreenCapture : public platform::Component {
public:
    int width = 0;
    int height = 0;
    // The PNG bytes of the last capture.
    std::string captureTexture;
    std::string saveDir = "ScreenShot";
    // The file of the last capture written by screenCapture2 (empty until one was).
    std::string lastFile;

    ScreenCapture();
    // At the end of the frame: reads the whole screen into captureTexture.
    platform::Routine screenCapture();
    // The same, then writes it as the file of getCaptureName().
    platform::Routine screenCapture2();
    // "<pictures>/<saveDir>/capture_<yyyy-MM-dd_HH-mm-ss>.png", the folder created when missing.
    std::string getCaptureName() const;

private:
    bool Capture();
};
