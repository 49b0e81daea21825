/*
 * Adds the extra sprites, labels and frame lists that some pieces need on top of their single
 * still sprite. Small helpers build child renderers and compose sprite names from a base, a colour
 * and a suffix, and one function per piece kind stores the results in that piece's fields. The
 * functions for the time bomb and the jelly monster also add child objects under the root, while
 * the others only fill lists. The root must already carry its own sprite as first child when the
 * jelly monster is dressed.
 */
#include "engine/PieceLooks.h"

#include "board/items/ButterFlyItem.h"
#include "board/items/ChameleonItem.h"
#include "board/items/GhostItem.h"
#include "board/items/JellyMon.h"
#include "board/items/TimeBombItem.h"
#include "engine/StageScene.h"
#include "platform/anim/Animator.h"
#include "platform/object/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextRenderer.h"

namespace {

using platform::GameObject;
using platform::SpriteRenderer;
using platform::Vector2;

// The order is the colour order of the still sprites in StageScene (index = colour - 1).
// Reordering just one of the two tables would make a piece change colour when its animation
// starts.
constexpr const char* kColours[] = {"red", "yellow", "green", "blue", "purple", "orange"};

// The count sits on the bomb's face, drawn over the piece and any cover layer.
constexpr float CountFontSize = 0.3f;
constexpr float CountY = -0.03f;
constexpr int OverPiece = 10;
constexpr float WarningSize = 0.95f;

// The full jelly monster stands a little larger than its cell: body, head on top, an arm on each side.
constexpr float FullBodyWidth = 0.8f, FullBodyHeight = 0.62f, FullBodyY = -0.08f;
constexpr float HeadSize = 0.46f, HeadY = 0.2f;
constexpr float ArmWidth = 0.24f, ArmHeight = 0.34f, ArmX = 0.38f, ArmDownY = -0.12f, ArmUpY = 0.02f;
constexpr float ArmFlyY = 0.16f;
constexpr float WaveTime = 0.8f;
constexpr float TouchEffectSize = 1.5f;

// Parts share the piece layer, so the order alone decides what overlaps what: a part at -1 lies
// behind one at 0. The position is relative to the parent, so the part moves with the piece.
SpriteRenderer* Part(GameObject& parent, const char* name, Vector2 at, Vector2 size, int order) {
    GameObject* o = GameObject::Create(name, parent.transform());
    o->transform()->SetLocalPosition({at.x, at.y, 0});
    auto* r = o->AddComponent<SpriteRenderer>();
    r->SetSize(size);
    r->SetSortingLayer(StageScene::PieceLayer);
    r->SetSortingOrder(order);
    return r;
}

// The result has six names in colour order, so index 1 for the base "Item_JellyMonFull_Head" is
// "Item_JellyMonFull_Head_yellow".
std::vector<std::string> EachColour(const std::string& base, const std::string& suffix = {}) {
    std::vector<std::string> out;
    for (const char* c : kColours) out.push_back(base + "_" + c + suffix);
    return out;
}

// Setting a position replaces all three coordinates, so the mirrored x offsets are given again
// with every change of height.
void SetArmsY(platform::Transform* left, platform::Transform* right, float y) {
    left->SetLocalPosition({-ArmX, y, 0});
    right->SetLocalPosition({ArmX, y, 0});
}

}  // namespace

// The base "Item_Chameleon" with "red" and the suffixes "" and "_Change1" gives
// "Item_Chameleon_red" and "Item_Chameleon_red_Change1". An empty suffix list gives an empty
// result.
std::vector<std::string> PieceLooks::Frames(const std::string& base, const std::string& colour,
                                            const std::vector<std::string>& suffixes) {
    std::vector<std::string> out;
    for (const std::string& s : suffixes) out.push_back(base + "_" + colour + s);
    return out;
}

