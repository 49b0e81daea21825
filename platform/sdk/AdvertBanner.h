#pragma once
#include <string>

#include "platform/object/Component.h"
#include "platform/sdk/AdCreatives.h"

namespace platform {

// The local banner in a window (layout "Advert_Banner"): a strip across the top of the screen on the banner's
// background colour, with a creative's icon, headline and button. One at a time.
class AdvertBanner : public Component {
public:
    static constexpr const char* LayoutName = "Advert_Banner";
    // Shows the strip (replacing a shown one); false when the layout does not load.
    static bool Show(const std::string& backgroundColor, const AdCreatives::Creative& creative);
    static void Hide();
    static AdvertBanner* Current();

protected:
    void OnDestroy() override;
};

}  // namespace platform
