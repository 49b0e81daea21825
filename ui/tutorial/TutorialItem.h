#pragma once
#include <string>
#include <vector>

#include "core/data/TutorialItemInfo.h"
#include "core/enums/ColorType.h"
#include "platform/object/Component.h"

class TutorialOrder;
namespace platform {
class SpriteRenderer;
class TextRenderer;
}  // namespace platform

// An animated object of a demonstration (a piece, by default): a sprite per colour and the orders that move it.
class TutorialItem : public platform::Component {
public:
    int ID = 0;
    platform::SpriteRenderer* m_SpriteRenderer = nullptr;
    std::vector<TutorialOrder*> TutorialOrders;
    std::vector<std::string> List_KindSprite;
    ColorType m_Color = ColorType::RED;
    std::vector<int> ParticlesIndex;
    int ItemsIndex = 0;
    std::string m_Image;

    // The colour: reading and writing it (writing applies SetColor with the value read back).
    virtual ColorType GetColor() const { return m_Color; }
    virtual void SetColorProperty(ColorType c);
    // Gives a colour to the orders (when there are two or more) and shows its sprite.
    virtual void SetColor(ColorType c);
    // Shows sprite i of List_KindSprite; an index outside the list does nothing.
    virtual void SetSprite(int i);
    virtual TutorialItemInfo GetInfo() const;
    virtual TutorialItemType Kind() const { return TutorialItemType::Item; }

    // Places the object and adds its orders; false with `error` when an order names no kind.
    bool Init(const TutorialItemInfo& info, std::string* error);
    // Resolves every order's chain and targets.
    void FindNextOrder();
    // Replaces the sprite list; fewer than 3 sprites make the colour None, otherwise None becomes RED.
    void SetList_KindSprite(std::vector<std::string> sprites);
    // The time-bomb count label, when the object has one.
    platform::TextRenderer* Label() const;
    platform::SpriteRenderer* Sprite();

protected:
    void Awake() override;
};
