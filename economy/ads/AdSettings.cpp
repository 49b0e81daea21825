/*
 * Fills an id record from the settings store by walking a table that pairs each setting name with
 * the field it belongs to. One fallback is applied after the table has been read.
 */
#include "economy/ads/AdSettings.h"

#include <string_view>
#include <utility>

#include "platform/store/Settings.h"

AdSettings AdSettings::FromSettings() {
    AdSettings a;
    // The pointers lead into the local record, so the table is only good inside this function. A
    // new field needs its own row here, or it stays empty whatever the settings contain.
    const std::pair<std::string_view, std::string*> fields[] = {
        {"maxSdkKey", &a.maxSdkKey},
        {"inter_Android", &a.inter_Android},
        {"reward_Android", &a.reward_Android},
        {"banner_Android", &a.banner_Android},
        {"appOpen_Android", &a.appOpen_Android},
        {"inter_iOS", &a.inter_iOS},
        {"reward_iOS", &a.reward_iOS},
        {"banner_iOS", &a.banner_iOS},
        {"appOpen_iOS", &a.appOpen_iOS},
        {"amazonAppID_Android", &a.amazonAppID_Android},
        {"amazonInter_Android", &a.amazonInter_Android},
        {"amazonReward_Android", &a.amazonReward_Android},
        {"amazonBanner_Android", &a.amazonBanner_Android},
        {"amazonAppID_iOS", &a.amazonAppID_iOS},
        {"amazonInter_iOS", &a.amazonInter_iOS},
        {"amazonReward_iOS", &a.amazonReward_iOS},
        {"amazonBanner_iOS", &a.amazonBanner_iOS},
        {"adMobAppID_Android", &a.adMobAppID_Android},
        {"adMobInterID_Android", &a.adMobInterID_Android},
        {"adMobRewardID_Android", &a.adMobRewardID_Android},
        {"adMobBannerID_Android", &a.adMobBannerID_Android},
        {"adMobAppOpenID_Android", &a.adMobAppOpenID_Android},
        {"adMobAdNativeIDResult_Android", &a.adMobAdNativeIDResult_Android},
        {"adMobAdNativeIDQuit_Android", &a.adMobAdNativeIDQuit_Android},
        {"adMobAdNativeIDContinue_Android", &a.adMobAdNativeIDContinue_Android},
        {"adMobAppID_iOS", &a.adMobAppID_iOS},
        {"adMobInterID_iOS", &a.adMobInterID_iOS},
        {"adMobRewardID_iOS", &a.adMobRewardID_iOS},
        {"adMobBannerID_iOS", &a.adMobBannerID_iOS},
        {"adMobAppOpenID_iOS", &a.adMobAppOpenID_iOS},
        {"adMobAdNativeIDResult_iOS", &a.adMobAdNativeIDResult_iOS},
        {"adMobAdNativeIDQuit_iOS", &a.adMobAdNativeIDQuit_iOS},
        {"adMobAdNativeIDContinue_iOS", &a.adMobAdNativeIDContinue_iOS},
    };
    // The row "maxSdkKey", for example, reads the setting "adSettings.maxSdkKey".
    for (const auto& [name, field] : fields) *field = platform::Settings::GetString("adSettings." + std::string(name));
    // The mediation key defaults to the mediation provider's own.
    if (a.maxSdkKey.empty()) a.maxSdkKey = platform::Settings::GetString("appLovin.sdkKey");
    return a;
}
