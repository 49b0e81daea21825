/*
 * Fills icons and goals pairwise until either list ends; leftover goals are not shown, and
 * leftover icons keep their previous sprite and count.
 */
#include "ui/popups/MissionMenu.h"

#include <string>

#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "ui/stage/GoalItem.h"

void MissionMenu::MissionListSetting(const std::vector<MissionInfo>& goals) {
    for (size_t i = 0; i < miconlist.size() && i < goals.size(); ++i) {
        if (miconlist[i].sprite) miconlist[i].sprite->SetSpriteName(GoalItem::GetMissionSpriteName(goals[i].kind));
        if (miconlist[i].count) miconlist[i].count->SetText(std::to_string(goals[i].count));
    }
}
