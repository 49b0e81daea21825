/*
 * Keeps a list of purchases in memory and mirrors it as versioned JSON in one file of the data
 * folder. Open chooses the folder and loads the list; before it, changes stay in memory. Add,
 * Remove and SetState each build a changed copy and hand it to Write, which replaces the list only
 * once the file is written. Decode accepts a text entirely or not at all, and Open renames a file
 * it rejects.
 */
#include "platform/sdk/StoreLedger.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/log/Log.h"
#include "platform/store/AtomicFile.h"

namespace platform {
namespace {
namespace fs = std::filesystem;
using nlohmann::json;

constexpr const char* kFormat = "tessaloom-store-ledger";
constexpr int kVersion = 1;

const char* StateName(StoreLedger::State s) { return s == StoreLedger::State::Paid ? "paid" : "waiting"; }

std::string PathIn(const std::string& folder) { return folder + "/" + StoreLedger::kFileName; }
}  // namespace

std::string StoreLedger::Encode(const std::vector<Entry>& entries) {
    json list = json::array();
    for (const Entry& e : entries)
        list.push_back({{"transaction", e.transactionId}, {"product", e.productId}, {"state", StateName(e.state)}});
    return json{{"format", kFormat}, {"version", kVersion}, {"purchases", list}}.dump(1) + "\n";
}

// One malformed entry, unknown state or empty transaction id rejects the whole text, so Open sets
// the file aside rather than dropping single purchases silently.
bool StoreLedger::Decode(const std::string& text, std::vector<Entry>& out) {
    // With exceptions off, a syntax error gives a discarded value, which is no object, so an empty
    // or truncated file fails at the next check.
    const json doc = json::parse(text, nullptr, false);
    if (!doc.is_object()) return false;
    const auto format = doc.find("format"), version = doc.find("version");
    if (format == doc.end() || !format->is_string() || *format != kFormat) return false;
    if (version == doc.end() || !version->is_number_integer() || *version != kVersion) return false;
    const auto list = doc.find("purchases");
    if (list == doc.end() || !list->is_array()) return false;
    std::vector<Entry> entries;
    for (const json& p : *list) {
        if (!p.is_object()) return false;
        const auto tx = p.find("transaction"), product = p.find("product"), state = p.find("state");
        if (tx == p.end() || product == p.end() || state == p.end() || !tx->is_string() || !product->is_string() ||
            !state->is_string())
            return false;
        Entry e{tx->get<std::string>(), product->get<std::string>(), State::Paid};
        if (*state == "waiting") e.state = State::Waiting;
        else if (*state != "paid") return false;
        if (e.transactionId.empty()) return false;
        entries.push_back(std::move(e));
    }
    // `out` is touched only here, so after a failed Decode the list Open cleared is still empty.
    out = std::move(entries);
    return true;
}

void StoreLedger::Open(const std::string& dataFolder) {
    folder = dataFolder;
    entries.clear();
    loaded = false;
    if (folder.empty()) return;
    const std::string path = PathIn(folder);
    std::error_code ec;
    if (!fs::exists(path, ec)) return;
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (in && Decode(text.str(), entries)) {
        loaded = true;
        return;
    }
    const std::string aside = path + ".damaged";
    if (std::rename(path.c_str(), aside.c_str()) != 0) {
        // Never written over: its purchases may still be recovered by hand.
        Log::Error("store ledger: " + path + " is damaged and cannot be set aside; purchases are kept in memory");
        // With no folder, Write skips the file and still succeeds, so later purchases last only
        // until the next Open or the end of the run.
        folder.clear();
        return;
    }
    Log::Error("store ledger: " + path + " is damaged; set aside as " + aside);
}

bool StoreLedger::Write(const std::vector<Entry>& next) {
    if (!folder.empty()) {
        std::string error;
        if (!AtomicFile::Write(PathIn(folder), Encode(next), error)) {
            Log::Error("store ledger: writing " + PathIn(folder) + " failed: " + error);
            return false;
        }
    }
    // Memory follows the file: after a failed write `entries` still holds the list from before the
    // change.
    entries = next;
    return true;
}

bool StoreLedger::Add(Entry entry) {
    std::vector<Entry> next = entries;
    next.push_back(std::move(entry));
    return Write(next);
}

bool StoreLedger::Remove(const std::string& transactionId) {
    // An unknown id counts as removed, which makes a repeated removal succeed without rewriting
    // the file.
    if (!Holds(transactionId)) return true;
    std::vector<Entry> next = entries;
    next.erase(std::remove_if(next.begin(), next.end(),
                              [&](const Entry& e) { return e.transactionId == transactionId; }),
               next.end());
    return Write(next);
}

bool StoreLedger::SetState(const std::string& transactionId, State state) {
    std::vector<Entry> next = entries;
    for (Entry& e : next)
        if (e.transactionId == transactionId) e.state = state;
    return Write(next);
}

bool StoreLedger::Holds(const std::string& transactionId) const {
    return std::any_of(entries.begin(), entries.end(),
                       [&](const Entry& e) { return e.transactionId == transactionId; });
}

}  // namespace platform
