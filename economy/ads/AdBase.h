#pragma once
#include <string>

#include "economy/ads/AdType.h"
#include "platform/object/Component.h"

// An advert provider the facade asks for rewarded adverts and interstitials. The base answers "not ready".
class AdBase : public platform::Component {
public:
    // A location label for reward analytics; nothing fills it.
    static inline std::string RewardADLocation;

    virtual bool IsAdReady() const { return m_IsAdReady; }
    virtual void IsAdReady(bool ready) { m_IsAdReady = ready; }
    virtual bool isADTypeReady(ADType) const { return m_IsAdTypeReady; }
    virtual void Init() {}
    // Shows a rewarded advert; the base marks the facade as playing.
    virtual void Ad_Show();
    virtual void Ad_IntertitialShow() {}
    // The banner; providers without one ignore it.
    virtual void ShowBanner(bool) {}
    virtual void DestroyBanner() {}

protected:
    bool m_IsAdReady = false;
    bool m_IsAdTypeReady = false;
};
