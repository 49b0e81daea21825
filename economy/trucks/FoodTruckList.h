#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "economy/trucks/ItemInfo.h"

// The reader of the packaged truck list "FoodTruck.xml": elements FoodTruck whose child elements carry the
// attributes id, name, icon and price (numbers in decimal). A UTF-8 byte-order mark before the text is allowed.
class FoodTruckList {
public:
    static constexpr const char* FileName = "FoodTruck.xml";
    // Larger texts are refused unread.
    static constexpr size_t MaxBytes = 1 << 20;

    struct Result {
        bool ok = false;               // the text is well-formed XML (records may still have been left out)
        std::vector<ItemInfo> items;   // one per child element that reads, in document order
        std::string error;             // why the text does not read, or the first record left out
    };
    // Reads a list text. A child whose id or price is not a decimal integer is left out and named in `error`.
    static Result Read(std::string_view text);
    // Reads the packaged file `name`; a missing file reads as not well-formed, with the name in the error.
    static Result Load(std::string_view name = FileName);
};
