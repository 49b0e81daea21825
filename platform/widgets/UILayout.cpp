/*
 * Builds a tree of interface objects from a JSON document and returns either its top object or an
 * error text. Builder::Node walks the document depth first, creating an object per node and adding
 * the components its type asks for; scroll bars named by other nodes are connected once the tree
 * is complete. The caller's bind function then looks up the children it needs through UIBinder.
 * The top stays inactive until all this has succeeded, and a failure on the way destroys the
 * partial tree.
 */
#include "platform/widgets/UILayout.h"

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/object/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteBook.h"
#include "platform/store/TextAssets.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UIInputField.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UIRoot.h"
#include "platform/widgets/UIScrollBar.h"
#include "platform/widgets/UIScreenAnchor.h"
#include "platform/widgets/UIScrollView.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITextList.h"
#include "platform/widgets/UIToggle.h"

namespace platform {
namespace {

using nlohmann::json;

constexpr int kViewDepth = -100;

// A fault of one node, thrown up to the file's load with the node's path.
struct LayoutError : std::runtime_error {
    // The slash-separated path of the node at fault, or just the object's name when a scroll bar
    // cannot be connected.
    std::string child;
    LayoutError(std::string c, const std::string& what) : std::runtime_error(what), child(std::move(c)) {}
};

// Depth first, parent before children, starting with `o` itself. When a name occurs twice, the
// first in that order wins. Active state is not looked at, which matters because the tree is still
// inactive when this runs.
GameObject* FindNamed(GameObject* o, std::string_view name) {
    if (o->name() == name) return o;
    for (Transform* c : o->transform()->Children()) {
        if (GameObject* f = FindNamed(c->gameObject(), name)) return f;
    }
    return nullptr;
}

// Holds the state of one load. Use a new one per document: `top` is set once, by the first object
// created, and the bar lists gather entries over the whole walk.
class Builder {
public:
    // Scroll views and text lists with the name of the bar they want. They are resolved after the
    // walk because the bar may stand later in the document than the node naming it.
    std::vector<std::pair<UIScrollView*, std::string>> viewBars;
    std::vector<std::pair<UITextList*, std::string>> listBars;
    // Set as soon as the first object exists, so a fault further down can still destroy what was
    // built.
    GameObject* top = nullptr;

