#pragma once
#include "ui/popups/BackClickPop.h"

namespace platform {
class UIBinder;
class UILabel;
}  // namespace platform
class AlbumManager;

// The truck album (slots 21 and 22): the title and the grid of every truck grade.
class TruckAlbumPop : public BackClickPop {
public:
    static constexpr int Slot = 21, SecondSlot = 22;
    static constexpr int TitleText = 128;
    platform::UILabel* title = nullptr;
    AlbumManager* album = nullptr;

    void Bind(platform::UIBinder& b);
    // The title, the grid laid out and the scroll view back at its start.
    void Init() override;
    void BackButtonClick() override;
};
