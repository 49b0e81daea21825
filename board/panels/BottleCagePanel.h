#pragma once
#include "board/panels/Panel.h"
#include "core/enums/ColorType.h"
#include "platform/object/Ref.h"
#include "platform/time/Routine.h"

class KeyItem;

// A bottle cage over a piece, opened by keys: every key that bursts anywhere flies to every cage, and each landing
// takes one defence. Bursts never damage it (it refuses every hit).
class BottleCagePanel : public Panel {
public:
    // A key flies to this cage (flights to one cage share the flag: all waiting flights go on when one lands).
    bool isAnim = false;

    MissionKind GetMissionKind() const override { return MissionKind::Bottle; }
    MissionType GetMissionType() const override { return MissionType::OrderN; }
    void Init(Board* board, PanelType type, int defence, int value, const std::string& addInfo) override;
    void MissionApply() override { ReportMission(); }
    // A key of `key`'s colour flies from the key's cell to this cage, which loses one defence when it lands; the
    // cage opens at 0. Flights still on their way when the cage opens end with it and count nothing.
    virtual void BottleBurst(KeyItem* key);

protected:
    // A cage that leaves its cell leaves no layer hit pending there.
    void OnDisable() override;

private:
    platform::Routine Co_BottleBurst(platform::Ref<Board> from, ColorType color);
    // The cage's last defence went: it leaves the cage list, the keys left turn plain when it was the last cage,
    // and it leaves its cell.
    void Open();
};
