#pragma once
#include <string>
#include <vector>

class ButterFlyItem;
class ChameleonItem;
class GhostItem;
class JellyMon;
class TimeBombItem;
namespace platform {
class GameObject;
}

// The looks of the piece kinds that show more than one sprite: the frame lists of their frame players, the
// time bomb's count label and warning, and the jelly monster's full body and touch effect. Each call dresses a
// piece template's root (whose first child is the piece's own "Sprite") with sprite-book names.
class PieceLooks {
public:
    // Frames per second of the chameleon's change, the jelly monster's eating and the ghost's blast.
    static constexpr float ChangeFrameRate = 12.f;
    static constexpr float EatFrameRate = 12.f;
    static constexpr float GhostFrameRate = 10.f;

    // "<base>_<colour><suffix>" for each suffix ("" is the piece's own sprite), in order.
    static std::vector<std::string> Frames(const std::string& base, const std::string& colour,
                                           const std::vector<std::string>& suffixes);

    static void TimeBomb(platform::GameObject& root, TimeBombItem& bomb);
    static void JellyMonster(platform::GameObject& root, JellyMon& monster);
    static void Chameleon(ChameleonItem& chameleon);
    static void Butterfly(ButterFlyItem& butterfly);
    static void Ghost(GhostItem& ghost);
};
