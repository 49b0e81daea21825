#include "ui/UIThreeMatchCollection.h"

#include "engine/MatchManager.h"

void UIThreeMatchCollection::StartScoreAction() {
    ++ScoreActionCount;
    if (MatchManager* mm = MatchManager::Instance()) mm->isCollectionTime = false;
}
