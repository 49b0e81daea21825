#pragma once
#include <string>

// Two folder names of the build layout; nothing reads them.
struct Q7MPlugins {
    static inline const std::string RootFolder = "_Q7M_Plugins/";
    static inline const std::string IgaworksIOSFolder = RootFolder + "IgaworksIOS/";
};
