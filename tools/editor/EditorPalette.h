#pragma once
#include <string>
#include <vector>

#include "core/enums/ColorType.h"
#include "core/enums/DROP_DIR.h"
#include "core/enums/ItemType.h"
#include "core/enums/PanelType.h"
#include "tools/editor/Comp.h"

namespace platform {
class GameObject;
}

// The stage editor's palette: its groups, each a list of entries, covering every piece and layer kind (with every
// colour and defence) of the game's stages, drawn with the game's own sprites.
class EditorPalette {
public:
    struct Entry {
        CompType type;
        ItemType item = ItemType::Normal;
        ColorType color = ColorType::Rnd;
        PanelType panel = PanelType::Default_Full;
        int defence = -1;
        DROP_DIR dir = DROP_DIR::U;
    };
    struct Group {
        std::string name;  // the group's node in the editor layout is "Group_<name>"
        std::vector<Entry> entries;
    };
    static const std::vector<Group>& Groups();
    // Fills the fold-out ("Extension") of a group's node with its entries, each a sprite with its icon.
    static void Fill(platform::GameObject* groupNode, const Group& group);
    // The game's sprite of a piece and of a layer (the sprite book names the board's templates use).
    static std::string ItemSprite(ItemType type, ColorType color);
    static std::string PanelSprite(PanelType type, int defence);
    // The arrow sprite of a drop direction (pointing the way pieces move) and the focus mark.
    static std::string DropSprite(DROP_DIR dir);
    // The floor's sprite of even (0) and odd (1) cells, as the board draws it.
    static std::string FloorSprite(int odd) { return odd ? "Panel_Default_1" : "Panel_Default_0"; }
    // The turn (degrees) of the upward arrow sprite that makes it point the way pieces move.
    static float DropTurn(DROP_DIR dir);
    static constexpr const char* FocusSprite = "Editor_Focus";
};
