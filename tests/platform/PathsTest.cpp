#include "platform/Paths.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <set>

#include "platform/PathText.h"
#include "tests/support/TempFolder.h"

namespace gb::paths {
namespace {

namespace fs = std::filesystem;

TEST(Paths, ProgramFolderIsTheExecutablesFolderUnlessOverridden) {
    ::unsetenv("GAVELBOOK_PROGRAM_DIR");
    EXPECT_TRUE(fs::exists(ProgramFolder() / "platform_tests"));
    ::setenv("GAVELBOOK_PROGRAM_DIR", "/opt/elsewhere", 1);
    EXPECT_EQ(ProgramFolder(), fs::path("/opt/elsewhere"));
    ::unsetenv("GAVELBOOK_PROGRAM_DIR");
}

TEST(Paths, StateFolderFollowsTheOverridesAndIsCreated) {
    const test::TempFolder temp;
    const fs::path base = temp / "state";
    ::unsetenv("GAVELBOOK_STATE_DIR");
    ::setenv("XDG_STATE_HOME", base.c_str(), 1);
    EXPECT_EQ(StateFolder(), base / "gavelbook");
    EXPECT_TRUE(fs::is_directory(base / "gavelbook"));

    ::setenv("GAVELBOOK_STATE_DIR", (base / "own").c_str(), 1);
    EXPECT_EQ(StateFolder(), base / "own");
    ::unsetenv("GAVELBOOK_STATE_DIR");
    ::unsetenv("XDG_STATE_HOME");
}

// Names a Linux folder can hold, among them pairs that once shared a stored
// text or read back as each other: raw 0xE9 and UTF-8 "é", UTF-8 "Ã©" and
// "é", raw 0x81 and U+0081.
const std::vector<std::string> kNames = {
    "/p/Shop.pro",
    "/p/Caf\xC3\xA9.pro",                               // UTF-8 "Café"
    "/p/Caf\xE9.pro",                                   // the same letters in 1252, not UTF-8
    "/p/Caf\xC3\x83\xC2\xA9.pro",                       // UTF-8 "CafÃ©"
    "/p/\x81.pro",                                      // a byte 1252 leaves undefined
    "/p/\xC2\x81.pro",                                  // U+0081
    "/p/\xD0\xA1\xD0\xBA\xD0\xBB\xD0\xB0\xD0\xB4.pro",  // "Склад"
    "/p/a\\x41\xC3\xA9.pro",                            // a backslash that reads like an escape
    "/p/\xEF\xBF\xBD\xFF\xC3.pro",                      // U+FFFD, then bytes UTF-8 never has
    "/p/\xF0\x9F\x93\xA6 \x01\x7F.pro",                 // beyond the first plane, controls
    "rel/\xE9",
};

TEST(PathText, EveryNameGetsATextOfItsOwnThatGivesBackItsBytes) {
    std::set<std::string> texts;
    for (const std::string& name : kNames) {
        const std::string text = ToSettingText(name);
        EXPECT_TRUE(texts.insert(text).second) << name;
        EXPECT_EQ(FromSettingText(text).native(), name) << name;
    }
}

TEST(PathText, TheSettingsFileReadsAsTheNameWhere1252HoldsIt) {
    EXPECT_EQ(ToSettingText("/p/Shop.pro"), "/p/Shop.pro");
    const std::string accented = ToSettingText("/p/Caf\xC3\xA9.pro");
    EXPECT_NE(accented.find("/p/Caf\xE9.pro"), std::string::npos);
}

// Earlier versions kept a name as its 1252 letters or as its bytes. Such an
// entry reads as the name that exists; of two that exist, the one written
// last; of none, bytes that are UTF-8 as themselves, others as letters.
TEST(PathText, EntriesOfEarlierVersionsNameTheFileThatExists) {
    const test::TempFolder temp;
    const std::string folder = temp.Path().native() + "/";
    const auto make = [&](const std::string& name) { std::ofstream(folder + name) << name; };
    const auto read = [&](const std::string& name) {
        return FromSettingText(folder + name).native();
    };

    EXPECT_EQ(read("Caf\xE9"), folder + "Caf\xC3\xA9");
    EXPECT_EQ(read("\xD0\xA1"), folder + "\xD0\xA1");
    make("Caf\xE9");  // only the raw name exists
    EXPECT_EQ(read("Caf\xE9"), folder + "Caf\xE9");
    make("\xC3\x83\xC2\xA9");  // only the letters of "\xC3\xA9" exist
    EXPECT_EQ(read("\xC3\xA9"), folder + "\xC3\x83\xC2\xA9");

    make("\xC3\xA9");
    const auto now = fs::file_time_type::clock::now();
    fs::last_write_time(folder + "\xC3\xA9", now - std::chrono::hours(1));
    fs::last_write_time(folder + "\xC3\x83\xC2\xA9", now);
    EXPECT_EQ(read("\xC3\xA9"), folder + "\xC3\x83\xC2\xA9");
    fs::last_write_time(folder + "\xC3\xA9", now + std::chrono::hours(1));
    EXPECT_EQ(read("\xC3\xA9"), folder + "\xC3\xA9");
}

TEST(PathText, AMarkedTextThatWasNotWrittenSoNamesNothing) {
    for (const std::string& text : {std::string("\0/p/\\", 5), std::string("\0/p/\\x4", 7),
                                    std::string("\0/p/\\xZZ", 8), std::string("\0/p/\\x00", 8)}) {
        EXPECT_TRUE(FromSettingText(text).empty()) << text;
    }
}

TEST(PathText, NamesShowInEveryScriptWithMarksForBytesThatAreNotUtf8) {
    EXPECT_EQ(ShownUtf8("/p/\xD0\xA1\xD0\xBA.pro"), "/p/\xD0\xA1\xD0\xBA.pro");
    EXPECT_EQ(ShownUtf8("/p/Caf\xE9.pro"), "/p/Caf\xEF\xBF\xBD.pro");
}

}  // namespace
}  // namespace gb::paths
