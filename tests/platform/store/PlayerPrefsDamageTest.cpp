/*
 * Puts damaged, foreign or obstructing files where the preferences store expects its own, and
 * checks what opening keeps, reports and leaves on disk. Tests write the bytes while the store is
 * closed, open it, then look at the entries, the log and the troubles, which are cleared once
 * taken. Entries that still read are kept; if none do, the backup is used when there is one. The
 * store is static, so the loops close it before the next round replaces its file.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <map>
#include <string>

#include "platform/log/Log.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/PrefsFolder.h"

namespace fs = std::filesystem;
using platform::LogCapture;
using platform::LogLevel;
using platform::PlayerPrefs;

namespace {
using Entries = std::map<std::string, std::string>;

class PlayerPrefsDamageTest : public PrefsFolder {
protected:
    // The file of a store holding gold 500 and stars 12, written once (no backup yet).
    std::string GoodFile() {
        // Relies on the fixture having opened the store on this folder. EXPECT is used for the
        // save because ASSERT cannot return from a function with a result.
        PlayerPrefs::SetString("gold", "500");
        PlayerPrefs::SetString("stars", "12");
        EXPECT_TRUE(PlayerPrefs::Save());
        PlayerPrefs::Close();
        std::string text = Read(File());
        // Emptying the folder leaves the good text only in memory, so the caller decides which
        // file the store finds.
        fs::remove_all(folder);
        fs::create_directories(folder);
        return text;
    }
    // The fallback "missing" makes an absent entry show up as a wrong value. The second loop
    // checks that no dropped entry came back, but only for the names listed, so a case using a new
    // name needs it added there.
    static void ExpectEntries(const Entries& expected, const std::string& what) {
        for (const auto& [k, v] : expected) EXPECT_EQ(PlayerPrefs::GetString(k, "missing"), v) << what << ": " << k;
        for (const char* k : {"gold", "stars", "x"})
            if (!expected.count(k)) EXPECT_FALSE(PlayerPrefs::HasKey(k)) << what << ": " << k;
    }
};

// Changes the first occurrence only. The text must contain it: otherwise find gives npos and
// replace throws.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    text.replace(text.find(from), from.size(), to);
    return text;
}
}  // namespace

TEST_F(PlayerPrefsDamageTest, ADamagedFileKeepsEveryEntryThatReadsAndIsSetAside) {
    const std::string good = GoodFile();
    std::string flipped = good;
    // The line still has the form of an entry, so "=00" is kept as the value. The damage has to be
    // noticed from the file as a whole, not from this line.
    flipped[flipped.find("500")] ^= 0x08;  // one bit: '5' becomes '='
    // Entries are judged line by line. A last entry without its line end is dropped, since its
    // value may be cut short, while losing just the trailer costs no entry. Of a name given twice
    // the first value stays, 12 and not 13. If the header is wrong, nothing below it is read.
    const struct {
        const char* what;
        std::string text;
        Entries kept;
    } cases[] = {
        {"one flipped bit", flipped, {{"gold", "=00"}, {"stars", "12"}}},
        {"one entry broken", Replaced(good, "gold\t500", "gold\t5\\q0"), {{"stars", "12"}}},
        {"one entry without its tab", Replaced(good, "gold\t500", "gold 500"), {{"stars", "12"}}},
        {"trailer cut short", good.substr(0, good.size() - 10), {{"gold", "500"}, {"stars", "12"}}},
        {"cut inside the last entry", good.substr(0, good.find("stars\t12") + 7), {{"gold", "500"}}},
        {"no trailer", good.substr(0, good.find("end ")), {{"gold", "500"}, {"stars", "12"}}},
        {"a line after the trailer", good + "x\ty\n", {{"gold", "500"}, {"stars", "12"}, {"x", "y"}}},
        {"a name twice", Replaced(good, "stars\t12\n", "stars\t12\nstars\t13\n"), {{"gold", "500"}, {"stars", "12"}}},
        {"bad header", Replaced(good, "tessaloom", "Tessaloom"), {}},
        {"empty", "", {}},
        {"foreign", "gold=500\n", {}},
    };
    for (const auto& c : cases) {
        // A fresh folder for each case also means no backup. With one, the cases that keep nothing
        // would be restored from it instead of coming up without entries.
        fs::remove_all(folder);
        fs::create_directories(folder);
        Write(File(), c.text);
        LogCapture log;
        // False means here that damage was found, not that the store is unusable: the entries kept
        // are readable straight away.
        EXPECT_FALSE(PlayerPrefs::Open(folder)) << c.what;
        EXPECT_EQ(log.Count(LogLevel::Error), 1) << c.what;
        EXPECT_TRUE(log.Contains("damaged")) << c.what << ": " << log.Text();
        ExpectEntries(c.kept, c.what);
        const PlayerPrefs::Troubles troubles = PlayerPrefs::TakeTroubles();
        EXPECT_TRUE(troubles.setAside) << c.what;
        EXPECT_FALSE(troubles.restored || troubles.notSaved) << c.what;
        EXPECT_FALSE(PlayerPrefs::TakeTroubles().Any()) << c.what << ": told twice";
        // The damaged bytes are kept as they were; the entries that read are written back at once.
        const auto aside = Aside();
        ASSERT_EQ(aside.size(), 1u) << c.what;
        EXPECT_EQ(Read(aside[0]), c.text) << c.what;
        PlayerPrefs::Close();
        // The second open reads what the first one wrote back, so it has to find a whole file with
        // the same entries and set nothing more aside.
        LogCapture again;
        EXPECT_TRUE(PlayerPrefs::Open(folder)) << c.what;
        EXPECT_EQ(again.Count(LogLevel::Error), 0) << c.what;
        ExpectEntries(c.kept, c.what);
        EXPECT_EQ(CountAside(), 1) << c.what;
        PlayerPrefs::Close();
    }
}

TEST_F(PlayerPrefsDamageTest, OtherLineEndsAByteOrderMarkOrAMissingLastLineFeedAreNoDamage) {
    const std::string good = GoodFile();
    std::string crlf;
    for (char c : good) {
        if (c == '\n') crlf += '\r';
        crlf += c;
    }
    const std::string bom = "\xEF\xBB\xBF";
    // Cutting two characters from the CRLF copy removes its last line end entirely. Cutting one
    // leaves a lone carriage return, which must not count as part of the trailer.
    const std::pair<const char*, std::string> copies[] = {
        {"the file as written", good},
        {"CRLF", crlf},
        {"no last line feed", good.substr(0, good.size() - 1)},
        {"CRLF without the last line end", crlf.substr(0, crlf.size() - 2)},
        {"CRLF without the last line feed", crlf.substr(0, crlf.size() - 1)},
        {"byte-order mark", bom + good},
        {"byte-order mark and CRLF", bom + crlf},
    };
    for (const auto& [what, text] : copies) {
        fs::remove_all(folder);
        fs::create_directories(folder);
        Write(File(), text);
        LogCapture log;
        EXPECT_TRUE(PlayerPrefs::Open(folder)) << what;
        // Warnings count as well, so these variants have to be accepted in silence.
        EXPECT_EQ(log.Count(LogLevel::Error) + log.Count(LogLevel::Warning), 0) << what << ": " << log.Text();
        ExpectEntries({{"gold", "500"}, {"stars", "12"}}, what);
        EXPECT_FALSE(PlayerPrefs::TakeTroubles().Any()) << what;
        EXPECT_EQ(CountAside(), 0) << what;
        PlayerPrefs::Close();
    }
}

TEST_F(PlayerPrefsDamageTest, AFileThatReadsNothingFallsBackToTheLastWholeFile) {
    PlayerPrefs::SetString("gold", "1");
    ASSERT_TRUE(PlayerPrefs::Save());
    EXPECT_FALSE(fs::exists(File(PlayerPrefs::kBackupSuffix)));  // the first file has nothing before it
    // The second save turns the first file into the backup: the file now holds gold 2 and the
    // backup gold 1, which tells the two apart below.
    PlayerPrefs::SetString("gold", "2");
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::Close();
    const std::string latest = Read(File());
    const std::pair<const char*, std::string> ruins[] = {
        {"zeroed", std::string(latest.size(), '\0')},
        {"empty", ""},
        {"header gone", latest.substr(1)},
    };
    // The folder is not emptied between rounds. Each restore must leave a backup with gold 1 for
    // the next ruin, and the files set aside add up to the three counted after the loop.
    for (const auto& [what, text] : ruins) {
        Write(File(), text);
        LogCapture log;
        EXPECT_FALSE(PlayerPrefs::Open(folder)) << what;
        EXPECT_TRUE(log.Contains("restored")) << what << ": " << log.Text();
        EXPECT_EQ(PlayerPrefs::GetString("gold"), "1") << what;
        const PlayerPrefs::Troubles troubles = PlayerPrefs::TakeTroubles();
        EXPECT_TRUE(troubles.restored) << what;
        // A restore is reported on its own. The ruined file is still put aside, as the count after
        // the loop shows, but this flag stays false.
        EXPECT_FALSE(troubles.setAside) << what;
        PlayerPrefs::Close();
        EXPECT_TRUE(PlayerPrefs::Open(folder)) << what;
        EXPECT_EQ(PlayerPrefs::GetString("gold"), "1") << what;
        PlayerPrefs::Close();
    }
    EXPECT_EQ(CountAside(), 3);
    // A file with entries that read keeps them rather than going back to the older backup.
    Write(File(), Replaced(latest, "end ", "enX "));
    EXPECT_FALSE(PlayerPrefs::Open(folder));
    EXPECT_EQ(PlayerPrefs::GetString("gold"), "2");
}

TEST_F(PlayerPrefsDamageTest, ANameThatIsNotARegularFileIsRefusedAndNeverWritten) {
    PlayerPrefs::Close();
    // An ASSERT inside one of these lambdas ends the lambda, not the test.
    const struct {
        const char* what;
        void (*make)(const std::string& path);
    } kinds[] = {
        {"FIFO", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
        {"folder", [](const std::string& p) { fs::create_directories(p + "/inside"); }},
    };
    for (const auto& k : kinds) {
        fs::remove_all(folder);
        fs::create_directories(folder);
        k.make(File());
        LogCapture log;
        EXPECT_FALSE(PlayerPrefs::Open(folder)) << k.what;  // returns at once: nothing waits on a writer
        EXPECT_TRUE(log.Contains("not a regular file")) << k.what;
        EXPECT_TRUE(PlayerPrefs::TakeTroubles().notSaved) << k.what;
        // An empty folder name means the store lives in memory only. Save then succeeds without
        // touching the disk, and the trouble taken above is what tells the game that nothing will
        // be kept.
        EXPECT_TRUE(PlayerPrefs::Folder().empty()) << k.what;
        PlayerPrefs::SetString("gold", "1");
        EXPECT_TRUE(PlayerPrefs::Save()) << k.what;
        PlayerPrefs::Close();
        EXPECT_FALSE(fs::is_regular_file(File())) << k.what;
        EXPECT_EQ(CountAside(), 0) << k.what;
    }
}

TEST_F(PlayerPrefsDamageTest, ASymbolicLinkIsWrittenThroughNotReplaced) {
    PlayerPrefs::Close();
    const fs::path elsewhere = fs::path(folder) / "elsewhere";
    fs::create_directories(elsewhere);
    // A relative target is resolved from the link's own folder, so this leads to
    // elsewhere/real.txt inside the test folder.
    fs::create_symlink("elsewhere/real.txt", File());  // dangling until the first write
    ASSERT_TRUE(PlayerPrefs::Open(folder));
    PlayerPrefs::SetString("gold", "7");
    ASSERT_TRUE(PlayerPrefs::Save());
    // A second save is needed to get a backup, as the first has no earlier file to keep. Backup
    // and temp file belong beside the target, not beside the link.
    PlayerPrefs::SetString("gold", "8");
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::Close();
    EXPECT_TRUE(fs::is_symlink(File()));
    EXPECT_EQ(fs::read_symlink(File()), "elsewhere/real.txt");
    EXPECT_TRUE(fs::exists(elsewhere / "real.txt.bak"));
    EXPECT_FALSE(fs::exists(elsewhere / "real.txt.tmp"));
    ASSERT_TRUE(PlayerPrefs::Open(folder));
    EXPECT_EQ(PlayerPrefs::GetString("gold"), "8");
    PlayerPrefs::Close();
    // Damage behind the link: the target is set aside, and the link leads to the file written back.
    Write(elsewhere / "real.txt", Read(elsewhere / "real.txt").substr(0, 30));
    EXPECT_FALSE(PlayerPrefs::Open(folder));
    PlayerPrefs::Close();
    EXPECT_TRUE(fs::is_symlink(File()));
    int aside = 0;
    // Looks in the target's folder, because that is where the damaged file is put. Each match adds
    // 1.
    for (const auto& e : fs::directory_iterator(elsewhere)) aside += e.path().string().find(".damaged-") != std::string::npos;
    EXPECT_EQ(aside, 1);
    EXPECT_TRUE(PlayerPrefs::Open(folder));
}

TEST_F(PlayerPrefsDamageTest, AFailedWriteIsReportedForTheGameToTell) {
    EXPECT_FALSE(PlayerPrefs::TakeTroubles().Any());
    // The inner folder also keeps the outer one from being deleted by a plain remove, which fails
    // on a folder that is not empty.
    fs::create_directories(File(".tmp") + "/in-the-way");  // even root cannot open a folder for writing
    PlayerPrefs::SetString("gold", "1");
    LogCapture log;
    EXPECT_FALSE(PlayerPrefs::Save());
    // Taking the troubles here clears them, so the last check sees only what the second save
    // reports.
    const PlayerPrefs::Troubles troubles = PlayerPrefs::TakeTroubles();
    EXPECT_TRUE(troubles.notSaved);
    EXPECT_FALSE(troubles.setAside);
    fs::remove_all(File(".tmp"));
    // Nothing is set again before this save: it is a plain retry once the obstacle is gone.
    EXPECT_TRUE(PlayerPrefs::Save());
    EXPECT_FALSE(PlayerPrefs::TakeTroubles().Any());
}
