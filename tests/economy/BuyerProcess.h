#pragma once
#include <string>
#include <vector>

// A second run of this test program as a player who buys gold packs in the data folder `folder` (the
// PurchaseProcess.DISABLED_Buyer case): it starts the game's purchase listener (which takes what the store
// delivers again), writes "ready", then for each purchase the store took writes "took <transaction id>" to the
// journal and lets it be granted; "done" once it has bought `purchases` packs and closed the folder.
class BuyerProcess {
public:
    static constexpr const char* FolderVariable = "TL_BUYER_FOLDER";
    static constexpr const char* JournalVariable = "TL_BUYER_JOURNAL";
    static constexpr const char* CountVariable = "TL_BUYER_PURCHASES";

    BuyerProcess(std::string folder, std::string journal, int purchases);
    ~BuyerProcess();
    BuyerProcess(const BuyerProcess&) = delete;
    BuyerProcess& operator=(const BuyerProcess&) = delete;

    bool started() const { return pid > 0; }
    // Waits for the end; true when it ended with status 0.
    bool Wait();
    // SIGKILL, then reaps it.
    void Kill();
    // True once it has written "ready" (or ended).
    bool Ready() const;
    bool Running();

    // The journal's lines.
    static std::vector<std::string> Journal(const std::string& path);
    // The child's side: appends a line (written at once; a kill does not lose it).
    static void Append(const std::string& path, const std::string& line);

private:
    std::string journal;
    int pid = -1;
    bool reaped = false;
    int status = 0;
};
