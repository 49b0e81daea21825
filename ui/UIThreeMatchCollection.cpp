#include "ui/UIThreeMatchCollection.h"

#include "core/sound/SoundManager.h"
#include "engine/MatchManager.h"
#include "platform/time/WaitFor.h"

void UIThreeMatchCollection::StartScoreAction() {
    ++ScoreActionCount;
    if (MatchManager* mm = MatchManager::Instance()) mm->isCollectionTime = true;
    StartCoroutine(Co_ScoreAction());
}

platform::Routine UIThreeMatchCollection::Co_ScoreAction() {
    co_await platform::WaitSeconds(ScoreFlightTime);
    MatchManager* mm = MatchManager::Instance();
    if (!mm) co_return;
    mm->CollectionAddScore();
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayEffect("collectjewel", false, 1.0f);
    mm->isCollectionTime = false;
    mm->CollectionBonusTime();
}
