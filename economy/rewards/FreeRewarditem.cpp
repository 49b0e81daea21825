/*
 * Fetches one row's widgets by full path, so rows whose widgets share names each get their own;
 * the caller passes the path without a trailing slash.
 */
#include "economy/rewards/FreeRewarditem.h"

#include "platform/widgets/UILabel.h"
#include "platform/widgets/UILayout.h"
#include "platform/widgets/UISprite.h"

void FreeRewarditem::Bind(platform::UIBinder& b, const std::string& path) {
    listindex = b.Get<platform::UILabel>(path + "/listindex");
    rewarditem = b.Get<platform::UISprite>(path + "/rewarditem");
    rewarditemcount = b.Get<platform::UILabel>(path + "/rewarditemcount");
    cooltimelabel = b.Get<platform::UILabel>(path + "/cooltimelabel");
    nowreward = b.Object(path + "/nowreward");
}
