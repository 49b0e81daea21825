/*
 * Copies the text without its spaces, tabs, line feeds and carriage returns, keeping the order.
 */
#include "core/crypto/CipherText.h"

std::string CipherText::WithoutWhiteSpace(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r') out.push_back(c);
    }
    return out;
}
