#pragma once
#include <string>
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace platform {
class SpriteRenderer;
}

// Picks the background picture of its object: the first sprite of its list, each time it is switched on.
class Background : public platform::Component {
public:
    std::vector<std::string> m_ListBG;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    platform::Ref<platform::SpriteRenderer> m_Renderer;
};
