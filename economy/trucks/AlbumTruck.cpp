/*
 * Connects an album entry to its child widgets and fills them for a grade. Bind must run first:
 * without it setinfo stores the grade but has no widgets to write to.
 */
#include "economy/trucks/AlbumTruck.h"

#include "economy/trucks/CarPortTruck.h"
#include "economy/trucks/TruckTexts.h"
#include "platform/object/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"

namespace {
// Null when the child is missing, so setinfo checks each pointer before use.
template <class T>
T* ChildOf(platform::GameObject* o, const char* name) {
    platform::Transform* t = o->transform()->Find(name);
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}
}  // namespace

void AlbumTruck::Bind() {
    truckicon = ChildOf<platform::UISprite>(gameObject(), "truckicon");
    gradelabel = ChildOf<platform::UILabel>(gameObject(), "gradelabel");
    if (platform::Transform* t = gameObject()->transform()->Find("bg")) bg = t->gameObject();
}

void AlbumTruck::setinfo(int grade) {
    Grade = grade;
    // The picture's name is the grade as text, so grade 3 shows sprite "3".
    if (truckicon) truckicon->SetSpriteName(CarPortTruck::SpriteOf(grade));
    if (gradelabel) gradelabel->SetText(TruckTexts::TitleOf(grade));
}
