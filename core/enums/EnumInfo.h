#pragma once
#include <cstdint>
#include <string_view>

// One named value of an enumeration the game writes by name.
struct EnumEntry {
    std::string_view name;
    int32_t value;
};

// Specialised next to each enumeration: `TypeName` and `Entries`, the values in ascending signed order
// (so an entry's position is its rank).
template <class E>
struct EnumInfo;
