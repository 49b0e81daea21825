#pragma once
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/store/Settings.h"
#include "platform/store/TextAssets.h"

namespace corefix {

// Tab-separated rows of a fixture file ('#' lines skipped).
inline std::vector<std::vector<std::string>> Rows(const std::string& name) {
    std::ifstream in(std::string(TL_TEST_FIXTURES) + "/" + name);
    std::vector<std::vector<std::string>> rows;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> row;
        std::stringstream fields(line);
        for (std::string f; std::getline(fields, f, '\t');) row.push_back(f);
        rows.push_back(row);
    }
    return rows;
}

// The packaged development settings, without any user override of this machine.
inline void UsePackagedSettings() {
    platform::Settings::LoadFrom(platform::TextAssets::PathOf(platform::Settings::kAssetPath), "");
}

}  // namespace corefix
