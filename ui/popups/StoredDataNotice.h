#pragma once

// The notice that tells the player what the preference store ran into: damaged data set aside, an earlier copy
// restored, a data folder it cannot write. Each trouble is told once: at the end of the start-up, or at the next
// world-map entry when it came up later (a data folder that filled up during play).
class StoredDataNotice {
public:
    static constexpr int SetAsideText = 3300, RestoredText = 3301, NotSavedText = 3302;
    // Opens the notice when the store has something new to tell; true when it did.
    static bool Tell();
};