    // Creates the object for `n`, sets its transform, adds the components of its type, then
    // recurses into the children. Bad values that the code checks itself throw LayoutError with
    // the node's path; a value of the wrong JSON type, such as a string for a number, throws the
    // library's own exception instead.
    GameObject* Node(const json& n, Transform* parent, const std::string& parentPath) {
        if (!n.is_object()) throw LayoutError(parentPath, "a child is not an object");
        const std::string name = n.value("name", std::string());
        const std::string path = parentPath.empty() ? name : parentPath + "/" + name;
        // Checked before CreateObject, so a nameless node leaves no object behind. A nameless
        // child of "Menu/Box" is reported as "Menu/Box/?".
        if (name.empty()) throw LayoutError(parentPath.empty() ? "(top)" : parentPath + "/?", "a node has no name");
        // Fail reports this path, so it has to be set before anything below can fail.
        current = path;
        GameObject* o = Scene::Current().CreateObject(name, parent);
        if (!top) {
            top = o;
            o->SetActive(false);  // everything comes up together when the tree is complete
        }
        const std::string type = n.value("type", std::string("widget"));
        Vector3 pos{0, 0, 0};
        if (n.contains("pos")) {
            const Vector2 p = Vec(n, "pos");
            pos = {p.x, p.y, 0};
        }
        o->transform()->SetLocalPosition(pos);
        if (n.contains("scale")) {
            // A single number scales both axes: 2 means (2, 2). A pair gives x and y separately,
            // and z stays 1.
            const Vector2 s = n["scale"].is_number() ? Vector2{n["scale"].get<float>(), n["scale"].get<float>()} : Vec(n, "scale");
            o->transform()->SetLocalScale({s.x, s.y, 1});
        }

        // Where the children go: the node's own object, except that a scroll view redirects them
        // to its Content object.
        Transform* childParent = o->transform();
        if (type == "root") {
            Camera* cam = o->AddComponent<Camera>();
            cam->SetOrthographicSize(1);
            cam->SetDepth(n.value("cameraDepth", 10.f));
            cam->SetCullingMask(RenderGroup::Interface);
            auto* root = o->AddComponent<UIRoot>();
            // The component's own value serves as the default here and in similar lines below, so
            // a missing key leaves the component as it was constructed.
            root->manualWidth = n.value("manualWidth", root->manualWidth);
            root->manualHeight = n.value("manualHeight", root->manualHeight);
            root->fitWidth = n.value("fitWidth", root->fitWidth);
            root->fitHeight = n.value("fitHeight", root->fitHeight);
            Panel(n, o);
        } else if (type == "panel") {
            Panel(n, o);
            // Must follow Panel: Widget looks for a panel on the object to decide whether "alpha"
            // still has to be applied.
            if (n.contains("size")) Widget<UIWidget>(n, o);
        } else if (type == "anchor") {
            auto* a = o->AddComponent<UIScreenAnchor>();
            const std::string side = n.value("side", std::string("center"));
            const std::pair<const char*, UIScreenAnchor::Side> sides[] = {
                {"bottomLeft", UIScreenAnchor::Side::BottomLeft}, {"left", UIScreenAnchor::Side::Left},
                {"topLeft", UIScreenAnchor::Side::TopLeft},       {"top", UIScreenAnchor::Side::Top},
                {"topRight", UIScreenAnchor::Side::TopRight},     {"right", UIScreenAnchor::Side::Right},
                {"bottomRight", UIScreenAnchor::Side::BottomRight}, {"bottom", UIScreenAnchor::Side::Bottom},
                {"center", UIScreenAnchor::Side::Center}};
            const auto* found = std::find_if(std::begin(sides), std::end(sides), [&](const auto& s) { return side == s.first; });
            if (found == std::end(sides)) Fail("anchor side '" + side + "' is not a side, a corner or center");
            // Fail does not return, so `found` points into the table here.
            a->side = found->second;
            if (n.contains("relativeOffset")) a->relativeOffset = Vec(n, "relativeOffset");
            if (n.contains("pixelOffset")) a->pixelOffset = Vec(n, "pixelOffset");
        } else if (type == "widget") {
            Widget<UIWidget>(n, o);
        } else if (type == "sprite") {
            Sprite(n, o);
        } else if (type == "label") {
            Label(n, o);
        } else if (type == "button") {
            Sprite(n, o);
            auto* b = o->AddComponent<UIButton>();
            b->disabledSprite = n.value("disabledSprite", b->disabledSprite);
            // An empty name is allowed, as it makes the button grey its colour instead of changing
            // sprite; any other must be known.
            if (!b->disabledSprite.empty()) CheckSprite(b->disabledSprite);
        } else if (type == "toggle") {
            Sprite(n, o);
            auto* t = o->AddComponent<UIToggle>();
            t->onSprite = n.value("on", t->onSprite);
            t->offSprite = n.value("off", t->offSprite);
            CheckSprite(t->onSprite);
            CheckSprite(t->offSprite);
            t->SetValue(n.value("value", false), false);
        } else if (type == "scrollview") {
            // The widget comes first because the clip below is taken from its size.
            auto* w = Widget<UIWidget>(n, o);
            w->SetDepth(kViewDepth);  // under everything it holds, so presses on them reach them first
            auto* p = Panel(n, o);
            p->SetClipping(true);
            // Replaces a size that Panel may have read from "clip": the view clips to its own
            // rectangle.
            p->SetClipSize(w->size());
            // The middle of the widget's corners rather than the object's origin, which differ
            // when the pivot is off centre. Corners (0, 0) and (200, 100) give (100, 50).
            p->SetClipCenter({(w->localMin().x + w->localMax().x) * 0.5f, (w->localMin().y + w->localMax().y) * 0.5f});
            auto* v = o->AddComponent<UIScrollView>();
            const std::string m = n.value("movement", std::string("vertical"));
            if (m == "vertical") v->movement = UIScrollView::Movement::Vertical;
            else if (m == "horizontal") v->movement = UIScrollView::Movement::Horizontal;
            else if (m == "free") v->movement = UIScrollView::Movement::Free;
            else Fail("movement '" + m + "' is not horizontal, vertical or free");
            if (n.contains("scrollBar")) viewBars.emplace_back(v, n["scrollBar"].get<std::string>());
            // Children hang under this extra object, so the content can be moved as one while the
            // view and its clip stay in place. It adds a level to slash-separated lookups:
            // "View/Content/Item".
            childParent = Scene::Current().CreateObject("Content", o->transform())->transform();
        } else if (type == "grid") {
            Widget<UIWidget>(n, o);
            auto* g = o->AddComponent<UIGrid>();
            if (n.contains("cell")) g->cellSize = Vec(n, "cell");
            if (n.contains("spacing")) g->spacing = Vec(n, "spacing");
            g->maxPerLine = n.value("perLine", 0);
        } else if (type == "scrollbar") {
            Sprite(n, o);
            o->AddComponent<UIScrollBar>();
            if (n.contains("thumb")) {
                GameObject* thumb = Scene::Current().CreateObject("Thumb", o->transform());
                auto* s = thumb->AddComponent<UISprite>();
                s->SetSpriteName(CheckSprite(n["thumb"].get<std::string>()));
                s->SetType(UISprite::Type::Sliced);
                // The thumb starts at the track's size and one depth higher, so a track at depth 5
                // has its thumb at 6.
                const UIWidget* track = o->GetComponent<UIWidget>();
                s->SetSize(track->size());
                s->SetDepth(track->depth() + 1);
            }
        } else if (type == "textlist") {
            Label(n, o);
            auto* l = o->AddComponent<UITextList>();
            l->paragraphHistory = n.value("paragraphs", l->paragraphHistory);
            if (n.contains("scrollBar")) listBars.emplace_back(l, n["scrollBar"].get<std::string>());
        } else if (type == "input") {
            auto* s = Sprite(n, o);
            // The name is fixed: UIInputField::Show finds its label by looking for a child called
            // "Label".
            GameObject* lo = Scene::Current().CreateObject("Label", o->transform());
            auto* label = lo->AddComponent<UILabel>();
            // Leaves a margin beside the text: a field 300 wide gets a label 276 wide.
            label->SetSize({s->size().x - 24, s->size().y});
            label->SetFontSize(n.value("fontSize", 32.f));
            label->SetAlignment(TextAlign::Left);
            label->SetColor(n.contains("textColor") ? ColorOf(n["textColor"]) : Color::black());
            label->SetShrinkToFit(true);
            label->SetDepth(s->depth() + 1);
            auto* f = o->AddComponent<UIInputField>();
            f->placeholder = n.value("placeholder", std::string());
            f->characterLimit = n.value("limit", 0);
        } else {
            Fail("unknown type '" + type + "'");
        }
        if (n.contains("children")) {
            if (!n["children"].is_array()) Fail("'children' is not a list");
            for (const json& c : n["children"]) Node(c, childParent, path);
        }
        // The recursion left a child's path here; this node's own is put back.
        current = path;
        // The top is left out because LoadText applies its "active" value, after binding.
        if (o != top && !n.value("active", true)) o->SetActive(false);
        return o;
    }

