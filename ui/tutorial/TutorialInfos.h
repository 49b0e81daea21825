#pragma once
#include <vector>

#include "platform/object/Component.h"
#include "ui/tutorial/TutorialInfo.h"

// One guided tutorial: the stage it belongs to and its pages in order.
class TutorialInfos : public platform::Component {
public:
    int m_Stage = 0;
    std::vector<::TutorialInfo> TutorialInfo;
};
