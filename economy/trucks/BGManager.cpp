/*
 * Cancels a truck drag: the cursor's item is dropped and the cursor cleared, then each carried
 * truck in the port's list is released. Without a cursor nothing happens.
 */
#include "economy/trucks/BGManager.h"

#include "economy/trucks/CarPortManager.h"
#include "economy/trucks/CarPortTruck.h"
#include "economy/trucks/CursorManager.h"
#include "platform/object/GameObject.h"
#include "platform/widgets/UISprite.h"

void BGManager::OnClick() {
    CursorManager* cursor = CursorManager::instance;
    if (!cursor) return;
    cursor->m_Item.reset();
    CursorManager::Clear();
    // Without this the carried truck would stay hidden until the port is built again.
    if (CarPortManager* port = CarPortManager::Instance)
        for (CarPortTruck* truck : port->m_MyFoodTruckList)
            if (truck && truck->m_isFoodTruckMove) {
                truck->m_isFoodTruckMove = false;
                // The picture comes back just for a view that holds a truck, so an empty view
                // stays empty.
                if (truck->m_sprIcon) truck->m_sprIcon->gameObject()->SetActive(truck->m_isMyTruck);
            }
}
