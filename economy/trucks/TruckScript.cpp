/*
 * Turns pointer events on a truck view into calls on the shared drag cursor. A press sets the
 * truck's m_isFoodTruckMove, and that flag gates the other handlers: a release counts only while
 * it is set, and the carried truck does not offer itself as a place to drop on.
 */
#include "economy/trucks/TruckScript.h"

#include "economy/trucks/CarPortTruck.h"
#include "economy/trucks/CursorManager.h"
#include "platform/object/GameObject.h"
#include "platform/widgets/UIEvents.h"
#include "platform/widgets/UISprite.h"

void TruckScript::OnPress(const platform::PointerEvent&) {
    CursorManager* cursor = CursorManager::instance;
    CarPortTruck* truck = m_carporttruck;
    // The moving flag also refuses a second press while this truck is already carried.
    if (!cursor || !truck || !truck->m_isMyTruck || truck->m_isFoodTruckMove || !platform::UIEvents::TouchAllowed())
        return;
    truck->m_isFoodTruckMove = true;
    truck->MoveTruck();
    if (truck->m_sprIcon) truck->m_sprIcon->gameObject()->SetActive(false);
    cursor->m_Item = truck->m_Item;
    // Starts the drag with no bay index, rather than one left from an earlier drag.
    cursor->m_truckindex = -1;
    CursorManager::Set(CarPortTruck::SpriteOf(truck->m_Item->grade));
}

void TruckScript::OnRelease(const platform::PointerEvent&) {
    if (!m_carporttruck || !m_carporttruck->m_isFoodTruckMove) return;
    if (CursorManager* cursor = CursorManager::instance) cursor->CursorReleas();
}

void TruckScript::OnPointerEnter(const platform::PointerEvent&) {
    // Only a bay holding a truck, and not the truck being carried, is a truck to drop on.
    if (!m_carporttruck || !m_carporttruck->m_isMyTruck || m_carporttruck->m_isFoodTruckMove) return;
    if (CursorManager* cursor = CursorManager::instance) cursor->TruckEnter(m_carporttruckindex);
}

void TruckScript::OnPointerExit(const platform::PointerEvent&) {
    if (CursorManager* cursor = CursorManager::instance) cursor->TruckExit();
}
