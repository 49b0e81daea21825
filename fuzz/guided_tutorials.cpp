// The packaged guided-tutorial book: any text reads as a book or is refused, and a book that reads writes out and
// reads back to the same book, in both written forms.
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "core/json/JsonReader.h"
#include "core/json/JsonWriter.h"
#include "ui/tutorial/TutorialBook.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (fuzz::Quiet(), true);
    (void)quiet;
    std::string error;
    const std::optional<TutorialBook> book = JsonReader::Read<TutorialBook>(fuzz::Text(data, size), &error);
    FUZZ_CHECK(book.has_value() || !error.empty());
    if (!book) return 0;
    const std::string compact = JsonWriter::Write(*book, JsonWriter::Style::Compact);
    const std::string pretty = JsonWriter::Write(*book, JsonWriter::Style::Pretty);
    for (const std::string& written : {compact, pretty}) {
        const std::optional<TutorialBook> back = JsonReader::Read<TutorialBook>(written, &error);
        FUZZ_CHECK(back.has_value());
        FUZZ_CHECK(JsonWriter::Write(*back, JsonWriter::Style::Compact) == compact);
    }
    return 0;
}
