#pragma once
#include <string>

#include "board/items/NormalItem.h"
#include "board/items/ItemManager.h"
#include "board/panels/Panel.h"
#include "board/panels/PanelManager.h"
#include "core/enums/EnumRegistry.h"
#include "platform/object/GameObject.h"
#include "platform/object/Templates.h"

// Test doubles for the cell burst pipeline: a plain piece and a layer that report their bursts at once, as the
// completion contract asks, and count how often they were burst.

// A plain piece whose burst reports at once.
class ReportingPiece : public NormalItem {
public:
    int brusts = 0;
    int missions = 0;
    void Init(Board* board, ItemType type, ColorType color, int val, bool copy) override {
        brusts = missions = takes = 0;
        NormalItem::Init(board, type, color, val, copy);
    }
    void Brust(Complete complete) override {
        ++brusts;
        if (complete) complete();
    }
    void CombineBrust(ItemType combinetype, Complete complete) override {
        m_Conbinetype = combinetype;
        if (complete) complete();
    }
    void MissionApply() override { ++missions; }
    void Take(Complete complete) override {
        ++takes;
        if (complete) complete();
    }
    int takes = 0;
};

// A layer that loses one defence per accepted hit (a splash only when `ArountBrust`).
class ReportingLayer : public Panel {
public:
    int hits = 0;
    void Init(Board* board, PanelType type, int defence, int value, const std::string& addInfo) override {
        hits = 0;
        Panel::Init(board, type, defence, value, addInfo);
    }
    void Brust(Board* /*arroundRoot*/, Complete complete) override {
        ++hits;
        --Defence;
        if (complete) complete(true, this);
    }
};

// Replaces the piece template of `type` by one of T (scores: creation 100, burst 20, like the stage fixture's).
template <class T>
void UseBurstPiece(ItemType type, bool arountBrust = false) {
    platform::Templates::Register(std::string("Item_") + std::string(EnumRegistry::Name(type)),
                                  [arountBrust](platform::GameObject& root) {
                                      T* item = root.AddComponent<T>();
                                      item->List_KindSprite = {"red", "yellow", "green", "blue", "purple", "orange"};
                                      item->CreateScore = 100;
                                      item->DestoryScore = 20;
                                      item->ArountBrust = arountBrust;
                                  });
}

// Replaces the layer template of `type` by a ReportingLayer with these flags and a burst score of 50.
inline void UseReportingLayer(PanelType type, bool itemExist, bool itemDrop, bool arountBrust = true) {
    platform::Templates::Register(std::string("Panel_") + std::string(EnumRegistry::Name(type)),
                                  [=](platform::GameObject& root) {
                                      auto* p = root.AddComponent<ReportingLayer>();
                                      p->List_Sprite = {"l1", "l2", "l3", "l4", "l5"};
                                      p->ItemExist = itemExist;
                                      p->ItemDrop = itemDrop;
                                      p->ArountBrust = arountBrust;
                                      p->DestoryScore = 50;
                                  });
}

// Adds a factory row for a layer kind the stage fixture does not list (its template is registered separately).
inline void AddLayerRow(PanelType type) {
    if (PanelManager* pm = PanelManager::Instance)
        pm->List_Panel.push_back({type, std::string("Panel_") + std::string(EnumRegistry::Name(type))});
}

// Adds a factory row for a piece kind the stage fixture does not list.
inline void AddPieceRow(ItemType type) {
    if (ItemManager* im = ItemManager::Instance)
        im->List_Item.push_back({type, std::string("Item_") + std::string(EnumRegistry::Name(type))});
}
