// The JSON reader over every stored record type. A record that reads must write out and read back to the
// same record, in both written forms; a weight table that validates must total without fault.
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "core/data/ConveyerBeltInfo.h"
#include "core/data/MysteryData.h"
#include "core/data/RecordValidator.h"
#include "core/data/S_TreeData.h"
#include "core/data/Stage.h"
#include "core/data/TutorialSaveInfo.h"
#include "core/data/WorldData.h"
#include "core/json/JsonDocument.h"
#include "core/json/JsonReader.h"
#include "core/json/JsonWriter.h"
#include "core/save/GameData.h"
#include "core/save/SSD.h"

namespace {

constexpr int kWalkDepth = 256;  // the harness's own recursion stays well inside the stack

// Visits every value of the document through the node interface.
size_t Walk(const JsonNode& node, int depth) {
    size_t count = 1;
    if (depth > kWalkDepth) return count;
    switch (node.GetKind()) {
        case JsonNode::Kind::Bool: (void)node.GetBool(); break;
        case JsonNode::Kind::Integer: (void)node.GetInteger(); (void)node.GetNumber(); break;
        case JsonNode::Kind::Float: (void)node.GetNumber(); break;
        case JsonNode::Kind::String: (void)node.GetString().size(); break;
        case JsonNode::Kind::Array:
            for (size_t i = 0; i < node.Size(); ++i) count += Walk(node.At(i), depth + 1);
            break;
        case JsonNode::Kind::Object:
            for (size_t i = 0; i < node.Size(); ++i) {
                const std::string_view name = node.MemberName(i);
                // Only presence is checked, so the result does not depend on which member Find
                // picks when a name repeats; the walk itself goes on by index.
                const std::optional<JsonNode> found = node.Find(name);
                FUZZ_CHECK(found.has_value());
                count += Walk(node.MemberValue(i), depth + 1);
            }
            break;
        case JsonNode::Kind::Null: break;
    }
    return count;
}

// Gives the record read from root, or empty when the reader refuses it, which is not a failure.
// Records are compared through their compact text, so T needs no equality operator.
template <class T>
std::optional<T> RoundTrip(const JsonNode& root) {
    std::optional<T> record = JsonReader::Read<T>(root);
    if (!record) return record;
    const std::string compact = JsonWriter::Write(*record, JsonWriter::Style::Compact);
    const std::string pretty = JsonWriter::Write(*record, JsonWriter::Style::Pretty);
    for (const std::string& written : {compact, pretty}) {
        std::string error;
        const std::optional<T> back = JsonReader::Read<T>(written, &error);
        FUZZ_CHECK(back.has_value());
        // The pretty form is also held to the compact text, so both forms must carry the same
        // data.
        FUZZ_CHECK(JsonWriter::Write(*back, JsonWriter::Style::Compact) == compact);
    }
    return record;
}

template <class Table>
void CheckTable(const JsonNode& root) {
    std::optional<Table> table = RoundTrip<Table>(root);
    // A truthy result from Check means the table was refused, so InitTotal runs only on tables
    // that passed.
    if (!table || RecordValidator::Check(*table)) return;
    table->InitTotal();
    FUZZ_CHECK(table->total && table->total->size() == static_cast<size_t>(Table::RowCount));
    // The sums are 32-bit signed, so a negative one means the weights did not add up within range.
    for (int32_t sum : *table->total) FUZZ_CHECK(sum >= 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // A static initializer runs once per process, so the settings are loaded on the first input
    // only.
    static const bool ready = (fuzz::Quiet(), true);
    (void)ready;
    const std::optional<JsonDocument> doc = JsonDocument::Parse(fuzz::Text(data, size));
    if (!doc) return 0;
    const JsonNode root = doc->Root();
    FUZZ_CHECK(Walk(root, 0) >= 1);

    // The same root is offered to each record type in turn, and a refusal by one does not stop the
    // next. For a stage, validation only has to finish; its verdict is ignored.
    if (const std::optional<Stage> stage = RoundTrip<Stage>(root)) (void)RecordValidator::Check(*stage);
    RoundTrip<WorldData>(root);
    RoundTrip<TutorialSaveInfo>(root);
    RoundTrip<ConveyerBeltInfo>(root);
    RoundTrip<SSD>(root);
    RoundTrip<GameData>(root);
    CheckTable<MysteryData>(root);
    CheckTable<S_TreeData>(root);
    return 0;
}
