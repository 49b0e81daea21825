/*
 * Fills a C++ value from JSON by choosing a branch of ReadValue for its type at compile time and
 * recursing into containers, optionals and records. Read parses the text, starts from a
 * default-constructed result and hands the root node to ReadValue. A mismatch at any depth is
 * thrown as Failure and caught in Read, which drops the half-filled result and returns none with
 * the message. The recursion passes along a chain of Path links, so that the message can say where
 * the value sits.
 */
#pragma once
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/json/JsonDocument.h"
#include "core/json/JsonNode.h"
#include "core/json/JsonTraits.h"

// Reads records from JSON text. Members are matched by name; unknown members are ignored; a member that is
// absent or null leaves its field at the constructor default; enums are read by name. A value of the wrong
// kind, an unknown enum name, a number out of its field's range or a fixed-size array of the wrong length
// makes the whole read fail (a padded array may list fewer entries: the others keep their defaults).
class JsonReader {
public:
    // The record of `text`; none, with the reason in `error` when given, when the text does not read.
    template <class T>
    static std::optional<T> Read(std::string_view text, std::string* error = nullptr) {
        // Nodes point into this document, so it has to stay alive until the read below is done.
        std::optional<JsonDocument> doc = JsonDocument::Parse(text, error);
        if (!doc) return std::nullopt;
        return Read<T>(doc->Root(), error);
    }

    template <class T>
    static std::optional<T> Read(const JsonNode& node, std::string* error = nullptr) {
        std::optional<T> result;
        // Fields the text does not mention keep what this construction gave them; a text that is
        // just null therefore succeeds with an untouched default.
        result.emplace();
        try {
            ReadValue(node, *result, Path{});
        } catch (const Failure& failure) {
            if (error) *error = failure.what();
            return std::nullopt;
        }
        return result;
    }

private:
    // Where in the document a value sits, kept on the stack and spelled out only on failure.
    struct Path {
        // Points to the caller's link, which lives on the stack until the ReadValue call made with
        // it returns; null marks the root.
        const Path* parent = nullptr;
        std::string_view member;
        size_t index = 0;
        bool isIndex = false;
        // Builds the text from the root down, for example "$.items[2].name" for the name of the
        // third entry of items.
        std::string Text() const {
            std::string head = parent ? parent->Text() : std::string();
            if (!parent) return "$";
            if (isIndex) return head + "[" + std::to_string(index) + "]";
            return head + "." + std::string(member);
        }
    };
    // Owns its message, so the text outlives the Path links that are unwound by the throw. Read
    // catches this type alone; other exceptions pass through to its caller.
    struct Failure : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    [[noreturn]] static void Fail(const Path& path, std::string_view what) {
        throw Failure(path.Text() + ": " + std::string(what));
    }
    static void Expect(const JsonNode& node, JsonNode::Kind kind, const Path& path, const char* what) {
        if (node.GetKind() != kind) Fail(path, std::string("expected ") + what);
    }

