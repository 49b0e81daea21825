#pragma once

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace platform {

// The system's graphics and desktop-bus libraries keep a few allocations for the life of the process (a window's,
// a large texture's); they are not ours to free, so the leak checker is told to ignore what is allocated while
// one of these lives.
struct SdlLeakCheckPause {
#if defined(__SANITIZE_ADDRESS__)
    SdlLeakCheckPause() { __lsan_disable(); }
    ~SdlLeakCheckPause() { __lsan_enable(); }
#endif
};

}  // namespace platform
