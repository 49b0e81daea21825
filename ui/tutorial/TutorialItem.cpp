/*
 * Builds a demonstration object from its saved description, keeps its colour, sprite and orders in
 * step, and writes the description back out. Colour changes run from SetColorProperty through
 * SetColor to SetSprite, all virtual, so a derived class can replace one step and keep the others.
 * Init has to create the orders before it applies the colour, because SetColor also passes the
 * colour on to them.
 */
#include "ui/tutorial/TutorialItem.h"

#include "platform/object/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextRenderer.h"
#include "ui/tutorial/orders/TutorialOrder.h"

void TutorialItem::Awake() { Sprite(); }

// Looks the renderer up on first use and again as long as none was found, so callers must be ready
// for null.
platform::SpriteRenderer* TutorialItem::Sprite() {
    if (!m_SpriteRenderer) m_SpriteRenderer = GetComponent<platform::SpriteRenderer>();
    return m_SpriteRenderer;
}

platform::TextRenderer* TutorialItem::Label() const { return GetComponentInChildren<platform::TextRenderer>(true); }

void TutorialItem::SetColorProperty(ColorType c) {
    m_Color = c;
    SetColor(GetColor());
}

void TutorialItem::SetColor(ColorType c) {
    // A single order keeps the colour from its own description; two or more all take the item's
    // colour.
    if (TutorialOrders.size() >= 2)
        for (TutorialOrder* o : TutorialOrders) o->Color = c;
    // Sprites are stored from colour value 1 upward, so value 3 shows sprite 2. A colourless item
    // with just one sprite shows that one.
    if (c == ColorType::None && List_KindSprite.size() == 1) SetSprite(0);
    else SetSprite(static_cast<int>(c) - 1);
}

void TutorialItem::SetSprite(int i) {
    if (i < 0 || i >= static_cast<int>(List_KindSprite.size())) return;
    m_Image = List_KindSprite[static_cast<size_t>(i)];
    if (platform::SpriteRenderer* sr = Sprite()) sr->SetSprite(m_Image);
}

// On failure the orders created so far stay attached to the object, so the caller has to discard
// the whole item.
bool TutorialItem::Init(const TutorialItemInfo& info, std::string* error) {
    ID = info.ID;
    ItemsIndex = info.ItemIndex;
    transform()->SetLocalPosition({info.X, info.Y, 0});
    for (const TutorialOrderInfo& o : info.TutorialOrders) {
        TutorialOrder* order = TutorialOrder::Create(o.Type, gameObject());
        if (!order) {
            if (error) *error = "order kind \"" + o.Type + "\" of item " + std::to_string(info.ID) + " is unknown";
            return false;
        }
        if (!order->Init(o, error)) return false;
        TutorialOrders.push_back(order);
    }
    if (platform::SpriteRenderer* sr = Sprite()) sr->SetSortingOrder(info.SpriteOrder);
    SetColorProperty(info.Color);
    ParticlesIndex = info.ParticlesIndex.value_or(std::vector<int>{});
    if (platform::TextRenderer* label = Label()) label->SetSortingOrder(info.SpriteOrder);
    return true;
}

void TutorialItem::FindNextOrder() {
    for (TutorialOrder* o : TutorialOrders) o->FindNextOrder();
}

TutorialItemInfo TutorialItem::GetInfo() const {
    TutorialItemInfo info;
    info.Color = GetColor();
    info.ID = ID;
    info.ItemIndex = ItemsIndex;
    const platform::Vector3 p = transform()->localPosition();
    info.X = p.x;
    info.Y = p.y;
    info.Type = Kind();
    // An empty list is left unset, matching Init, which reads an unset list as empty.
    if (!ParticlesIndex.empty()) info.ParticlesIndex = ParticlesIndex;
    if (const auto* sr = GetComponent<platform::SpriteRenderer>()) info.SpriteOrder = sr->sortingOrder();
    // Collects the orders from the object's components rather than from TutorialOrders, so they
    // are saved in component order.
    for (int i = 0; i < gameObject()->componentCount(); ++i)
        if (const auto* o = dynamic_cast<const TutorialOrder*>(gameObject()->GetComponentAt(i)))
            info.TutorialOrders.push_back(o->GetOrderInfo());
    return info;
}

void TutorialItem::SetList_KindSprite(std::vector<std::string> sprites) {
    List_KindSprite = std::move(sprites);
    // Two sprites give None and three turn None into RED; a list of three or more leaves an
    // existing colour alone.
    if (List_KindSprite.size() < 3) m_Color = ColorType::None;
    else if (m_Color == ColorType::None) m_Color = ColorType::RED;
    SetColor(GetColor());
}
