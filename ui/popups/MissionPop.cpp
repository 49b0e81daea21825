#include "ui/popups/MissionPop.h"

#include "core/data/Stage.h"
#include "engine/MatchManager.h"
#include "ui/popups/Popup_Manager.h"

void MissionPop::MissioninfoSetting(Stage* stage) {
    Rows.clear();
    if (stage) Rows = stage->missionInfo;
}

void MissionPop::Close() {
    if (Popup_Manager* pm = Popup_Manager::INSTANCE) pm->Popup_Pop();
    if (MatchManager* mm = MatchManager::Instance()) mm->TutorialCheck();
}
