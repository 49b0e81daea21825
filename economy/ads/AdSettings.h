#pragma once
#include <string>

// The advert ids of the maker's accounts, from the settings group "adSettings" (one text per field, under the
// field's name). Only the second mobile-ads SDK's Android app id, app-open id and the result and quit native ids
// are read by the game.
class AdSettings {
public:
    // Reads every field from the settings; missing ones are empty.
    static AdSettings FromSettings();

    const std::string& MaxSdkKey() const { return maxSdkKey; }
    const std::string& AdMobAppID_Android() const { return adMobAppID_Android; }
    const std::string& AdMobAppOpenID_Android() const { return adMobAppOpenID_Android; }
    const std::string& AdMobAdNativeIDResult_Android() const { return adMobAdNativeIDResult_Android; }
    const std::string& AdMobAdNativeIDQuit_Android() const { return adMobAdNativeIDQuit_Android; }
    const std::string& AdMobAdNativeIDContinue_Android() const { return adMobAdNativeIDContinue_Android; }

    std::string maxSdkKey;
    std::string inter_Android, reward_Android, banner_Android, appOpen_Android;
    std::string inter_iOS, reward_iOS, banner_iOS, appOpen_iOS;
    std::string amazonAppID_Android, amazonInter_Android, amazonReward_Android, amazonBanner_Android;
    std::string amazonAppID_iOS, amazonInter_iOS, amazonReward_iOS, amazonBanner_iOS;
    std::string adMobAppID_Android, adMobInterID_Android, adMobRewardID_Android, adMobBannerID_Android,
        adMobAppOpenID_Android;
    std::string adMobAdNativeIDResult_Android, adMobAdNativeIDQuit_Android, adMobAdNativeIDContinue_Android;
    std::string adMobAppID_iOS, adMobInterID_iOS, adMobRewardID_iOS, adMobBannerID_iOS, adMobAppOpenID_iOS;
    std::string adMobAdNativeIDResult_iOS, adMobAdNativeIDQuit_iOS, adMobAdNativeIDContinue_iOS;
};
