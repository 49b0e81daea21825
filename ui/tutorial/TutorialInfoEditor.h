#pragma once
#include <vector>

#include "core/enums/ColorType.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

class TutorialPase;

// A demonstration as built in the scene: its stage, its phase objects, one caption number per phase and the
// colours it gives the real board's next new pieces.
class TutorialInfoEditor : public platform::Component {
public:
    int m_Stage = 0;
    std::vector<platform::Ref<TutorialPase>> Pases;
    std::vector<int> m_TextTableIndex;
    std::vector<ColorType> List_Seed;
};
