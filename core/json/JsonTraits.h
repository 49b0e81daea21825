#pragma once
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "core/data/OrderedDictionary.h"
#include "core/enums/EnumRegistry.h"

// Type classification shared by the JSON writer and reader. A record is any type with a static
// `JsonFields(self, visitor)` that calls `visitor(name, field)` for each public field in declaration order.
namespace json_traits {

struct FieldProbe {
    template <class T>
    void operator()(const char*, T&) const {}
};

template <class T>
concept Record = requires(T& t, FieldProbe& p) { T::JsonFields(t, p); };

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
struct IsStdArray : std::false_type {};
template <class T, size_t N>
struct IsStdArray<std::array<T, N>> : std::true_type {};

// A fixed-size array whose record may list fewer entries than it holds: the missing ones keep their defaults.
template <class T, size_t N>
struct PaddedArray : std::array<T, N> {};

template <class T>
struct IsPaddedArray : std::false_type {};
template <class T, size_t N>
struct IsPaddedArray<PaddedArray<T, N>> : std::true_type {};

template <class T>
struct IsDictionary : std::false_type {};
template <class V>
struct IsDictionary<OrderedDictionary<V>> : std::true_type {};

template <class T>
concept Integer = std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>;

template <class T>
concept Sequence = IsVector<T>::value || IsStdArray<T>::value || IsPaddedArray<T>::value;

// Written as a JSON object or array (laid out over several lines in the pretty form).
template <class T>
constexpr bool IsContainer() {
    if constexpr (IsOptional<T>::value) return IsContainer<typename T::value_type>();
    else return Sequence<T> || IsDictionary<T>::value || Record<T>;
}

}  // namespace json_traits