void PieceLooks::TimeBomb(GameObject& root, TimeBombItem& bomb) {
    // The warning rings the bomb from behind; the piece's own sprite stays the first renderer of the tree.
    SpriteRenderer* warning = Part(root, "Warning", {0, 0}, {WarningSize, WarningSize}, -1);
    warning->SetSprite("Effect_TimeBombWarning");
    // The ring is hidden in a fresh bomb, and BurstEffect keeps the object so that it can be
    // reached later without a search by name.
    warning->gameObject()->SetActive(false);
    bomb.BurstEffect = warning->gameObject();

    GameObject* label = GameObject::Create("Count", root.transform());
    label->transform()->SetLocalPosition({0, CountY, 0});
    auto* text = label->AddComponent<platform::TextRenderer>();
    text->SetFontSize(CountFontSize);
    text->SetColor(platform::Color::white());
    text->SetGroup(platform::RenderGroup::Board);
    text->SetSortingLayer(StageScene::CoverLayer);
    text->SetSortingOrder(OverPiece);
    bomb.m_TextMesh = text;
}

void PieceLooks::JellyMonster(GameObject& root, JellyMon& monster) {
    // Child 0 is the sprite because DefinePiece creates it before it calls this function. Creating
    // another child of the root earlier would make m_Body point at the wrong object.
    monster.m_Body = root.transform()->GetChild(0)->gameObject();  // the piece's own sprite
    // The mouth opens and closes twice and the list ends on the plain sprite, so the piece looks
    // normal again after its five frames, about 0.42 s at 12 frames per second. The list number is
    // the colour index plus one.
    monster.List_EatSprite_1 = Frames("Item_JellyMon", kColours[0], {"_Eat1", "_Eat2", "_Eat1", "_Eat2", ""});
    monster.List_EatSprite_2 = Frames("Item_JellyMon", kColours[1], {"_Eat1", "_Eat2", "_Eat1", "_Eat2", ""});
    monster.List_EatSprite_3 = Frames("Item_JellyMon", kColours[2], {"_Eat1", "_Eat2", "_Eat1", "_Eat2", ""});
    monster.List_EatSprite_4 = Frames("Item_JellyMon", kColours[3], {"_Eat1", "_Eat2", "_Eat1", "_Eat2", ""});
    monster.List_EatSprite_5 = Frames("Item_JellyMon", kColours[4], {"_Eat1", "_Eat2", "_Eat1", "_Eat2", ""});
    monster.List_EatSprite_6 = Frames("Item_JellyMon", kColours[5], {"_Eat1", "_Eat2", "_Eat1", "_Eat2", ""});
    monster.SpriteAnim.framerate = EatFrameRate;
    monster.List_FullHead = EachColour("Item_JellyMonFull_Head");
    monster.List_FullBody = EachColour("Item_JellyMonFull_Body");
    monster.List_FullArm = EachColour("Item_JellyMonFull_Arm");

    SpriteRenderer* glow = Part(root, "TouchEffect", {0, 0}, {TouchEffectSize, TouchEffectSize}, -1);
    glow->SetSprite("Effect_JellyMonTouch");
    glow->gameObject()->SetActive(false);
    monster.TouchEffect = glow->gameObject();

    // All the large parts hang under one object, so a single switch shows or hides the whole
    // figure. The orders put the head (2) over the arms (1) and the arms over the body (0).
    GameObject* full = GameObject::Create("FullBody", root.transform());
    SpriteRenderer* head = Part(*full, "Head", {0, HeadY}, {HeadSize, HeadSize}, 2);
    SpriteRenderer* body = Part(*full, "Body", {0, FullBodyY}, {FullBodyWidth, FullBodyHeight}, 0);
    SpriteRenderer* left = Part(*full, "ArmLeft", {-ArmX, ArmDownY}, {ArmWidth, ArmHeight}, 1);
    SpriteRenderer* right = Part(*full, "ArmRight", {ArmX, ArmDownY}, {ArmWidth, ArmHeight}, 1);
    // The positions in this list have a meaning of their own: head, body, left arm, right arm.
    // They do not follow the drawing order.
    monster.m_FullBodyList = {head, body, left, right};

    // "Bear" waves the arms while it waits to be tapped; "Bear_Fly" holds them up for the jump.
    auto* anim = full->AddComponent<platform::Animator>();
    // The callbacks below keep these two pointers, and both arms are children of the object that
    // carries the animator.
    platform::Transform* l = left->transform();
    platform::Transform* r = right->transform();
    anim->AddState("Idle", 0.f);
    // The arms drop at 0 s and rise at 0.4 s, so each pose takes half of the 0.8 s state. The
    // events jump between the poses, with no movement in between.
    anim->AddState("Bear", WaveTime, true)
        .AddEvent(0.f, [l, r] { SetArmsY(l, r, ArmDownY); })
        .AddEvent(WaveTime * 0.5f, [l, r] { SetArmsY(l, r, ArmUpY); });
    anim->AddState("Bear_Fly", WaveTime, true).AddEvent(0.f, [l, r] { SetArmsY(l, r, ArmFlyY); });
    monster.m_FullBodyAnim = anim;
    // The figure is switched off only after its parts and states are set up, so a new monster
    // shows just its small sprite.
    full->SetActive(false);
    monster.m_FullBody = full;
}

