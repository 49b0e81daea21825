/*
 * Converts a tweened value to and from a flat float array, so tween arithmetic can run on floats
 * whatever the value's type. Size, Write and Read sort the type by the same tests in the same
 * order, which keeps component i of the array the same member in both directions. A type that
 * matches no test stops the build.
 */
#pragma once
#include <type_traits>

namespace platform {

template <class T> concept TweenRgba = requires(T v) { v.r; v.g; v.b; v.a; };
template <class T> concept TweenXyzw = requires(T v) { v.x; v.y; v.z; v.w; };
template <class T> concept TweenXyz = requires(T v) { v.x; v.y; v.z; };
template <class T> concept TweenXy = requires(T v) { v.x; v.y; };

// How a tweened value maps to up to four floats. Numbers, colours with r/g/b/a members and vectors with
// x/y(/z/w) members work as they are; specialise this for any other value type.
template <class T>
struct TweenValue {
    // The order matters: a type with x, y, z and w also passes the xyz and xy tests, so the widest
    // must be asked first or z and w would be dropped.
    static constexpr int Size = std::is_arithmetic_v<T> ? 1
                                : TweenRgba<T>          ? 4
                                : TweenXyzw<T>          ? 4
                                : TweenXyz<T>           ? 3
                                : TweenXy<T>            ? 2
                                                        : 0;
    static_assert(Size > 0, "specialise platform::TweenValue for this value type");

    // Fills the first Size floats; the rest of `out` keeps its contents.
    static void Write(const T& v, float* out) {
        if constexpr (std::is_arithmetic_v<T>) {
            out[0] = static_cast<float>(v);
        } else if constexpr (TweenRgba<T>) {
            out[0] = v.r; out[1] = v.g; out[2] = v.b; out[3] = v.a;
        } else if constexpr (TweenXyzw<T>) {
            out[0] = v.x; out[1] = v.y; out[2] = v.z; out[3] = v.w;
        } else if constexpr (TweenXyz<T>) {
            out[0] = v.x; out[1] = v.y; out[2] = v.z;
        } else {
            out[0] = v.x; out[1] = v.y;
        }
    }

    static T Read(const float* in) {
        if constexpr (std::is_arithmetic_v<T>) {
            // An integer type truncates towards zero here: 2.9 reads back as 2.
            return static_cast<T>(in[0]);
        } else {
            T v{};
            if constexpr (TweenRgba<T>) {
                v.r = in[0]; v.g = in[1]; v.b = in[2]; v.a = in[3];
            } else if constexpr (TweenXyzw<T>) {
                v.x = in[0]; v.y = in[1]; v.z = in[2]; v.w = in[3];
            } else if constexpr (TweenXyz<T>) {
                v.x = in[0]; v.y = in[1]; v.z = in[2];
            } else {
                v.x = in[0]; v.y = in[1];
            }
            return v;
        }
    }
};

}  // namespace platform
