/*
 * Queues raw input and replays it in arrival order when Deliver runs, updating one shared state
 * and calling PointerHandler methods on the objects hit. Deliver first clears the per-frame
 * readings (back, keys, typed text, wheel), which then stand until the next call; pointer
 * position, held button and control carry over. Press, move and release each pick the collider
 * under the point and update the hover target, and a press also fixes the object that will get the
 * release.
 */
#include "platform/input/Input.h"

#include <bitset>
#include <deque>

#include "platform/input/Collider2D.h"
#include "platform/input/PointerHandler.h"
#include "platform/input/PointerPicker.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/render/Camera.h"

namespace platform {
namespace {

enum class Kind { Press, Move, Release, Back, Key, Text, TextKey, Wheel, Control };

// Some fields double up by kind: `key` is 0 or 1 for an editing key, and `button` is 1 or 0 for
// Control going down or up.
struct Raw {
    Kind kind;
    Vector2 screen;
    char key = 0;
    std::string text;
    int button = 0;
    float amount = 0;
};

bool IsCharacterKey(char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }

// `pressed` keeps the object of the press while `over` follows the pointer, so they can differ
// during a drag. `heldButton` means something only while `held` is true.
struct State {
    std::deque<Raw> queue;
    Ref<GameObject> pressed;
    Ref<Camera> pressedCamera;
    Ref<GameObject> over;
    Vector2 position;
    bool held = false;
    bool backDown = false;
    std::bitset<128> keysDown;
    std::string typed;
    bool backspace = false;
    bool enter = false;
    int heldButton = 0;
    float wheel = 0;
    bool control = false;
};

State& S() {
    static State state;
    return state;
}

// `button`: the button of a press, release or drag; handlers that take only the left one skip the others.
template <class Fn>
void Send(GameObject* target, Fn fn, int button = PointerButton::Left) {
    if (!target || !target->activeInHierarchy()) return;
    // Handlers may add or remove components; walk by index and re-check the count.
    for (int i = 0; i < target->componentCount(); ++i) {
        Component* c = target->GetComponentAt(i);
        // Checked just before each call, as an earlier handler may have disabled this component or
        // its object.
        if (!c || !c->isActiveAndEnabled()) continue;
        auto* h = dynamic_cast<PointerHandler*>(c);
        if (h && (button == PointerButton::Left || h->TakesEveryButton())) fn(*h);
    }
}

PointerEvent EventAt(const Vector2& screen, const Camera* camera) {
    PointerEvent e;
    e.screen = screen;
    e.camera = camera;
    if (!camera) camera = Camera::Main();
    if (camera) e.world = camera->ScreenToWorld(screen);
    e.held = S().held;
    return e;
}

// Moves the hover target to the hit, sending exit/enter (and drag-enter while held).
void Hover(const PointerPicker::Hit& hit, const Vector2& screen) {
    State& s = S();
    GameObject* now = hit.collider ? hit.collider->gameObject() : nullptr;
    GameObject* before = s.over.Get();
    if (now == before) return;
    s.over = now;
    Send(before, [&](PointerHandler& h) { h.OnPointerExit(EventAt(screen, nullptr)); });
    const PointerEvent e = EventAt(screen, hit.camera);
    Send(now, [&](PointerHandler& h) { h.OnPointerEnter(e); });
    // Handle calls this before a press sets `held` and before a release clears it, so a press
    // sends no drag-enter but a release over a new object does.
    if (s.held) Send(now, [&](PointerHandler& h) { h.OnDragEnter(e); }, s.heldButton);
}

void Handle(const Raw& raw) {
    State& s = S();
    if (raw.kind == Kind::Wheel) {
        // Turns within one delivery add up: 1, 1 and -0.5 read as 1.5.
        s.wheel += raw.amount;
        return;
    }
    if (raw.kind == Kind::Control) {
        s.control = raw.button != 0;
        return;
    }
    if (raw.kind != Kind::Text && raw.kind != Kind::TextKey) s.position = raw.screen;
    switch (raw.kind) {
        case Kind::Back:
            s.backDown = true;
            return;
        case Kind::Key:
            // InjectKey lets through only a-z and 0-9, so the index stays below 128.
            s.keysDown.set(static_cast<size_t>(raw.key));
            return;
        case Kind::Text:
            s.typed += raw.text;
            return;
        case Kind::TextKey:
            (raw.key == 0 ? s.backspace : s.enter) = true;
            return;
        case Kind::Press: {
            if (s.held) return;  // one pointer: a second press before the release is ignored
            const PointerPicker::Hit hit = PointerPicker::Pick(raw.screen);
            Hover(hit, raw.screen);
            s.held = true;
            s.heldButton = raw.button;
            GameObject* target = hit.collider ? hit.collider->gameObject() : nullptr;
            // A press on empty space still counts as held with a null target; its release then
            // reaches no handler.
            s.pressed = target;
            s.pressedCamera = hit.camera;
            PointerEvent e = EventAt(raw.screen, hit.camera);
            e.button = raw.button;
            Send(target, [&](PointerHandler& h) { h.OnPress(e); }, raw.button);
            return;
        }
        case Kind::Move:
            Hover(PointerPicker::Pick(raw.screen), raw.screen);
            return;
        case Kind::Release: {
            // With the left button held, a right release is dropped and the left press goes on.
            if (!s.held || raw.button != s.heldButton) return;
            Hover(PointerPicker::Pick(raw.screen), raw.screen);
            // Cleared before EventAt, which copies it into the event, so OnRelease sees `held`
            // false.
            s.held = false;
            GameObject* target = s.pressed.Get();
            PointerEvent e = EventAt(raw.screen, s.pressedCamera.Get());
            e.button = raw.button;
            // The target and camera are already taken, so the refs can be emptied before handlers
            // run.
            s.pressed.Reset();
            s.pressedCamera.Reset();
            Send(target, [&](PointerHandler& h) { h.OnRelease(e); }, raw.button);
            return;
        }
        default: return;
    }
}

void Queue(Kind kind, const Vector2& screen, int button = 0) { S().queue.push_back({kind, screen, 0, {}, button, 0}); }

Vector2 ToScreen(const Vector2& world) {
    const Camera* cam = Camera::Main();
    return cam ? cam->WorldToScreen({world.x, world.y, 0}) : world;
}

}  // namespace

void Input::InjectPress(const Vector2& screen, int button) { Queue(Kind::Press, screen, button); }
void Input::InjectMove(const Vector2& screen) { Queue(Kind::Move, screen); }
void Input::InjectRelease(const Vector2& screen, int button) { Queue(Kind::Release, screen, button); }
void Input::InjectWheel(float amount) { S().queue.push_back({Kind::Wheel, S().position, 0, {}, 0, amount}); }
void Input::InjectLeftControl(bool held) { S().queue.push_back({Kind::Control, S().position, 0, {}, held ? 1 : 0, 0}); }
// World points become pixels when queued, not when delivered, so later camera movement does not
// shift them.
void Input::InjectPressWorld(const Vector2& world) { Queue(Kind::Press, ToScreen(world)); }
void Input::InjectMoveWorld(const Vector2& world) { Queue(Kind::Move, ToScreen(world)); }
void Input::InjectReleaseWorld(const Vector2& world) { Queue(Kind::Release, ToScreen(world)); }
void Input::InjectBack() { Queue(Kind::Back, S().position); }
void Input::InjectKey(char key) {
    if (IsCharacterKey(key)) S().queue.push_back({Kind::Key, S().position, key, {}});
}

void Input::InjectText(std::string_view utf8) {
    if (!utf8.empty()) S().queue.push_back({Kind::Text, S().position, 0, std::string(utf8)});
}
void Input::InjectTextKey(TextKey key) {
    S().queue.push_back({Kind::TextKey, S().position, static_cast<char>(key == TextKey::Backspace ? 0 : 1), {}});
}

void Input::Deliver() {
    State& s = S();
    s.backDown = false;
    s.typed.clear();
    s.backspace = s.enter = false;
    s.keysDown.reset();
    s.wheel = 0;
    // Runs until empty, so events queued by a handler are delivered in the same call.
    while (!s.queue.empty()) {
        // Copied and popped first, so the event outlives a handler that calls Reset.
        const Raw raw = s.queue.front();
        s.queue.pop_front();
        Handle(raw);
    }
}

// Replaces the whole state, so the hover target is dropped without an exit event.
void Input::Reset() { S() = State{}; }

bool Input::BackKeyDown() { return S().backDown; }
// The character check comes first because bitset::test throws for an index past 127.
bool Input::KeyDown(char key) { return IsCharacterKey(key) && S().keysDown.test(static_cast<size_t>(key)); }
const std::string& Input::TypedText() { return S().typed; }
bool Input::TextKeyDown(TextKey key) { return key == TextKey::Backspace ? S().backspace : S().enter; }
Vector2 Input::PointerPosition() { return S().position; }
bool Input::PointerHeld() { return S().held; }
float Input::WheelDelta() { return S().wheel; }
bool Input::LeftControlHeld() { return S().control; }

}  // namespace platform
