#pragma once
#include <limits>
#include <type_traits>

// Counts of the player's goods (gold, stars, boosters) stop at the limits of their type instead of wrapping.
template <class T>
constexpr T SaturatingAdd(T a, T b) {
    static_assert(std::is_integral_v<T> && std::is_signed_v<T>, "a signed count");
    T sum{};
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

// a += b, stopping at the limits; answers the new value.
template <class T>
constexpr T& SaturatingAddTo(T& a, T b) {
    a = SaturatingAdd(a, b);
    return a;
}
