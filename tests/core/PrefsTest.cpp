/*
 * Pins how settings are read back and how command line values are found. The tests write a key in
 * one form, or straight into the store, and read it in another, which shows the conversions and
 * what counts as absent. The last test leaves the store alone and parses a command line placed on
 * the device.
 */
#include "core/settings/Prefs.h"

#include "core/settings/CommandLineArgsParser.h"
#include "platform/device/Device.h"
#include "platform/storage/StoredSettings.h"
#include "support/EngineTest.h"

using PrefsTest = EngineTest;

TEST_F(PrefsTest, OnlyOneReadsAsTrueAndOnlyAnAbsentKeyTakesTheDefault) {
    EXPECT_TRUE(Prefs::GetBool("flag", true));
    // The values -1 and 2 are here because a plain test for nonzero would read them as true.
    for (const int stored : {-1, 0, 1, 2}) {
        Prefs::SetInt("flag", stored);
        EXPECT_TRUE(Prefs::HasKey("flag"));
        EXPECT_EQ(Prefs::GetBool("flag", true), stored == 1);
    }
    Prefs::SetBool("flag", true);
    EXPECT_EQ(Prefs::GetInt("flag"), 1);

    // A presence flag reads false, yet is there.
    Prefs::SetInt("seen", 0);
    EXPECT_FALSE(Prefs::GetBool("seen"));
    EXPECT_TRUE(Prefs::HasKey("seen"));

    EXPECT_EQ(Prefs::GetString("name"), "");
    EXPECT_FALSE(Prefs::HasKey("name"));
    Prefs::SetString("name", "");
    EXPECT_TRUE(Prefs::HasKey("name"));
    // Deleting a key that was never set must do nothing.
    Prefs::DeleteKey("absent");
    Prefs::DeleteKey("name");
    EXPECT_FALSE(Prefs::HasKey("name"));

    // The store is one key space, shared with those who write to it directly.
    Engine::Get<StoredSettings>().Set("direct", 2.5f);
    EXPECT_EQ(Prefs::GetFloat("direct"), 2.5f);
    Prefs::DeleteAll();
    EXPECT_FALSE(Prefs::HasKey("flag"));
    EXPECT_FALSE(Engine::Get<StoredSettings>().HasKey("direct"));
}

TEST_F(PrefsTest, ADateThatCannotBeReadCountsAsAbsent) {
    Prefs::SetDate("stamp", {2030, 12, 31, 23, 59, 58});
    EXPECT_EQ(Prefs::GetString("stamp"), "12/31/2030 23:59:58");
    EXPECT_EQ(Prefs::GetDate("stamp"), DateTime(2030, 12, 31, 23, 59, 58));

    Prefs::SetString("stamp", "31.12.2030 23:59");
    EXPECT_FALSE(Prefs::GetDate("stamp"));
    // A number under the key is no date either, and gives an empty result like the unreadable
    // text.
    Prefs::SetInt("stamp", 5);
    EXPECT_FALSE(Prefs::GetDate("stamp"));
}

TEST_F(PrefsTest, CommandLineValuesNeedTheirDelimiter) {
    using namespace Qeld::IO::CommandLineArgsParser;
    // For "port", the entry "portal=1" is passed over although it starts with the same letters,
    // the first match wins over "port=70", and the value ends at the second delimiter, which
    // leaves "80".
    Engine::Get<Device>().commandLine = {"quiet", "portal=1", "port=80=90", "port=70"};

    EXPECT_EQ(Parse("port", '='), "80");
    EXPECT_EQ(Parse("quiet", '='), "");
    EXPECT_TRUE(Logged("Parsing \"quiet\". NO VALUE FOUND."));
    EXPECT_TRUE(HasArg("quiet"));
    EXPECT_TRUE(HasArg("port"));
    EXPECT_FALSE(HasArg("por"));
}
