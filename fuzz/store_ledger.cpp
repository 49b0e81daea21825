// The local store's ledger file: the decoder, and the ledger opening the same bytes as its file. A file that
// decodes opens with exactly its purchases and encodes back to purchases that decode the same; one that does not
// is set aside under another name and the ledger starts empty.
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "platform/sdk/StoreLedger.h"

namespace {
namespace fs = std::filesystem;
using platform::StoreLedger;

fs::path Folder() { return fuzz::Scratch() / "ledger"; }

bool Same(const std::vector<StoreLedger::Entry>& a, const std::vector<StoreLedger::Entry>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].transactionId != b[i].transactionId || a[i].productId != b[i].productId || a[i].state != b[i].state)
            return false;
    return true;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = (fuzz::Quiet(), true);
    (void)ready;
    const std::string text(fuzz::Text(data, size));

    std::vector<StoreLedger::Entry> entries;
    const bool decoded = StoreLedger::Decode(text, entries);
    if (decoded) {
        std::vector<StoreLedger::Entry> back;
        FUZZ_CHECK(StoreLedger::Decode(StoreLedger::Encode(entries), back) && Same(back, entries));
    }

    fs::remove_all(Folder());
    fs::create_directories(Folder());
    fuzz::WriteFile(Folder() / StoreLedger::kFileName, text);
    StoreLedger ledger;
    ledger.Open(Folder().string());
    FUZZ_CHECK(ledger.LoadedFromFile() == decoded);
    if (decoded) {
        FUZZ_CHECK(Same(ledger.Entries(), entries));
    } else {
        FUZZ_CHECK(ledger.Entries().empty());
        FUZZ_CHECK(!fs::exists(Folder() / StoreLedger::kFileName));
        FUZZ_CHECK(fs::exists(Folder() / (std::string(StoreLedger::kFileName) + ".damaged")));
    }
    return 0;
}
