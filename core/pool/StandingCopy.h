#pragma once

// Marks a component whose object's template copies stay lent for the whole stage (the board cells): the
// pool's Restore_All leaves the pool of a template whose copies carry one alone.
class StandingCopy {
public:
    virtual ~StandingCopy() = default;
};
