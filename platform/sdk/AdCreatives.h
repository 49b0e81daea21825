#pragma once
#include <string>
#include <vector>

namespace platform {

// The adverts the local advert providers show: our own drawn creatives, packaged as "Ads/Creatives" (JSON).
// Each names sprite-book pictures for its icon, AdChoices mark and images (with the pixel size an SDK would
// report for each image) and carries its texts.
class AdCreatives {
public:
    static constexpr const char* AssetPath = "Ads/Creatives";
    struct Image {
        std::string sprite;
        int width = 0;
        int height = 0;
    };
    struct Creative {
        std::string network;
        std::string headline;
        std::string body;
        std::string callToAction;
        std::string icon;
        std::string adChoices;
        std::string poster;  // the full-screen picture
        std::vector<Image> images;
    };
    // The packaged creatives (read again when the assets folder changes); empty (logged) when the file is missing or malformed.
    static const std::vector<Creative>& All();
    // The creative for the n-th advert served, going round the list; a plain stand-in when there are none.
    static const Creative& Pick(long n);
    // Parses the catalogue text; false (with the reason) when it is not a list of creatives with their pictures.
    static bool Parse(const std::string& text, std::vector<Creative>& out, std::string* error);
};

}  // namespace platform
