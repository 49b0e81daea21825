/*
 * Loads the packaged list at start and keeps just its count: a failed read leaves -1 and logs an
 * error, while left-out records give a warning.
 */
#include "economy/trucks/DataLoad.h"

#include <string>

#include "economy/trucks/FoodTruckList.h"
#include "platform/log/Log.h"

void DataLoad::Start() {
    const FoodTruckList::Result list = FoodTruckList::Load();
    const std::string name = FoodTruckList::FileName;
    if (!list.ok) {
        readCount = -1;
        platform::Log::Error(name + " does not read: " + list.error + "; the car port goes on without it");
        return;
    }
    readCount = static_cast<int>(list.items.size());
    if (!list.error.empty()) platform::Log::Warning(name + ": " + list.error);
}
