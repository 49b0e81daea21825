#pragma once
#include <type_traits>

#include "core/enums/EnumRegistry.h"

// Cyclic steps through an enumeration's values in ascending order.
class Extensions {
public:
    // The value after src, the last wrapping to the first; a value that is not one of T's gives the first.
    template <class T>
    static constexpr T Next(T src) {
        static_assert(std::is_enum_v<T>, "Argumnent T is not an Enum");
        const auto entries = EnumRegistry::Entries<T>();
        const int rank = EnumRegistry::Rank(src);
        if (rank < 0) return static_cast<T>(entries.front().value);
        return static_cast<T>(entries[(static_cast<size_t>(rank) + 1) % entries.size()].value);
    }
    // The value before src, the first wrapping to the last; a value that is not one of T's gives the last.
    template <class T>
    static constexpr T Before(T src) {
        static_assert(std::is_enum_v<T>, "Argumnent T is not an Enum");
        const auto entries = EnumRegistry::Entries<T>();
        const int rank = EnumRegistry::Rank(src);
        if (rank <= 0) return static_cast<T>(entries.back().value);
        return static_cast<T>(entries[static_cast<size_t>(rank) - 1].value);
    }
};
