#pragma once
#include <functional>
#include <string>
#include <vector>

#include "ui/flow/LoadingType.h"

// The games service as far as purchases reach it: sign-in and the cloud save of the player data. The saved-game
// transfer itself comes with the games-service screens; until then a save request is recorded.
class GPGS_Manager {
public:
    enum class SavedGameOperation { Save, Load };
    struct SaveRequest {
        std::string name;
        SavedGameOperation operation = SavedGameOperation::Save;
        bool login = false;
        LoadingType loading = LoadingType::Circle;
        bool operator==(const SaveRequest&) const = default;
    };

    // Signs in to the games service (the answer arrives on a later frame).
    static void LoginGPGS();
    // The same; `done` gets the outcome and, on failure, a line naming why.
    static void LoginGPGS(std::function<void(bool, const std::string&)> done);
    // The signed-in player's id; empty while signed out.
    static std::string PlayerId();
    // Opens the saved game `name` for the operation; `login` asks for a sign-in first.
    static void OpenSavedGame(const std::string& name, SavedGameOperation operation, bool login, LoadingType loading);
    // Save and load requests so far, oldest first.
    static const std::vector<SaveRequest>& Requests();
    static void ClearRequests();
};
