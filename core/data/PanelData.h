#pragma once
#include <cstdint>
#include <string>

#include "core/enums/PanelType.h"

// One layer of one cell. `addData` holds the layer's own data record as pretty JSON text (a conveyer
// belt's `ConveyerBeltInfo`); empty for every other layer and then left out of the JSON.
struct PanelData {
    PanelType paneltype = PanelType::Default_Full;
    int32_t defence = 0;
    int32_t value = 0;
    std::string addData;

    template <class Self, class F>
    static void JsonFields(Self& s, F&& f) {
        f("paneltype", s.paneltype);
        f("defence", s.defence);
        f("value", s.value);
        f("addData", s.addData);
    }
    bool operator==(const PanelData&) const = default;
};
