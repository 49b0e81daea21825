#pragma once
#include <string>
#include <string_view>

// Shared text handling of the cipher helpers.
class CipherText {
public:
    // The text without spaces, tabs and line breaks (Base64 readers ignore them).
    static std::string WithoutWhiteSpace(std::string_view text);
};
