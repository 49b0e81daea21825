#pragma once

// The saved results of one stage, stored as JSON under "SSD_" followed by the stage number.
struct SSD {
    int BestScore = 0;
    int BestStartCnt = 0;  // best star count, 0 to 3
    int FailCount = 0;     // fails since the last clear
    int TotalPlayCnt = 0;
    int TotalClearCnt = 0;
    int TotalFailCnt = 0;

    template <class Self, class Visitor>
    static void JsonFields(Self& self, Visitor&& visit) {
        visit("BestScore", self.BestScore);
        visit("BestStartCnt", self.BestStartCnt);
        visit("FailCount", self.FailCount);
        visit("TotalPlayCnt", self.TotalPlayCnt);
        visit("TotalClearCnt", self.TotalClearCnt);
        visit("TotalFailCnt", self.TotalFailCnt);
    }
};
