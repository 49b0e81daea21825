#pragma once
#include <string>

#include "core/data/DataManager.h"
#include "ui/tutorial/orders/TutorialOrder.h"

// An order kind whose parameters are the record R, kept as `info` and written to and read from `addData`.
template <class R>
class TutorialRecordOrder : public TutorialOrder {
public:
    R info;

protected:
    std::string AddData() const override { return DataManager::Serialize(info); }
    bool ReadAddData(const std::string& json, std::string* error) override {
        std::string why;
        std::optional<R> read = DataManager::Deserialize<R>(json, &why);
        if (!read) {
            if (error) *error = "its parameters do not read: " + why;
            return false;
        }
        info = *read;
        return true;
    }
};
