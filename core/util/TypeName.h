#pragma once
#include <string>
#include <typeinfo>

// The readable full name of a type ("SoundManager", "ui::PopupBase").
class TypeName {
public:
    static std::string Of(const std::type_info& type);
    template <class T>
    static std::string Of() { return Of(typeid(T)); }
};