    // Declared noreturn, which lets the value-returning helpers below end in a call to it.
    [[noreturn]] void Fail(const std::string& why) const { throw LayoutError(current, why); }

private:
    std::string current;

    // Uses at(), which throws the library's exception for a missing key, so callers test
    // contains() first when the key is optional.
    Vector2 Vec(const json& n, const char* key) const {
        const json& v = n.at(key);
        if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number())
            Fail(std::string("'") + key + "' is not a pair of numbers");
        return {v[0].get<float>(), v[1].get<float>()};
    }

    // A value that is not a string becomes empty text and fails the length test, so s[0] is not
    // reached for it.
    Color ColorOf(const json& v) const {
        const std::string s = v.is_string() ? v.get<std::string>() : std::string();
        if ((s.size() != 7 && s.size() != 9) || s[0] != '#') Fail("colour '" + s + "' is not #rrggbb or #rrggbbaa");
        try {
            const unsigned long bits = std::stoul(s.substr(1), nullptr, 16);
            if (s.size() == 7) return Color::FromRgb(static_cast<uint32_t>(bits));
            // The last two digits are the alpha. For "#ff800080" the shift leaves ff8000 as the
            // colour, and 80 hex is 128, an alpha of about 0.5.
            return Color::FromRgb(static_cast<uint32_t>(bits >> 8)).WithAlpha((bits & 0xff) / 255.f);
        } catch (const std::exception&) {
            Fail("colour '" + s + "' is not #rrggbb or #rrggbbaa");
        }
    }

    // Rejects names the sprite book does not know, so a misspelt sprite fails the load. The
    // argument itself is returned to allow use inside another call; a temporary passed in lasts
    // just until that whole expression ends.
    const std::string& CheckSprite(const std::string& name) const {
        bool known = false;
        SpriteBook::Recipe(name, &known);
        if (!known) Fail("unknown sprite '" + name + "'");
        return name;
    }

    UIPanel* Panel(const json& n, GameObject* o) {
        auto* p = o->AddComponent<UIPanel>();
        // A sized panel has two depths. With "depth" 3 and "panelDepth" 7 the panel gets 7 and its
        // widget 3; without "panelDepth" both get 3.
        p->SetDepth(n.value("panelDepth", n.value("depth", 0)));
        p->SetAlpha(n.value("alpha", 1.f));
        if (n.contains("clip")) {
            p->SetClipping(true);
            p->SetClipSize(Vec(n, "clip"));
        }
        return p;
    }

