/*
 * Maps an asset path to a file under one process-wide root folder and reads the whole file into a
 * string. Load checks the path first, then builds the file name through PathOf; PathOf itself
 * checks nothing. SetRoot affects later calls only.
 */
#include "platform/store/TextAssets.h"

#include <fstream>
#include <sstream>

namespace platform {
namespace {
std::string& RootRef() {
    static std::string root = TL_SOURCE_ASSETS;
    return root;
}
bool Escapes(std::string_view path) {
    if (path.empty() || path.front() == '/') return true;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        // Only a whole segment counts: "a/../b" is rejected, while "a..b" is accepted.
        if (path.substr(start, end - start) == "..") return true;
        start = end + 1;
    }
    return false;
}
}  // namespace

void TextAssets::SetRoot(const std::string& root) { RootRef() = root; }
const std::string& TextAssets::Root() { return RootRef(); }

std::string TextAssets::PathOf(std::string_view path) {
    std::string full = RootRef() + "/" + std::string(path);
    const size_t slash = path.rfind('/');
    const size_t dot = path.rfind('.');
    // A dot before the last slash belongs to a folder, so "v1.2/intro" still gets ".txt" and
    // "v1.2/intro.csv" doesn't.
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) full += ".txt";
    return full;
}

std::optional<std::string> TextAssets::Load(std::string_view path) {
    if (Escapes(path)) return std::nullopt;
    std::ifstream in(PathOf(path), std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    std::string text = ss.str();
    if (text.size() >= 3 && static_cast<unsigned char>(text[0]) == 0xEF && static_cast<unsigned char>(text[1]) == 0xBB &&
        static_cast<unsigned char>(text[2]) == 0xBF) {
        text.erase(0, 3);
    }
    return text;
}

}  // namespace platform
