/*
 * Forwards each message to the platform log at the matching level; an exception goes out as an
 * error, its what() text after "exception: ".
 */
#include "core/util/Debug.h"

#include <string>

#include "platform/log/Log.h"

void Debug::Log(std::string_view message) { platform::Log::Info(message); }
void Debug::LogWarning(std::string_view message) { platform::Log::Warning(message); }
void Debug::LogError(std::string_view message) { platform::Log::Error(message); }
void Debug::LogException(const std::exception& exception) {
    platform::Log::Error(std::string("exception: ") + exception.what());
}
