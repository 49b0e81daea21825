#pragma once
#include <string>
#include <string_view>

// Shares a text, or a picture with a text, through the desktop's share route (the mail composer; a picture is
// written as "ShareImage.png" of the data folder and named in the text, since a mail address cannot attach it).
class GeneralShare {
public:
    static constexpr const char* ImageFileName = "ShareImage.png";
    void shareText(const std::string& title, const std::string& text);
    // `png`: the picture's PNG bytes. When the file cannot be written the text is shared alone.
    void shareImageWithText(const std::string& title, const std::string& text, std::string_view png);
};
