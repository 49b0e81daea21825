#pragma once
#include <functional>
#include <vector>

class TutorialEditorManager;

// The game's how-to-play demonstrations as their designer builds them with the authoring tool, one per stage that
// brings a new special piece or blocker.
namespace TutorialRecipes {
struct Recipe {
    int stage;
    int panelX, panelY;
    std::function<void(TutorialEditorManager&)> build;
};
const std::vector<Recipe>& All();
// Builds the recipe of `stage` into the tool (emptied first) and sets its stage and board size; false when no
// recipe has that stage.
bool Build(TutorialEditorManager& tool, int stage);
}  // namespace TutorialRecipes
