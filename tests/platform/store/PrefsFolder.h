/*
 * Gives each test a private temporary directory with the static PlayerPrefs store opened on it,
 * and takes both down afterwards. Tests can bypass the store and work on its files through File,
 * Read and Write, while Aside picks out files by the marker in their names.
 */
#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/store/PlayerPrefs.h"

// A fresh data folder with the preference store open on it.
class PrefsFolder : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp overwrites the six X characters in place, so this must be a writable array, not
        // a pointer to a literal.
        char pattern[] = "/tmp/tl-prefs-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
        platform::PlayerPrefs::Open(folder);
    }
    void TearDown() override {
        // Closing comes first, so the store is not left open on a deleted folder.
        platform::PlayerPrefs::Close();
        std::filesystem::remove_all(folder);
    }
    std::string File(const char* suffix = "") const { return folder + "/" + platform::PlayerPrefs::kFileName + suffix; }
    static std::string Read(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    static void Write(const std::filesystem::path& path, const std::string& text) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    }
    // The files set aside as damaged.
    std::vector<std::filesystem::path> Aside() const {
        std::vector<std::filesystem::path> found;
        for (const auto& e : std::filesystem::directory_iterator(folder))
            if (e.path().filename().string().find(".damaged-") != std::string::npos) found.push_back(e.path());
        return found;
    }
    int CountAside() const { return static_cast<int>(Aside().size()); }
    std::string folder;
};
