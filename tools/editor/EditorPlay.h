#pragma once

// What the editor hands to the scene it switches to: nothing but the stage it has just saved. The stage scene
// plays that stage (looked up in the editor's files first) for as long as the request stands.
class EditorPlay {
public:
    static void Request(int stage, int set);
    // The requested stage (0: none) and its set.
    static int Stage() { return stage; }
    static int Set() { return set; }
    static void Clear() { stage = 0, set = 0; }

private:
    static inline int stage = 0;
    static inline int set = 0;
};
