#pragma once
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/json/JsonTraits.h"

// Writes records as JSON text. The pretty form puts each entry on its own line (carriage return + line
// feed) indented by tabs, one level per container, a container member's value on the next line two levels
// in; the compact form has no whitespace at all. Members holding null or an empty text are left out,
// enums are written by name.
class JsonWriter {
public:
    enum class Style { Pretty, Compact };

    template <class T>
    static std::string Write(const T& value, Style style) {
        JsonWriter w(style);
        w.Value(value, 0);
        return std::move(w.out);
    }

    // Appends `text` (UTF-8) in double quotes: quote, backslash and \b \f \n \r \t escaped by letter;
    // '<', other control characters and everything above U+007E as \uXXXX (upper-case hex, UTF-16 units).
    static void AppendQuoted(std::string& out, std::string_view text);
    // Shortest text that reads back as the same float (a ".0" is added to whole numbers).
    static void AppendFloat(std::string& out, float value);
    static void AppendDouble(std::string& out, double value);

private:
    explicit JsonWriter(Style style) : pretty(style == Style::Pretty) {}

    void Line(int level) {
        if (!pretty) return;
        out += "\r\n";
        out.append(static_cast<size_t>(level), '\t');
    }

    template <class T>
    static bool Omitted(const T& v) {
        if constexpr (json_traits::IsOptional<T>::value) return !v.has_value() || Omitted(*v);
        else if constexpr (std::is_same_v<T, std::string>) return v.empty();
        else if constexpr (std::is_floating_point_v<T>) return !std::isfinite(v);
        else return false;
    }

    template <class T>
    void Value(const T& v, int level) {
        using namespace json_traits;
        if constexpr (IsOptional<T>::value) {
            if (v) Value(*v, level);
            else out += "null";
        } else if constexpr (std::is_same_v<T, bool>) {
            out += v ? "true" : "false";
        } else if constexpr (RegisteredEnum<T>) {
            const std::string_view name = EnumRegistry::Name(v);
            if (name.empty()) out += std::to_string(static_cast<int64_t>(v));  // not a named value
            else AppendQuoted(out, name);
        } else if constexpr (Integer<T>) {
            out += std::to_string(v);
        } else if constexpr (std::is_same_v<T, float>) {
            if (std::isfinite(v)) AppendFloat(out, v);
            else out += "null";
        } else if constexpr (std::is_same_v<T, double>) {
            if (std::isfinite(v)) AppendDouble(out, v);
            else out += "null";
        } else if constexpr (std::is_same_v<T, std::string>) {
            AppendQuoted(out, v);
        } else if constexpr (Sequence<T>) {
            if (v.empty()) {
                out += "[]";
                return;
            }
            out += '[';
            bool first = true;
            for (const auto& element : v) {
                if (!first) out += ',';
                first = false;
                Line(level + 1);
                Value(static_cast<const typename T::value_type&>(element), level + 1);  // vector<bool> proxies
            }
            Line(level);
            out += ']';
        } else if constexpr (IsDictionary<T>::value) {
            if (v.Count() == 0) {
                out += "{}";
                return;
            }
            out += '{';
            bool first = true;
            for (const auto& [key, element] : v) Member(key, element, level, first);
            Line(level);
            out += '}';
        } else if constexpr (Record<T>) {
            const size_t start = out.size();
            out += '{';
            bool first = true;
            T::JsonFields(v, [&](const char* name, const auto& field) {
                if (!Omitted(field)) Member(name, field, level, first);
            });
            if (first) {
                out.resize(start);
                out += "{}";
                return;
            }
            Line(level);
            out += '}';
        } else {
            static_assert(sizeof(T) == 0, "type has no JSON form");
        }
    }

    template <class T>
    void Member(std::string_view name, const T& v, int level, bool& first) {
        if (!first) out += ',';
        first = false;
        Line(level + 1);
        AppendQuoted(out, name);
        out += pretty ? ": " : ":";
        if constexpr (json_traits::IsContainer<T>()) {
            Line(level + 2);
            Value(v, level + 2);
        } else {
            Value(v, level + 1);
        }
    }

    bool pretty;
    std::string out;
};
