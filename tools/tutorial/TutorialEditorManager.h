#pragma once
#include <string>
#include <vector>

#include "core/data/Point.h"
#include "core/data/TutorialSaveInfo.h"
#include "core/enums/ColorType.h"
#include "core/enums/TutorialItemType.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

class TutorialInfoEditor;
class TutorialItem;
class TutorialManagerEditor;
class TutorialOrder;
class TutorialPase;
namespace platform {
class GameObject;
}

// The authoring tool of the how-to-play demonstrations: a designer builds phases, items and their orders in its
// scene (through the operations below), previews a phase with the player and saves the demonstration as the
// game's file.
class TutorialEditorManager : public platform::Component {
public:
    // The boosters a demonstration may uncover.
    enum class eActivateItem : int { None = -1, Hammer = 0, Bomb = 1, Thunder = 2 };

    static inline TutorialEditorManager* Instance = nullptr;
    TutorialManagerEditor* TutorialManager = nullptr;
    TutorialInfoEditor* InfoToBeCreated = nullptr;
    std::string TutorialInfoPath = "Assets/Prefab/7Tutorial/Objet/";
    platform::Ref<platform::GameObject> RootObj;
    std::string PaseObj = "TutorialPase";
    std::vector<TutorialPase*> TutorialPases;
    std::vector<std::string> Particles;
    eActivateItem ActivateItem = eActivateItem::None;
    float PlayTimeSpeed = 1.f;
    int PanelX = 0;
    int PanelY = 0;
    int Stage = 0;
    int PaseIndex = 0;

    // The highest section number among the orders under the tool (0 when none).
    int ListOrder() const;
    // The demonstration record of what is built, as SaveTutorial writes it.
    TutorialSaveInfo MakeSaveInfo();
    // Writes the record to "Assets/Resources/Data/Tutorial/Tutorial_<Stage>.txt"; false (logged) when it cannot.
    bool SaveTutorial();

    // Building, for designers. A phase of a w × h board (PanelX × PanelY), placed at (x, y), with its caption.
    TutorialPase* AddPase(const std::vector<Point>& cells, float x, float y, int caption);
    // An item of the kind and template on cell (c, r) of the phase, with its colour; IDs are given in order.
    TutorialItem* AddItem(TutorialPase* pase, TutorialItemType type, int itemIndex, float c, float r, ColorType color);
    // An order of the named kind on the item, starting in section `order`, lasting `time`.
    TutorialOrder* AddOrder(TutorialItem* item, const std::string& type, int order, float time);
    // Removes everything built.
    void Clear();
    // The position of cell (c, r) in a phase's space.
    static float CellX(float c);
    static float CellY(float r);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // Takes the info and the board root from the player when they are not set.
    void Link();
    int NextId(const TutorialPase* pase);
    std::vector<int> counters;
};
