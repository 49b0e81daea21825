#pragma once
#include <array>

#include "ui/popups/BackClickPop.h"

namespace platform {
class GameObject;
class UIBinder;
class UILabel;
}  // namespace platform

// The continue offer (slot 4); chooses its text, offer and price from the two counts set before it opens. Early
// stages continue for free; later ones offer an advert on the first fail when one is ready, otherwise gold at a price
// that rises with the fails of the stage. A failed or declined advert leaves the offer open.
class GameContinuePop : public BackClickPop {
public:
    static constexpr int Slot = 4;
    // Stages up to this number continue for free.
    static constexpr int FreeStages = 20;
    static constexpr int IllustrationCount = 7;
    static constexpr int TimeBombType = 5;
    static constexpr int PackageStage = 30;
    enum class Offer { Free, Advert, Gold };

    int continueType = 0;
    int failCnt = 0;
    int continuePrice = 0;
    platform::UILabel *nowgold = nullptr, *infotxt = nullptr, *continueFree_Label = nullptr,
                      *continueAds_Label = nullptr, *continueGold_Label = nullptr, *continueGold_Price = nullptr;
    platform::GameObject *continueFree = nullptr, *continueAds = nullptr, *continueGold = nullptr,
                         *Specialicon = nullptr;
    std::array<platform::GameObject*, IllustrationCount> continuelist{};

    // The offer and price for a stage number, the fails of the stage and whether an advert is ready.
    static Offer OfferFor(int stage, int failCnt, bool advertReady);
    static int PriceFor(int stage, int failCnt);

    void Init() override;
    void Click_Continue();
    void continugoldchk();
    void Click_EndGame(bool withSound = true);
    void replayclick();
    void SpecialiconClick();
    void OnClickOpenCollection();
    // Shows the player's gold again when the offer is the top popup once more.
    virtual void nowGoldSetting();
    void BackButtonClick() override { Click_EndGame(false); }
    void Bind(platform::UIBinder& b);

private:
    void AdvertEnded(bool granted);
};
