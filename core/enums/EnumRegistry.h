#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>

#include "core/enums/EnumInfo.h"

// An enumeration with an `EnumInfo` table.
template <class E>
concept RegisteredEnum = std::is_enum_v<E> && requires {
    EnumInfo<E>::TypeName;
    EnumInfo<E>::Entries;
};

namespace enum_detail {
template <class Array>
constexpr bool StrictlyAscending(const Array& entries) {
    for (size_t i = 1; i < entries.size(); ++i)
        if (entries[i - 1].value >= entries[i].value) return false;
    return true;
}
}  // namespace enum_detail

// Name, value and rank lookups. The rank of a value is its position among the enumeration's values in
// ascending signed order (0 for the smallest).
class EnumRegistry {
public:
    // Every value of E, ascending (entry i has rank i).
    template <RegisteredEnum E>
    static constexpr std::span<const EnumEntry> Entries() {
        static_assert(enum_detail::StrictlyAscending(EnumInfo<E>::Entries), "enum table must ascend");
        return EnumInfo<E>::Entries;
    }

    template <RegisteredEnum E>
    static constexpr std::string_view TypeName() { return EnumInfo<E>::TypeName; }

    // The name of a value; empty when the value is not one of E's.
    template <RegisteredEnum E>
    static constexpr std::string_view Name(E value) {
        const int rank = Rank(value);
        return rank < 0 ? std::string_view{} : Entries<E>()[rank].name;
    }

    // The value of a name (exact, case-sensitive); none for an unknown name.
    template <RegisteredEnum E>
    static constexpr std::optional<E> Parse(std::string_view name) {
        for (const EnumEntry& e : Entries<E>())
            if (e.name == name) return static_cast<E>(e.value);
        return std::nullopt;
    }

    // The rank of a value; -1 when the value is not one of E's.
    template <RegisteredEnum E>
    static constexpr int Rank(E value) {
        const auto entries = Entries<E>();
        const auto v = static_cast<int32_t>(value);
        for (size_t i = 0; i < entries.size(); ++i)
            if (entries[i].value == v) return static_cast<int>(i);
        return -1;
    }

    // The value of a rank; none outside 0 .. count - 1.
    template <RegisteredEnum E>
    static constexpr std::optional<E> FromRank(int rank) {
        const auto entries = Entries<E>();
        if (rank < 0 || static_cast<size_t>(rank) >= entries.size()) return std::nullopt;
        return static_cast<E>(entries[rank].value);
    }

    template <RegisteredEnum E>
    static constexpr bool IsDefined(E value) { return Rank(value) >= 0; }

    template <RegisteredEnum E>
    static constexpr int Count() { return static_cast<int>(Entries<E>().size()); }
};
