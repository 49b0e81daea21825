/*
 * Drives one animator boolean, looking the animator up on each call; an object without one is left
 * as it is.
 */
#include "core/display/ScaleAni.h"

#include "platform/anim/Animator.h"
#include "platform/object/GameObject.h"

namespace {
constexpr const char* ScaleCheck = "SCALE_CHK";
}

void ScaleAni::ScaleAnichk() {
    if (auto* a = GetComponent<platform::Animator>()) a->SetBool(ScaleCheck, true);
}

void ScaleAni::Scaleidlechk() {
    if (auto* a = GetComponent<platform::Animator>()) a->SetBool(ScaleCheck, false);
}
