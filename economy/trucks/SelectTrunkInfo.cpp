/*
 * Puts a record's icon and name into the panel's widgets, skipping a widget that is null.
 */
#include "economy/trucks/SelectTrunkInfo.h"

#include "economy/trucks/ItemInfo.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"

void SelectTrunkInfo::SetInfo(const ItemInfo& info) {
    if (icon) icon->SetSpriteName(info.ICON);
    if (label) label->SetText(info.NAME);
}
