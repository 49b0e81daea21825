#pragma once

namespace TCPCLIENT {

// One value carried by reference, so a plain value can travel through a queue of owned elements.
template <class T>
class Const {
public:
    Const() = default;
    explicit Const(T value) : mValue(value), mHasValue(true) {}
    T Value() const { return mValue; }
    void Value(T value) {
        mValue = value;
        mHasValue = true;
    }
    bool HasValue() const { return mHasValue; }

private:
    T mValue{};
    bool mHasValue = false;
};

}  // namespace TCPCLIENT