    template <class T>
    static void ReadValue(const JsonNode& node, T& out, const Path& path) {
        using namespace json_traits;
        using Kind = JsonNode::Kind;
        if (node.IsNull()) {
            // An explicit null empties an optional even if the constructor had given it a value,
            // while an absent member leaves that value alone.
            if constexpr (IsOptional<T>::value) out.reset();
            return;  // keeps the default
        }
        if constexpr (IsOptional<T>::value) {
            // Starts from a fresh value, so nothing of a default held by the optional mixes with
            // what is read.
            out.emplace();
            ReadValue(node, *out, path);
        } else if constexpr (std::is_same_v<T, bool>) {
            Expect(node, Kind::Bool, path, "true or false");
            out = node.GetBool();
        } else if constexpr (RegisteredEnum<T>) {
            Expect(node, Kind::String, path, "a name");
            const std::optional<T> value = EnumRegistry::Parse<T>(node.GetString());
            if (!value)
                Fail(path, "unknown " + std::string(EnumRegistry::TypeName<T>()) + " name \"" +
                               std::string(node.GetString()) + "\"");
            out = *value;
        } else if constexpr (Integer<T>) {
            if (node.GetKind() != Kind::Integer) Fail(path, "expected an integer");
            const std::optional<int64_t> v = node.GetInteger();
            // The lower bound is compared signed and the upper one unsigned, because the maximum
            // of uint64_t does not fit int64_t. For uint8_t, 255 passes while 256 and -1 fail. An
            // integer marked tooLarge has no value here and fails for every T, uint64_t included.
            if (!v || *v < static_cast<int64_t>(std::numeric_limits<T>::min()) ||
                (*v > 0 && static_cast<uint64_t>(*v) > static_cast<uint64_t>(std::numeric_limits<T>::max())))
                Fail(path, "integer out of range");
            out = static_cast<T>(*v);
        } else if constexpr (std::is_floating_point_v<T>) {
            // Whole numbers are accepted for floating-point fields, but 1.0 is not accepted for an
            // integer field, as it parses as Float.
            if (node.GetKind() != Kind::Integer && node.GetKind() != Kind::Float) Fail(path, "expected a number");
            const double v = node.GetNumber();
            // Tested before the cast, as converting a double beyond the range of T is undefined:
            // 1e39 fails for a float. Tiny values pass and may round to zero, such as 1e-50.
            if (std::fabs(v) > static_cast<double>(std::numeric_limits<T>::max())) Fail(path, "number out of range");
            out = static_cast<T>(v);
        } else if constexpr (std::is_same_v<T, std::string>) {
            Expect(node, Kind::String, path, "a text");
            out = std::string(node.GetString());
        } else if constexpr (IsVector<T>::value) {
            Expect(node, Kind::Array, path, "an array");
            const size_t n = node.Size();
            // Clearing first makes resize create new elements, so a null entry gives the element
            // type's default and not an old entry of the field.
            out.clear();
            out.resize(n);
            for (size_t i = 0; i < n; ++i) {
                if constexpr (std::is_same_v<typename T::value_type, bool>) {
                    bool element = false;  // vector<bool> hands out proxies
                    ReadValue(node.At(i), element, Path{&path, {}, i, true});
                    out[i] = element;
                } else {
                    ReadValue(node.At(i), out[i], Path{&path, {}, i, true});
                }
            }
        } else if constexpr (IsPaddedArray<T>::value) {
            Expect(node, Kind::Array, path, "an array");
            if (node.Size() > out.size())
                Fail(path, "expected at most " + std::to_string(out.size()) + " entries, found " +
                               std::to_string(node.Size()));
            for (size_t i = 0; i < node.Size(); ++i) {
                // Listed slots start over from the element type's default; slots past the list are
                // not touched. An int array with defaults 5,6,7 reading [1,null] ends as 1,0,7.
                out[i] = typename T::value_type{};
                ReadValue(node.At(i), out[i], Path{&path, {}, i, true});
            }
        } else if constexpr (IsStdArray<T>::value) {
            Expect(node, Kind::Array, path, "an array");
            if (node.Size() != out.size())
                Fail(path, "expected " + std::to_string(out.size()) + " entries, found " + std::to_string(node.Size()));
            for (size_t i = 0; i < out.size(); ++i) {
                // A null entry, or a member missing from a record entry, thus falls back to the
                // element type's default and not to the array's initial contents.
                out[i] = typename T::value_type{};
                ReadValue(node.At(i), out[i], Path{&path, {}, i, true});
            }
        } else if constexpr (IsDictionary<T>::value) {
            Expect(node, Kind::Object, path, "an object");
            // Default entries are dropped, so the result is made from the members in the text. A
            // member that is null still gets an entry, with a default value.
            out.Clear();
            for (size_t i = 0; i < node.Size(); ++i) {
                const std::string_view key = node.MemberName(i);
                typename T::ValueType value{};
                ReadValue(node.MemberValue(i), value, Path{&path, key, 0, false});
                out.Set(key, std::move(value));
            }
        } else if constexpr (Record<T>) {
            Expect(node, Kind::Object, path, "an object");
            // Shared by all fields of the record, so text in declaration order is matched without
            // scanning. With fields a, b, c and members a, c, finding a moves the cursor to 1, the
            // miss on b leaves it there, and c hits at once.
            size_t cursor = 0;
            T::JsonFields(out, [&](const char* name, auto& field) {
                if (const std::optional<JsonNode> member = node.Find(name, cursor))
                    ReadValue(*member, field, Path{&path, name, 0, false});
            });
        } else {
            // The condition depends on T, so it fires when this branch is instantiated and not for
            // types handled above.
            static_assert(sizeof(T) == 0, "type has no JSON form");
        }
    }
};
