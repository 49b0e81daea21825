#pragma once
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/object/Component.h"

namespace platform {
class UIRoot;
}

// Fits the interface root on its object to the screen's width, or to its height when the screen's shape is
// one of the listed width × height pairs (compared exactly).
class FitController : public platform::Component {
public:
    std::vector<platform::Vector2> m_ListPPI_Ratio;

protected:
    void Awake() override;

private:
    platform::UIRoot* root = nullptr;
};
