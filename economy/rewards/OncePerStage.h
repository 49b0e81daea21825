#pragma once

// At most one grant per stage play for an advert reward. The asker takes a ticket when it asks for the advert and
// hands it to the advert's end; the end grants only with the ticket of the play still running, and only once.
// A restart of the stage is a new play: a late end of the old play's advert grants nothing.
class OncePerStage {
public:
    // The play of the stage running now (0 without a stage driver).
    static int CurrentPlay();

    // The ticket of the play running now; a new play opens its one grant.
    int Ask();
    // True once per play, for a ticket of the play running now; false for a stale ticket or a second grant.
    bool Take(int ticket);
    // The running play has had its grant.
    bool Granted();

private:
    void Sync();
    int play = -1;
    bool granted = false;
};
