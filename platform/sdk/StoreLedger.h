#pragma once
#include <string>
#include <vector>

namespace platform {

// The local store's record of the purchases it has taken and the game has not yet confirmed, kept in
// "store-ledger.json" of the player's data folder (rewritten whole and atomically on every change). A purchase is
// written before the store answers it and removed once the game has granted or confirmed it, so a purchase taken
// just before the game was closed or killed is delivered again at the next start.
class StoreLedger {
public:
    static constexpr const char* kFileName = "store-ledger.json";

    enum class State {
        Paid,     // delivered (or to be delivered) to the game
        Waiting,  // the payment has not gone through yet
    };
    struct Entry {
        std::string transactionId;
        std::string productId;
        State state = State::Paid;
    };

    // Loads the ledger of `folder` (empty: kept in memory only). A file that cannot be read is set aside as
    // "store-ledger.json.damaged" and reported; the ledger then starts empty.
    void Open(const std::string& folder);
    const std::string& Folder() const { return folder; }
    // True when the file existed when it was opened (the ledger holds an earlier run's purchases).
    bool LoadedFromFile() const { return loaded; }

    // Each change is on disk when it returns true; on false the ledger is unchanged.
    bool Add(Entry entry);
    bool Remove(const std::string& transactionId);
    bool SetState(const std::string& transactionId, State state);

    const std::vector<Entry>& Entries() const { return entries; }
    bool Holds(const std::string& transactionId) const;

    // The file's text for `entries`, and back; nothing when the text is not a ledger.
    static std::string Encode(const std::vector<Entry>& entries);
    static bool Decode(const std::string& text, std::vector<Entry>& out);

private:
    bool Write(const std::vector<Entry>& next);
    std::string folder;
    std::vector<Entry> entries;
    bool loaded = false;
};

}  // namespace platform
