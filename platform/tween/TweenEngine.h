#pragma once
#include <cstdint>
#include <deque>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/tween/TweenNode.h"

namespace platform {

// The pool and the clock of all tweens (internal to the tween library; game code uses TweenManager and handles).
// Slots live in fixed chunks, so a slot's address never changes; a killed slot is released only between updates,
// so callbacks may kill anything, their own tween included.
class TweenEngine {
public:
    static TweenEngine& Get();

    static constexpr int DefaultTweens = 3000;
    static constexpr int DefaultSequences = 1000;

    void Update(float dt, float unscaledDt);
    void SetCapacity(int tweens, int sequences);
    int TweensCapacity() const { return tweenCapacity; }
    int SequencesCapacity() const { return sequenceCapacity; }
    int TweenCount() const { return liveTweens; }
    int SequenceCount() const { return liveSequences; }

    // A new live slot with defaults; the handle identifies it.
    TweenHandle Create(bool sequence, const void* target);
    // Changes a live slot's target.
    void SetTarget(TweenNode& n, const void* target);
    TweenNode* Find(const TweenHandle& h);
    TweenNode* Find(uint32_t index, uint32_t generation);

    void Kill(uint32_t index, bool complete);
    void Complete(uint32_t index);
    void Restart(uint32_t index);
    void ApplyFrom(uint32_t index, bool relative);
    bool IsPlaying(uint32_t index);
    // Kills the tween whose setter is running (a setter that finds its target gone).
    void KillApplying();

    void Nest(const TweenHandle& sequence, const TweenHandle& child, float at);
    void AddCallback(const TweenHandle& sequence, float at, TweenCallback callback);
    void AddInterval(const TweenHandle& sequence, float seconds, bool atStart);
    float TimelineEnd(const TweenHandle& sequence);
    float LastStart(const TweenHandle& sequence);

    int KillTarget(const void* target, bool complete);
    int CompleteTarget(const void* target);
    bool IsTweening(const void* target);
    int KillAll(bool complete);

    static float FullDuration(const TweenNode& n);
    static int EffectiveLoops(const TweenNode& n);

private:
    static constexpr uint32_t ChunkShift = 8;
    static constexpr uint32_t ChunkSize = 1u << ChunkShift;

    TweenNode& Node(uint32_t i) { return chunks[i >> ChunkShift][i & (ChunkSize - 1)]; }
    bool Alive(uint32_t index, uint32_t generation);
    void EnsureReady();
    void Reserve(int slots);
    uint32_t TakeSlot();
    void Compact();
    void Release(uint32_t index);

    void Goto(uint32_t index, float position, bool fire);
    void GoBack(uint32_t index, float position);
    void Render(uint32_t index, int loop, float local, bool fire);
    void RenderSequence(uint32_t index, int loop, float local, bool fire);
    void RewindChildren(uint32_t index);
    void Startup(TweenNode& n);
    void ApplyValue(uint32_t index, int loop, float t);
    void Fire(uint32_t index, TweenCallback TweenNode::*hook);
    void Grow(int& capacity, int live, const char* what);
    enum class Action { Kill, KillCompleted, Complete };
    // Live tweens with the target (or all), top level first, then nested ones in timeline order.
    void CollectLive(const void* target, bool anyTarget, bool topLevelOnly, std::vector<TweenHandle>& out);
    int ForTarget(const void* target, bool anyTarget, bool topLevelOnly, Action action);
    std::vector<TweenHandle>& TakeScratch();

    std::vector<std::unique_ptr<TweenNode[]>> chunks;
    uint32_t slotCount = 0;
    std::vector<uint32_t> freeSlots;
    std::vector<uint32_t> active;          // top-level slots in creation order
    std::vector<uint32_t> pendingRelease;  // killed slots, released after the update
    std::deque<std::vector<TweenHandle>> scratch;   // one list per nesting level of target operations
    // Live slots per target, so asking about a target without tweens (the usual case) needs no walk.
    std::unordered_map<const void*, int> liveByTarget;
    void CountTarget(const void* target, int delta);
    size_t scratchInUse = 0;
    int tweenCapacity = DefaultTweens;
    int sequenceCapacity = DefaultSequences;
    int liveTweens = 0;
    int liveSequences = 0;
    int depth = 0;                         // > 0 while callbacks may be running
    bool ready = false;
    bool activeDirty = false;
    static constexpr uint32_t NoSlot = UINT32_MAX;
    uint32_t applying = NoSlot;            // the tween whose setter is running              // a slot was killed or nested since the last compaction
};

}  // namespace platform
