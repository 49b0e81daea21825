#pragma once

class UI_ThreeMatch;

// The editor status row of the stage screen in a test play from the editor: a row of slots, one per test play,
// each with its playing, failed and cleared marks (hidden until a row operation shows one).
class EditorStatusRow {
public:
    static constexpr int Slots = 5;
    static void Build(UI_ThreeMatch& screen);
};
