/*
 * Turns save records into JSON text and back with no code per record type. The record's JsonFields
 * hands each member's name and field to a visitor, and the overload that fits the field's C++ type
 * does the converting. Writing builds a document in ToJson and dumps it; reading parses the text,
 * starts from a default-constructed record and fills it member by member. A new kind of field
 * therefore needs both a Value and a ReadValue overload.
 */
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/data/OrderedDictionary.h"

// JSON text of the save records (any type with a static JsonFields(self, visitor) listing its public fields in
// declaration order). Empty texts are left out; readers match members by name, ignore unknown ones and keep the
// constructor defaults for absent ones; a member of the wrong kind makes the read fail.
class SaveJson {
public:
    template <class T>
    static std::string Compact(const T& record) {
        return ToJson(record).dump();
    }
    // Tab-indented, one member per line.
    template <class T>
    static std::string Pretty(const T& record) {
        return ToJson(record).dump(1, '\t');
    }
    template <class T>
    static std::optional<T> Read(std::string_view text) {
        // With exceptions turned off, broken text gives a discarded value instead of throwing, so
        // it ends in nullopt just as a top-level array or number does.
        const nlohmann::ordered_json doc = nlohmann::ordered_json::parse(text, nullptr, false);
        if (doc.is_discarded() || !doc.is_object()) return std::nullopt;
        T record{};
        bool ok = true;
        T::JsonFields(record, [&](const char* name, auto& field) {
            auto it = doc.find(name);
            // The first failed member leaves ok false and the rest are skipped. A null counts as
            // absent and keeps the default.
            if (ok && it != doc.end() && !it->is_null()) ok = ReadValue(*it, field);
        });
        if (!ok) return std::nullopt;
        return record;
    }

private:
    using Json = nlohmann::ordered_json;

    template <class T>
    static Json ToJson(const T& record) {
        Json out = Json::object();
        T::JsonFields(record, [&](const char* name, const auto& field) {
            using F = std::decay_t<decltype(field)>;
            if constexpr (std::is_same_v<F, std::string>) {
                // A member left out reads back as its constructor default, so a string whose
                // default is not empty would not come back empty.
                if (field.empty()) return;
            }
            out[name] = Value(field);
        });
        return out;
    }
    static Json Value(int v) { return v; }
    static Json Value(bool v) { return v; }
    static Json Value(const std::string& v) { return v; }
    static Json Value(const std::vector<int>& v) { return v; }
    static Json Value(const OrderedDictionary<int>& v) {
        Json out = Json::object();
        for (const auto& [key, value] : v) out[key] = value;
        return out;
    }

    static bool ReadValue(const Json& j, int& v) {
        if (!j.is_number_integer()) return false;
        // Read wide before narrowing: 3000000000 is refused here, not wrapped to a negative int.
        const auto n = j.get<long long>();
        if (n < INT32_MIN || n > INT32_MAX) return false;
        v = static_cast<int>(n);
        return true;
    }
    static bool ReadValue(const Json& j, bool& v) {
        if (!j.is_boolean()) return false;
        v = j.get<bool>();
        return true;
    }
    static bool ReadValue(const Json& j, std::string& v) {
        if (!j.is_string()) return false;
        v = j.get<std::string>();
        return true;
    }
    static bool ReadValue(const Json& j, std::vector<int>& v) {
        if (!j.is_array()) return false;
        // Drops the constructor's entries first, so the stored list replaces the default one and
        // is not appended to it.
        v.clear();
        for (const Json& e : j) {
            int n = 0;
            if (!ReadValue(e, n)) return false;
            v.push_back(n);
        }
        return true;
    }
    static bool ReadValue(const Json& j, OrderedDictionary<int>& v) {
        if (!j.is_object()) return false;
        v.Clear();
        for (auto it = j.begin(); it != j.end(); ++it) {
            int n = 0;
            if (!ReadValue(it.value(), n)) return false;
            v.Set(it.key(), n);
        }
        return true;
    }
};
