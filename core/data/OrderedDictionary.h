#pragma once
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A text-keyed dictionary that keeps its entries in insertion order (the order they are written in).
template <class V>
class OrderedDictionary {
public:
    using Entry = std::pair<std::string, V>;
    using ValueType = V;

    // Sets the value of `key`; a new key goes to the end, an existing one keeps its place.
    void Set(std::string_view key, V value) {
        if (V* found = Find(key)) {
            *found = std::move(value);
            return;
        }
        entries.emplace_back(std::string(key), std::move(value));
    }
    // The value of `key`, or null.
    V* Find(std::string_view key) {
        for (Entry& e : entries)
            if (e.first == key) return &e.second;
        return nullptr;
    }
    const V* Find(std::string_view key) const { return const_cast<OrderedDictionary*>(this)->Find(key); }
    bool ContainsKey(std::string_view key) const { return Find(key) != nullptr; }
    // The value of `key`; throws std::out_of_range when the key is absent.
    const V& At(std::string_view key) const {
        if (const V* found = Find(key)) return *found;
        throw std::out_of_range("key not present: " + std::string(key));
    }
    bool Remove(std::string_view key) {
        for (auto it = entries.begin(); it != entries.end(); ++it)
            if (it->first == key) {
                entries.erase(it);
                return true;
            }
        return false;
    }
    void Clear() { entries.clear(); }
    int Count() const { return static_cast<int>(entries.size()); }

    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }
    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }

    bool operator==(const OrderedDictionary&) const = default;

private:
    std::vector<Entry> entries;
};