    // Reads one side of an "anchor" object. A bare number is an offset from the target's matching
    // edge: "right": -8 becomes relative 1, absolute -8. A pair names the relative position too:
    // [0.5, 10] is 10 units past the middle.
    UIAnchor Side(const json& a, const char* key, UIAnchorTarget target, float relativeDefault) const {
        // An absent side yields the default tie with target None, which leaves that side free. The
        // test must precede a[key], because reading a missing key from a const json object is
        // undefined.
        if (!a.contains(key)) return {};
        const json& v = a[key];
        if (v.is_number()) return {target, relativeDefault, v.get<float>()};
        if (v.is_array() && v.size() == 2 && v[0].is_number() && v[1].is_number())
            return {target, v[0].get<float>(), v[1].get<float>()};
        Fail(std::string("anchor side '") + key + "' is not an offset or a [relative, offset] pair");
    }

    // Adds a T and applies the keys shared by widget types; Sprite and Label call it first and
    // then set their own.
    template <class T>
    T* Widget(const json& n, GameObject* o) {
        T* w = o->AddComponent<T>();
        if (n.contains("size")) w->SetSize(Vec(n, "size"));
        if (n.contains("pivot")) w->SetPivot(Vec(n, "pivot"));
        w->SetDepth(n.value("depth", 0));
        if (n.contains("color")) w->SetColor(ColorOf(n["color"]));
        // On a sized panel, Panel has already taken this alpha; setting it on the widget as well
        // would apply it twice.
        if (n.contains("alpha") && !o->GetComponent<UIPanel>()) w->SetAlpha(n["alpha"].get<float>());
        if (n.contains("anchor")) {
            const json& a = n["anchor"];
            const std::string to = a.value("to", std::string("parent"));
            // One target serves all four sides, and it is the parent unless "to" says otherwise.
            UIAnchorTarget t = UIAnchorTarget::Parent;
            if (to == "screen") t = UIAnchorTarget::Screen;
            else if (to == "safe") t = UIAnchorTarget::SafeArea;
            else if (to != "parent") Fail("anchor target '" + to + "' is not screen, safe or parent");
            w->leftAnchor = Side(a, "left", t, 0);
            w->rightAnchor = Side(a, "right", t, 1);
            w->bottomAnchor = Side(a, "bottom", t, 0);
            w->topAnchor = Side(a, "top", t, 1);
        }
        return w;
    }

    UISprite* Sprite(const json& n, GameObject* o) {
        auto* s = Widget<UISprite>(n, o);
        if (n.contains("sprite")) s->SetSpriteName(CheckSprite(n["sprite"].get<std::string>()));
        if (n.contains("slice")) {
            s->SetType(UISprite::Type::Sliced);
            // A number also sets the border; another value such as true leaves the border as it
            // is.
            if (n["slice"].is_number()) s->SetSliceBorder(n["slice"].get<int>());
        }
        if (n.contains("fill")) {
            const std::string f = n["fill"].get<std::string>();
            // Set after "slice", so with both keys present the sprite ends up filled, not sliced.
            s->SetType(UISprite::Type::Filled);
            if (f == "horizontal") s->SetFillMethod(FillMethod::Horizontal);
            else if (f == "vertical") s->SetFillMethod(FillMethod::Vertical);
            else if (f == "radial") s->SetFillMethod(FillMethod::Radial360);
            else Fail("fill '" + f + "' is not horizontal, vertical or radial");
            s->SetFillAmount(n.value("fillAmount", 1.f));
            s->SetFillInvert(n.value("invert", false));
        }
        if (n.value("gray", false)) s->isGray = true;
        if (n.value("pixelPerfect", false)) s->MakePixelPerfect();
        return s;
    }

    UILabel* Label(const json& n, GameObject* o) {
        auto* l = Widget<UILabel>(n, o);
        if (n.contains("text")) l->SetText(n["text"].get<std::string>());
        // Must follow SetText, which resets the number to -1. With both keys given, the numbered
        // text replaces the literal one.
        if (n.contains("textNumber")) l->SetTextNumber(n["textNumber"].get<int>());
        l->SetFontSize(n.value("fontSize", l->fontSize()));
        const std::string align = n.value("align", std::string("center"));
        if (align == "left") l->SetAlignment(TextAlign::Left);
        else if (align == "right") l->SetAlignment(TextAlign::Right);
        else if (align == "center") l->SetAlignment(TextAlign::Center);
        else Fail("align '" + align + "' is not left, center or right");
        l->SetWrap(n.value("wrap", false));
        l->SetShrinkToFit(n.value("shrink", false));
        l->SetFont(n.value("font", std::string()));
        if (n.contains("outline")) l->SetOutline(n.contains("outlineColor") ? ColorOf(n["outlineColor"]) : Color::black(), n["outline"].get<float>());
        return l;
    }
};

}  // namespace

