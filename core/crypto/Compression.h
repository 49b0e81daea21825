#pragma once
#include <optional>
#include <string>
#include <string_view>

// The text codec of packed text: UTF-8 text, gzip, Base64, and back.
class Compression {
public:
    // Base64 (standard, padded, one line) of the gzip stream of the text's bytes.
    static std::string ZipTest(std::string_view Text);
    // The text back; white space inside the Base64 is ignored and a leading byte-order mark dropped.
    // None when the text is not Base64 or does not hold a whole gzip stream (within the inflate cap).
    static std::optional<std::string> UnZipTest(std::string_view Text);
    // Why a text does not unpack.
    enum class Fault { None, NotBase64, NotGzip, TooLarge };
    // As UnZipTest, telling why when it gives none.
    static std::optional<std::string> UnZipTest(std::string_view Text, Fault& fault);
};
