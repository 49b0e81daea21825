#pragma once
#include <vector>

#include "ui/tutorial/TutorialInfo.h"

// The authored guided tutorials ("Data/Tutorial/GuidedTutorials"): stage-start ones and clear ones, each a stage
// number with its pages.
struct TutorialBook {
    struct Entry {
        int m_Stage = 0;
        std::vector<::TutorialInfo> TutorialInfo;

        template <class Self, class F>
        static void JsonFields(Self& s, F&& f) {
            f("m_Stage", s.m_Stage);
            f("TutorialInfo", s.TutorialInfo);
        }
        bool operator==(const Entry&) const = default;
    };
    std::vector<Entry> Start_TutoInfo;
    std::vector<Entry> Clear_TutoInfo;

    template <class Self, class F>
    static void JsonFields(Self& s, F&& f) {
        f("Start_TutoInfo", s.Start_TutoInfo);
        f("Clear_TutoInfo", s.Clear_TutoInfo);
    }
    bool operator==(const TutorialBook&) const = default;
};
