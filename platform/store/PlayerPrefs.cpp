#include "platform/store/PlayerPrefs.h"

namespace platform {
void PlayerPrefs::FlushIfDirty() {}
}  // namespace platform
