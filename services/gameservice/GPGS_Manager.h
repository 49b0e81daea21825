#pragma once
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
    // Opens the saved game `name` for the operation; `login` asks for a sign-in first.
    static void OpenSavedGame(const std::string& name, SavedGameOperation operation, bool login, LoadingType loading);
    // Save and load requests so far, oldest first.
    static const std::vector<SaveRequest>& Requests();
    static void ClearRequests();
};
