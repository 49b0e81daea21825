#pragma once
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/enums/EnumRegistry.h"

// The packed text of stage records: the pretty JSON shrunk by a fixed series of plain, case-sensitive
// replace-all substitutions (enum names to rank codes, member names to short keys, indentation and line
// breaks to marks, the empty layer to one token), then gzip and Base64 (`Compression`).
class StageTextPacker {
public:
    // The packed text of a pretty stage JSON text.
    static std::string Contraction(std::string_view prettyJson);
    // The pretty JSON of a packed text. Never fails: a text that is not Base64 of a gzip stream goes
    // through the substitutions unchanged, so plain pretty JSON comes back as it was.
    static std::string UnContraction(std::string_view packed);
    // As above; `wasPacked` tells whether the text was Base64 of a gzip stream.
    static std::string UnContraction(std::string_view packed, bool& wasPacked);
    // The same JSON with one space for each run of layout between its values (for a reader: quicker, same
    // record, same failures).
    static std::string UnContractionForReading(std::string_view packed, bool& wasPacked);
    // What UnContraction gives, the slow way: each substitution in turn over the whole text.
    static std::string UnContractionStepByStep(std::string_view packed);

    // The ten enum passes, forwards and backwards, in pass order.
    static std::string EnumToInt(std::string data);
    static std::string IntToEnum(std::string data);
    // One enum pass: each name of E in quotes (escaped quotes when `isExpansion`) becomes its rank and
    // `key` in plain quotes; IntToEnum reverses it.
    template <RegisteredEnum E>
    static std::string EnumToInt(std::string data, std::string_view key, bool isExpansion) {
        return EnumPass(std::move(data), EnumRegistry::Entries<E>(), key, isExpansion, true);
    }
    template <RegisteredEnum E>
    static std::string IntToEnum(std::string data, std::string_view key, bool isExpansion) {
        return EnumPass(std::move(data), EnumRegistry::Entries<E>(), key, isExpansion, false);
    }
    // The member-name table, forwards and backwards.
    static std::string StringToKey(std::string data);
    static std::string KeyToString(std::string data);

    // Replaces every occurrence of `from` by `to`, left to right, without rescanning replaced text.
    static void ReplaceAll(std::string& text, std::string_view from, std::string_view to);

private:
    // The empty-layer token, the enum passes and the key table backwards, one after the other.
    static std::string ExpandStepByStep(std::string text);
    static std::string Unpack(std::string_view packed, bool& wasPacked, bool keepLayout);
    static std::string EnumPass(std::string data, std::span<const EnumEntry> entries, std::string_view key,
                                bool escaped, bool forwards);
};
