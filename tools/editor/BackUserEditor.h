#pragma once
#include "platform/object/Component.h"

// The way back to the stage editor: its button handler loads the editor scene "UserEditorMode"; the back key
// (Escape) does the same while the component is on.
class BackUserEditor : public platform::Component {
public:
    void OnBackUserEditorButtonCkil();
    // An object carrying the component in the current scene (a test play started from the editor).
    static BackUserEditor* Create();

protected:
    void Update() override;
};
