// The truck list reader on untrusted bytes: every text either reads or is refused with a reason, and never more
// trucks than it has elements; a list that reads reads the same after a byte-order mark is put before it.
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "economy/trucks/FoodTruckList.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = fuzz::Text(data, size);
    const FoodTruckList::Result r = FoodTruckList::Read(text);
    FUZZ_CHECK(r.ok || !r.error.empty());
    FUZZ_CHECK(r.ok || r.items.empty());
    size_t opens = 0;
    for (char c : text) opens += c == '<';
    FUZZ_CHECK(r.items.size() <= opens);
    if (r.ok && !text.starts_with("\xEF\xBB\xBF") && size < FoodTruckList::MaxBytes) {
        const FoodTruckList::Result marked = FoodTruckList::Read("\xEF\xBB\xBF" + std::string(text));
        FUZZ_CHECK(marked.ok && marked.items.size() == r.items.size());
        for (size_t i = 0; i < r.items.size(); ++i)
            FUZZ_CHECK(marked.items[i].ID == r.items[i].ID && marked.items[i].NAME == r.items[i].NAME &&
                       marked.items[i].ICON == r.items[i].ICON && marked.items[i].BUY_COST == r.items[i].BUY_COST);
    }
    return 0;
}
