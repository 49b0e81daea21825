/*
 * Builds the list afresh on each call and returns it by value, so a caller may sort or change its
 * copy freely. Names without a running number are written out first, and the numbered families are
 * appended by loops. The order is therefore fixed from call to call.
 */
#pragma once
#include <string>
#include <vector>

// Every sprite name the interface's layouts may use, with patterns expanded ({c}: the six piece colours,
// {n}: the numbers each family has).
inline std::vector<std::string> InterfaceSpriteNames() {
    // Each entry is spelled in full, so a new name outside the numbered families is added here.
    std::vector<std::string> names = {
        "UI_Panel_Popup", "UI_Panel_Title", "UI_Panel_Dark", "UI_Panel_Light", "UI_Panel_Bar", "UI_Field",
        "UI_Dimmer", "UI_White",
        "UI_Button_Green", "UI_Button_Blue", "UI_Button_Red", "UI_Button_Yellow", "UI_Button_Purple",
        "UI_Button_Grey", "UI_Button_Close", "UI_Button_Round",
        "UI_Icon_Gold", "UI_Icon_Jewel", "UI_Icon_Star", "UI_Icon_Heart", "UI_Icon_Settings", "UI_Icon_Sound",
        "UI_Icon_Music", "UI_Icon_Mute", "UI_Icon_Lock", "UI_Icon_Play", "UI_Icon_Pause", "UI_Icon_Back",
        "UI_Icon_Plus", "UI_Icon_Shop", "UI_Icon_Gift", "UI_Icon_Mail", "UI_Icon_Info", "UI_Icon_Trophy",
        "UI_Icon_Cloud", "UI_Icon_Language", "UI_Icon_Moves", "UI_Icon_Hammer", "UI_Icon_CrossBomb",
        "UI_Icon_ColorThunder", "UI_Icon_Truck", "UI_Icon_Video", "UI_Icon_Chat", "UI_Icon_Send",
        "UI_Star_On", "UI_Star_Off", "UI_Check_On", "UI_Check_Off", "UI_Toggle_On", "UI_Toggle_Off",
        "UI_Badge_Red", "UI_Badge_New",
        "UI_Gauge_Back", "UI_Gauge_Fill", "UI_Gauge_Round", "UI_ScrollBar", "UI_ScrollThumb",
        "UI_Logo_Publisher", "UI_Logo_Developer", "UI_Title",
        "Map_Rock", "Map_Cloud", "Map_House", "Map_Flower", "Map_Road", "Map_Node_Open", "Map_Node_Locked",
        "Map_Node_Current", "Map_GoldBox",
    };
    // Flags count from 0, giving five names from UI_Flag_0 to UI_Flag_4; the families below count
    // from 1.
    for (int n = 0; n <= 4; ++n) names.push_back("UI_Flag_" + std::to_string(n));
    for (int n = 1; n <= 6; ++n) names.push_back("UI_Background_" + std::to_string(n));
    for (int n = 1; n <= 6; ++n) names.push_back("Map_Ground_" + std::to_string(n));
    // To extend a family, raise its upper bound, which is inclusive: 3 gives Map_Tree_1 to
    // Map_Tree_3.
    for (int n = 1; n <= 3; ++n) names.push_back("Map_Tree_" + std::to_string(n));
    return names;
}