// A name with a slash is a path starting below the top; a plain name is searched through the whole
// tree and can match the top itself. A miss records the failure and returns null, and the bind
// function keeps running, so it must cope with null until it returns.
GameObject* UIBinder::Object(std::string_view name) {
    GameObject* o = nullptr;
    if (top) {
        if (name.find('/') != std::string_view::npos) {
            Transform* t = top->transform()->Find(name);
            o = t ? t->gameObject() : nullptr;
        } else {
            o = FindNamed(top, name);
        }
    }
    if (!o) Fail(name, "is missing");
    return o;
}

void UIBinder::Fail(std::string_view name, std::string_view why) {
    // Keeps the first message; later failures are often consequences of it.
    if (failure.empty()) failure = fileName + ": child '" + std::string(name) + "' " + std::string(why);
}

// The name "Title" loads "UI/Title.json", and that path also prefixes the error texts.
UILayout::Result UILayout::Load(std::string_view name, Transform* parent, const Bind& bind) {
    const std::string file = "UI/" + std::string(name) + ".json";
    const auto text = TextAssets::Load(file);
    if (!text) return {nullptr, file + ": no such layout"};
    return LoadText(*text, file, parent, bind);
}

// The order is parse, build, connect bars, bind, activate, lay out. On failure the result holds a
// null object and a message, and nothing built here stays in the scene.
UILayout::Result UILayout::LoadText(std::string_view text, std::string_view file, Transform* parent, const Bind& bind) {
    const std::string fileName(file);
    json doc;
    try {
        // Parsed before anything is created, so a syntax error has nothing to undo.
        doc = json::parse(text);
    } catch (const json::exception& e) {
        return {nullptr, fileName + ": not a layout (" + e.what() + ")"};
    }
    Builder b;
    try {
        b.Node(doc, parent, "");
        for (auto& [view, barName] : b.viewBars) {
            // The search covers this layout's tree alone, so a bar elsewhere in the scene is not
            // found.
            GameObject* o = FindNamed(b.top, barName);
            view->scrollBar = o ? o->GetComponent<UIScrollBar>() : nullptr;
            if (!view->scrollBar) throw LayoutError(view->gameObject()->name(), "names no scroll bar '" + barName + "'");
        }
        for (auto& [list, barName] : b.listBars) {
            GameObject* o = FindNamed(b.top, barName);
            auto* bar = o ? o->GetComponent<UIScrollBar>() : nullptr;
            if (!bar) throw LayoutError(list->gameObject()->name(), "names no scroll bar '" + barName + "'");
            list->Attach(bar);
        }
    } catch (const LayoutError& e) {
        // `top` is still null when the document's first node was rejected before its object was
        // created.
        if (b.top) Scene::Current().DestroyImmediate(b.top);
        return {nullptr, fileName + ": child '" + e.child + "': " + e.what()};
    } catch (const json::exception& e) {
        if (b.top) Scene::Current().DestroyImmediate(b.top);
        return {nullptr, fileName + ": " + e.what()};
    }
    if (bind) {
        UIBinder binder(b.top, fileName);
        // Runs while the top is still inactive, so the caller can finish its setup before the tree
        // appears.
        bind(binder);
        if (!binder.ok()) {
            Scene::Current().DestroyImmediate(b.top);
            return {nullptr, binder.error()};
        }
    }
    // With "active": false the tree is still returned, and showing it is left to the caller.
    if (doc.value("active", true)) b.top->SetActive(true);
    if (UIRoot* root = UIRoot::Find(b.top)) root->Layout();
    return {b.top, {}};
}

// Gives the names in the form Load takes: "Title.json" is listed as "Title". Subfolders are not
// entered.
std::vector<std::string> UILayout::Shipped() {
    std::vector<std::string> names;
    std::error_code ec;
    // With the error code passed, a missing folder gives an empty range instead of an exception,
    // and so an empty list.
    for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(TextAssets::Root()) / "UI", ec)) {
        if (e.path().extension() == ".json") names.push_back(e.path().stem().string());
    }
    // Directory order is unspecified; sorting makes the result repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace platform
