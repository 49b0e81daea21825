#pragma once
#include <vector>

#include "core/enums/ColorType.h"
#include "ui/tutorial/BoardInfo.h"
#include "ui/tutorial/MaskInfo.h"

// One page of a guided tutorial: its windows, the talk box and character placement, which controls show at the
// start, the talk text and the colours of the next pieces to drop in. `ForceMatch` (3, 4 or 5; 0 for none) sets the
// board up so that the page's swap makes a line of that length through the second touch cell.
struct TutorialInfo {
    std::vector<BoardInfo> List_MaskBoard;
    std::vector<MaskInfo> List_MaskInfos;
    float TextBox_Hight = 0.f;
    float CharacterBox_Width = 0.f;
    bool isCharacterShow = true;
    bool IsCharacterReverse = false;
    bool IsGotoEditorMode = false;
    bool isGoToPopularMode = false;
    bool isGoToChallengeMode = false;
    bool IsOnNextButton = false;
    bool IsOnSkipButton = false;
    bool IsOnArrowPoint = false;
    bool IsOnFingerPoint = false;
    int m_TextTableIndex = 0;
    std::vector<ColorType> List_Seed;
    int ForceMatch = 0;

    template <class Self, class F>
    static void JsonFields(Self& s, F&& f) {
        f("List_MaskBoard", s.List_MaskBoard);
        f("List_MaskInfos", s.List_MaskInfos);
        f("TextBox_Hight", s.TextBox_Hight);
        f("CharacterBox_Width", s.CharacterBox_Width);
        f("isCharacterShow", s.isCharacterShow);
        f("IsCharacterReverse", s.IsCharacterReverse);
        f("IsGotoEditorMode", s.IsGotoEditorMode);
        f("isGoToPopularMode", s.isGoToPopularMode);
        f("isGoToChallengeMode", s.isGoToChallengeMode);
        f("IsOnNextButton", s.IsOnNextButton);
        f("IsOnSkipButton", s.IsOnSkipButton);
        f("IsOnArrowPoint", s.IsOnArrowPoint);
        f("IsOnFingerPoint", s.IsOnFingerPoint);
        f("m_TextTableIndex", s.m_TextTableIndex);
        f("List_Seed", s.List_Seed);
        f("ForceMatch", s.ForceMatch);
    }
    bool operator==(const TutorialInfo&) const = default;
};
