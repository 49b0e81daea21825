/*
 * Stands in for the movie player by appending each request to one static list and logging the file
 * name, without playing anything or waiting.
 */
#include "platform/sdk/Movie.h"

#include "platform/log/Log.h"

namespace platform {

namespace {
std::vector<Movie::Request>& R() {
    static std::vector<Movie::Request> r;
    return r;
}
}  // namespace

void Movie::PlayFullScreen(std::string_view file, Color background, Controls controls) {
    R().push_back({std::string(file), background, controls});
    Log::Debug("movie: " + std::string(file));
}

const std::vector<Movie::Request>& Movie::Requests() { return R(); }
void Movie::Reset() { R().clear(); }

}  // namespace platform
