#pragma once
#include <cstdint>
#include <string>

// One analytics event as handed to the analytics SDK: a name and one parameter, text, integer or double.
struct AnalyticsEvent {
    std::string name;
    std::string paramName;
    std::string textValue;
    int64_t intValue = 0;
    bool isInt = false;
    double doubleValue = 0;
    bool isDouble = false;
    bool operator==(const AnalyticsEvent&) const = default;
};
