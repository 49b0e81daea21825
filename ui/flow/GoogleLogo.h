#pragma once
#include "platform/object/Component.h"

// The movie scene: the opening movie on white, then the logo scene after two seconds of real time.
class GoogleLogo : public platform::Component {
public:
    static constexpr const char* MovieFile = "play.mp4";
    static constexpr float MovieSeconds = 2.f;
    static constexpr const char* NextScene = "logo";

protected:
    void Start() override;
    void Update() override;

private:
    float startTime = 0;
    bool leaving = false;
};
