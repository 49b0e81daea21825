#pragma once
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/object/Component.h"

namespace platform {

// Groups the widgets below it (up to the next panel) into one draw depth: a panel of greater depth draws, and
// takes touches, over one of lesser depth; within a panel each widget's own depth orders it. A clipping
// panel shows its widgets only inside its clip rectangle (local units, centred on `clipCenter`).
class UIPanel : public Component {
public:
    int depth() const { return panelDepth; }
    void SetDepth(int value) { panelDepth = value; }

    // Multiplies the alpha of every widget of the panel.
    float alpha() const { return panelAlpha; }
    void SetAlpha(float a) { panelAlpha = a; }

    bool clipping() const { return clips; }
    void SetClipping(bool value) { clips = value; }
    Vector2 clipSize() const { return clipRect; }
    void SetClipSize(const Vector2& s) { clipRect = s; }
    Vector2 clipCenter() const { return clipOffset; }
    void SetClipCenter(const Vector2& c) { clipOffset = c; }
    // The clip rectangle in world units; false when the panel does not clip.
    bool WorldClip(Vector2& min, Vector2& max) const;

    // Asks the panel to rebuild its draw data (a widget's look changed). Draw data is made afresh every frame,
    // so this only counts the requests.
    void SetDirty() { ++rebuilds; }
    int pendingRebuilds() const { return rebuilds; }

    // The nearest panel on the object or above it, or null.
    static UIPanel* Find(const GameObject* object);

private:
    int panelDepth = 0;
    float panelAlpha = 1;
    bool clips = false;
    Vector2 clipRect{100, 100};
    Vector2 clipOffset;
    int rebuilds = 0;
    // The world clip of the current frame, kept while nothing it depends on changed.
    struct ClipCache {
        int frame = -1;
        Vector2 size, center;
        Vector3 position;
        Vector2 min, max;
    };
    mutable ClipCache clipCache;
};

}  // namespace platform