// Every list starts with the plain sprite of its colour, so a change played forwards starts from
// the resting look and one played backwards ends on it.
void PieceLooks::Chameleon(ChameleonItem& chameleon) {
    // Forwards the old colour fades into a glow; backwards the new colour grows out of it.
    const std::vector<std::string> steps = {"", "_Change1", "_Change2", "_Change3"};
    chameleon.List_ChangeSprite_1 = Frames("Item_Chameleon", kColours[0], steps);
    chameleon.List_ChangeSprite_2 = Frames("Item_Chameleon", kColours[1], steps);
    chameleon.List_ChangeSprite_3 = Frames("Item_Chameleon", kColours[2], steps);
    chameleon.List_ChangeSprite_4 = Frames("Item_Chameleon", kColours[3], steps);
    chameleon.List_ChangeSprite_5 = Frames("Item_Chameleon", kColours[4], steps);
    chameleon.List_ChangeSprite_6 = Frames("Item_Chameleon", kColours[5], steps);
    chameleon.SpriteAnim.framerate = ChangeFrameRate;
}

void PieceLooks::Butterfly(ButterFlyItem& butterfly) {
    // Idle: the wings shimmer and settle back; flying: they beat between open and glowing.
    const std::vector<std::string> idle = {"", "_Idle1", "_Idle2", "_Idle1", ""};
    const std::vector<std::string> fly = {"_Fly1", "_Fly2"};
    // The six lists are separate fields, so pointers to them are gathered in colour order for the
    // loop. Index 2, for example, fills List_IdleAnimSprite_3 and List_FlyAnimSprite_3 with the
    // green names.
    ButterFlyItem::Frames* idles[] = {&butterfly.List_IdleAnimSprite_1, &butterfly.List_IdleAnimSprite_2,
                                      &butterfly.List_IdleAnimSprite_3, &butterfly.List_IdleAnimSprite_4,
                                      &butterfly.List_IdleAnimSprite_5, &butterfly.List_IdleAnimSprite_6};
    ButterFlyItem::Frames* flies[] = {&butterfly.List_FlyAnimSprite_1, &butterfly.List_FlyAnimSprite_2,
                                      &butterfly.List_FlyAnimSprite_3, &butterfly.List_FlyAnimSprite_4,
                                      &butterfly.List_FlyAnimSprite_5, &butterfly.List_FlyAnimSprite_6};
    for (size_t i = 0; i < 6; ++i) {
        *idles[i] = Frames("Item_Butterfly", kColours[i], idle);
        *flies[i] = Frames("Item_Butterfly", kColours[i], fly);
    }
}

// The ghost has no colour, so one list serves it. The last frame repeats the second, which lets
// the loop swing back to the first without a jump: four frames at 10 per second make a 0.4 s
// cycle.
void PieceLooks::Ghost(GhostItem& ghost) {
    ghost.SpriteAnim.frames = {"Item_Ghost_Brust", "Item_Ghost_Brust_1", "Item_Ghost_Brust_2", "Item_Ghost_Brust_1"};
    ghost.SpriteAnim.framerate = GhostFrameRate;
    ghost.SpriteAnim.loop = true;
}
