#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/data/ConveyerBeltInfo.h"
#include "core/data/ItemData.h"
#include "core/data/PanelData.h"
#include "core/enums/DROP_DIR.h"
#include "platform/input/PointerHandler.h"
#include "platform/object/Component.h"
#include "tools/editor/EImage.h"
#include "tools/editor/EText.h"
#include "tools/editor/PanelComp.h"

class Comp;
class DropComp;
class DropEBoard;
class EditorManager;
class EtcComp;
class Item;
class ItemComp;
struct Stage;

// One cell of the stage editor's 9 × 9 grid. It holds at most one layer entry per slot (Default, Bottom, Floor,
// Under, Upper, Top) and one piece entry, the focus mark, its drop arrows and the extra values of steles, warps and
// conveyer belts, and writes itself into the stage record after every change. The designer paints with the mouse:
// the left button applies the selected palette entry, the right one removes what it stands for, and a held button
// repeats the action on every cell the pointer enters.
class EBoard : public platform::Component, public platform::PointerHandler {
public:
    static constexpr float CellSize = 80.f;

    PanelComp* PanelD_Comp = nullptr;
    PanelComp* PanelB_Comp = nullptr;
    PanelComp* PanelF_Comp = nullptr;
    PanelComp* PanelUn_Comp = nullptr;
    PanelComp* PanelUp_Comp = nullptr;
    PanelComp* PanelT_Comp = nullptr;
    ItemComp* Item_Comp = nullptr;
    EImage PanelD_Img, PanelB_Img, PanelF_Img, PanelUn_Img, PanelUn_Img_Sub, PanelUp_Img, PanelT_Img, Item_Img, Etc_Img;
    EText PanelB_Text, PanelT_Text;
    // The floor's two sprites (even and odd cells) and the belt's straight, corner and end-marker sprites.
    std::string PanelD_Spr1, PanelD_Spr2, ConveyerBelt1, ConveyerBelt2, ConveyerBelt3;
    int32_t PanelB_Value = 0;  // a stele's origin cell
    int32_t PanelT_Value = 0;  // a warp's number
    ConveyerBeltInfo m_ConveyerBeltInfo{};
    DropEBoard* Drop_EBoard = nullptr;
    int32_t X = 0, Y = 0, INDEX = 0;
    Item* m_Item = nullptr;
    EditorManager* Edit_Mgr = nullptr;
    Stage* CCS = nullptr;
    float AxiScrollWheel = 0;
    bool MouseOver = false;

    // The stroke: its cells in the order first entered; whether a button is held and whether it is the left one.
    static inline std::vector<EBoard*>* List_EBoard = nullptr;
    static inline bool isDown = false;
    static inline bool isLeftDown = true;
    // Back to no stroke (scene teardown).
    static void ResetStroke();

    // Empties the cell (slots, piece, texts, belt marker, values) and points it at the controller's record.
    void Reset();
    void Init(int x, int y);
    // Writes the cell into the record: its drop directions, its layers in slot order, its piece.
    void SaveCopyData();

    void SetPanel(PanelComp* entry, bool save);
    void SetPanel_Click(PanelComp* entry);
    // The cells a stele of `shape` (1 to 5) from this cell covers; empty when it does not fit or meets a stele.
    std::vector<EBoard*> GetSteleBoads(int shape);
    void DeletePanel(PanelComp* entry);
    void SetItem(ItemComp* entry, bool save);
    void DeleteItem(ItemComp* entry);
    void SetEtc(EtcComp* entry);
    void DeleteEtc(EtcComp* entry);
    void IninDropDir(const std::vector<DROP_DIR>& dirs);
    void SetDropDir(DropComp* entry, bool save);
    void DeleteDropDir(DropComp* entry);

    bool CheckBoardMission() const;
    bool CheckPossbleItem() const;
    static bool CheckPossbleItem(const PanelComp* entry);
    static bool CheckPossbleTogetherMission(const PanelComp* entry);

    // Pointer events; `button` 0 left, 1 right, others middle.
    void EventPointerDown(int button);
    void EventPointerEnter();
    void EventPointerExit();
    void EventPointerUp();
    void OnLeftSingleDown();
    void OnRightSingleDown();
    void ListEboard_Add();
    static void ListEboard_Clear();
    // One frame's mouse-wheel reading over the cell (the frame callback passes the engine's reading).
    void Wheel(float reading, bool control);

    void ConveyerBeltSetting();
    void ConveyerBeltUpdate(bool save);
    static ConveyerBeltDir GeDirOtherBoard(int c, int o);
    static ConveyerBeltDir GetArroundDir(int c, int o);
    static bool IsArroundBoard(int c, int o);

    // The slot of a layer kind, and the slot's entry.
    static PanelSort SortOf(PanelType type);
    PanelComp*& Slot(PanelSort sort);
    PanelComp* Slot(PanelSort sort) const;
    EImage& SlotImage(PanelSort sort);
    // A stored layer or piece the palette has no entry for: kept as it is and written back, until its slot (or the
    // piece) is replaced or emptied.
    void KeepUnlisted(const PanelData& layer);
    void KeepUnlistedPiece(ItemType type, ColorType color);
    // Whether the focus mark shows.
    bool HasFocus() const { return Etc_Img.shown; }

    void OnPress(const platform::PointerEvent& e) override;
    void OnRelease(const platform::PointerEvent& e) override;
    void OnPointerEnter(const platform::PointerEvent& e) override;
    void OnPointerExit(const platform::PointerEvent& e) override;
    bool TakesEveryButton() const override { return true; }

protected:
    void Awake() override;
    void Update() override;

private:
    void ClearPiece();
    void ClearSlot(PanelSort sort);
    void ClearSlots();
    void PlaceUnder(PanelComp* entry, bool save);
    void PlaceTop(PanelComp* entry, float y);
    void SetBeltMarker();
    void CloseLoop();
    void PutRandomNormal(bool save);
    std::array<std::optional<PanelData>, 6> unlistedLayers;
    std::optional<ItemData> unlistedPiece;
};
