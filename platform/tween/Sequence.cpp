/*
 * Builds a timeline by passing handles and times to the shared engine. No timeline state is kept
 * here: a chained call reads the end or last start afresh, so the order of calls decides the
 * placement.
 */
#include "platform/tween/Sequence.h"

#include "platform/tween/TweenEngine.h"

namespace platform {

Sequence& Sequence::Append(const TweenHandle& tween) {
    TweenEngine& e = TweenEngine::Get();
    e.Nest(*this, tween, e.TimelineEnd(*this));
    return *this;
}

// LastStart leaves out the earlier tween's delay: after appending one with a 1 s delay at 2 s,
// Join places at 2, not 3.
Sequence& Sequence::Join(const TweenHandle& tween) {
    TweenEngine& e = TweenEngine::Get();
    e.Nest(*this, tween, e.LastStart(*this));
    return *this;
}

Sequence& Sequence::Insert(float at, const TweenHandle& tween) {
    TweenEngine::Get().Nest(*this, tween, at);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    TweenEngine::Get().AddInterval(*this, seconds, false);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    TweenEngine::Get().AddInterval(*this, seconds, true);
    return *this;
}

Sequence& Sequence::AppendCallback(TweenCallback callback) {
    TweenEngine& e = TweenEngine::Get();
    e.AddCallback(*this, e.TimelineEnd(*this), std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float at, TweenCallback callback) {
    TweenEngine::Get().AddCallback(*this, at, std::move(callback));
    return *this;
}

}  // namespace platform
