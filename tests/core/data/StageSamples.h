/*
 * Builds the two sample stages that the data tests write, damage and read back. BareStage changes
 * only what the loader insists on, while RichStage fills a default record step by step, with later
 * lines overwriting cells set by earlier ones. The tests depend on particular cells and values in
 * RichStage, such as the stele in cell 2 and the belt in cell 8, so a change here can alter what
 * they check.
 */
#pragma once
#include <string>

#include "core/data/ConveyerBeltInfo.h"
#include "core/data/DataManager.h"
#include "core/data/Stage.h"

// The default record with the least a stage needs to read: a move and a goal.
inline Stage BareStage() {
    Stage s;
    s.limit_Move = 1;
    s.missionInfo = {{MissionType::OrderN, MissionKind::Red, 1}};
    return s;
}

// A stage that sets every member away from its default, with every kind of layer data the packer touches.
inline Stage RichStage() {
    Stage s;
    // Has to come before the two lines below: it gives every cell a single direction and would
    // undo them if it ran later.
    s.CreateGravity(DROP_DIR::U);
    s.DropDirs[10] = {DROP_DIR::L, DROP_DIR::R};
    s.DropDirs[40] = {DROP_DIR::List, DROP_DIR::D};
    // Gives each cell a base layer and a repeating pattern; cell 10, for example, gets no item (10
    // % 3 = 1) and colour value 2 (10 % 8). The lines after the loop add layers on top or replace
    // the cell's content.
    for (int i = 0; i < MatchDefine::CellCount; ++i) {
        s.items[i] = (i % 3 == 0) ? ItemType::Normal : ItemType::None;
        s.colors[i] = static_cast<ColorType>(i % 8);
        s.panels[i].listinfo.push_back({PanelType::Default_Full, 1, 0, ""});
    }
    s.panels[0].listinfo = {{PanelType::Default_Empty, -1, 0, ""}};
    // A cell with no layers at all has to survive the round trip as well.
    s.panels[1].listinfo.clear();
    // The value 2 is the stele's own cell, which makes it count as a goal. It must stay the last
    // layer, because tests change it through back().
    s.panels[2].listinfo.push_back({PanelType::Stele, 3, 2, ""});
    s.panels[3].listinfo.push_back({PanelType::Stele_Hide, 2, 2, ""});
    s.panels[4].listinfo.push_back({PanelType::Warp_In, 1, 7, ""});
    s.panels[5].listinfo.push_back({PanelType::Warp_Out, 1, 7, ""});
    s.panels[6].listinfo.push_back({PanelType::JellyBearStart, 1, 0, ""});
    s.panels[7].listinfo.push_back({PanelType::Creator_Key_TimeBomb, 1, 0, ""});
    const ConveyerBeltInfo start{ConveyerBeltType::Start, ConveyerBeltDir::Left, ConveyerBeltDir::Bottom, 0};
    const ConveyerBeltInfo mid{ConveyerBeltType::Mid, ConveyerBeltDir::Top, ConveyerBeltDir::Right, 1};
    // The belt record is JSON text inside a text member, so writing the stage has to escape it and
    // reading has to restore it unchanged.
    s.panels[8].listinfo.push_back({PanelType::ConveyerBelt, 1, 0, DataManager::ToPrettyJson(start)});
    s.panels[17].listinfo.push_back({PanelType::ConveyerBelt, 1, 0, DataManager::ToPrettyJson(mid)});
    s.panels[20].listinfo.push_back({PanelType::Cracker, 7, 0, ""});
    s.items[21] = ItemType::Misson_Food6;
    s.items[22] = ItemType::TimeBomb;
    s.items[23] = ItemType::Key;
    // The first, the middle and the last cell, so both ends of the allowed range are used.
    s.focus = {0, 40, 80};
    s.defaultSpawnLine = {true, true, true, true, true, true, true, true, true};
    s.KeySpawnLine[4] = true;
    s.KeySpawnLineY = {false, true, false, true, false, true, false, true, false};
    s.TimeBombSpawnLine[1] = true;
    s.TimeBombSpawnLineY[2] = false;
    s.appearColor = {true, true, true, false, true, false};
    s.scoreStar1 = 1000;
    s.scoreStar2 = 25000;
    // Too large for 32 bits, so narrowing anywhere on the way would change the number.
    s.scoreStar3 = 5000000000LL;
    s.limit_Move = 25;
    s.missionType = MissionType::Stele;
    s.isOrderNMission = s.isOrderSMission = s.isWaferMission = s.isFoodMission = true;
    s.isBearMission = s.isIceCreamMission = s.isJamMission = true;
    s.missionInfo = {{MissionType::Stele, MissionKind::Stele, 2},
                     {MissionType::OrderN, MissionKind::Red, 30},
                     {MissionType::OrderS, MissionKind::Rainbow_Bomb, 1},
                     {MissionType::Food, MissionKind::Hamburger, 4}};
    // The 32 counters get 101 to 132 in list order, all different, so two members swapped in
    // reading or writing would break equality.
    int n = 1;
    for (int32_t* field : {&s.food_MaxExist, &s.food_Interval, &s.food_SpawnCnt, &s.Spiral_MinExist, &s.Spiral_MaxExist,
                           &s.Spiral_Interval, &s.Spiral_SpawnCnt, &s.Donut_MinExist, &s.Donut_MaxExist,
                           &s.Donut_Interval, &s.Donut_SpawnCnt, &s.TimeBomb_MinExist, &s.TimeBomb_MaxExist,
                           &s.TimeBomb_Interval, &s.TimeBomb_SpawnCnt, &s.TimeBomb_FirstCount, &s.Bear_MaxExist,
                           &s.Bear_Interval, &s.IceCream_Interval, &s.IceCreamCreator_Interval, &s.Mystery_MinExist,
                           &s.Mystery_MaxExist, &s.Mystery_Interval, &s.Mystery_SpawnCnt, &s.Chameleon_MinExist,
                           &s.Chameleon_MaxExist, &s.Chameleon_Interval, &s.Chameleon_SpawnCnt, &s.Key_MinExist,
                           &s.Key_MaxExist, &s.Key_Interval, &s.Key_SpawnCnt})
        *field = 100 + n++;
    s.Mystery_SettingType = MysterySettingType::Mystery_Bear;
    s.S_Tree_SettingType = S_TreeSettingType::Hard;
    s.JewelTreeItem = {ItemType::Bomb, ItemType::Rainbow, ItemType::Line_C, ItemType::Ghost};
    s.JewelTreeItemColor = {ColorType::RED, ColorType::ORANGE, ColorType::None, ColorType::Rnd};
    return s;
}
