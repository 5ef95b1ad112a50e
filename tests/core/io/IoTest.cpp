/*
 * Checks logging, the conversion of flags and dates to stored forms, the device identifier and the
 * button that resets stored settings. Tests that touch the engine use its fixture; those of pure
 * functions stand alone. Where the exact output counts, a LogSink gathers the lines in a local
 * vector, so it is created after the logging that should not be counted.
 */
#include "core/io/BitConversions.h"
#include "core/io/ClearStoredSettings.h"
#include "core/io/DeviceIDManager.h"
#include "core/io/Log.h"
#include "core/io/ShutupWriter.h"
#include "core/io/UDateTime.h"
#include "platform/device/Device.h"
#include "platform/storage/StoredSettings.h"
#include "platform/widgets/Button.h"
#include "support/EngineTest.h"

using testing::ElementsAre;

namespace {

using Io = EngineTest;

TEST(Log, PhonesStaySilentInReleaseBuildsUnlessForced) {
    const struct {
        bool force, printDebugs, isDebugBuild, isPhone, prints;
    } cases[] = {
        {false, true, false, true, false},  {false, true, true, true, true},  {false, true, false, false, true},
        {false, false, true, false, false}, {true, false, false, true, true},
    };
    // A phone in a release build is silent even with printDebugs on, while a debug build on the
    // same phone prints. With printDebugs off, a debug build elsewhere is silent too. The last row
    // has everything against it and prints only because of force.
    for (const auto& test : cases)
        EXPECT_EQ(Log::CanPrintWith(test.force, test.printDebugs, test.isDebugBuild, test.isPhone), test.prints)
            << test.force << test.printDebugs << test.isDebugBuild << test.isPhone;
}

struct Catch {
    std::string name = "cod";
    int weight = 3;
};
DESCRIBE_FIELDS(Catch, name, weight)
struct Nothing {};
// A type may list no fields at all; dumping it still logs one line, which is empty.
DESCRIBE_FIELDS(Nothing)

TEST_F(Io, LogNamesItsContextAndDumpListsPublicFields) {
    const Handle<SceneObject> net = SceneObject::Create("Net");
    Log::Warning("torn", net.Get());
    // The name of the context object is added in brackets after the message.
    EXPECT_TRUE(Logged("torn (Net)"));

    Log::Dump(Catch{});
    EXPECT_TRUE(Logged("name = cod\nweight = 3\n"));

    std::vector<std::string> lines;
    const LogSink sink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    Log::Dump(Nothing{});
    EXPECT_THAT(lines, ElementsAre(""));
}

TEST_F(Io, TheNetworkWriterLetsOnlyInformationThroughThatIsNotRaising) {
    std::vector<std::string> lines;
    const LogSink sink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    ShutupWriter writer;
    // The filter looks at how the text begins. This line is dropped, while the next one contains
    // the same word further on and passes. Warnings, errors and debug lines are dropped whatever
    // they say.
    writer.Info("Raising event 12");
    writer.Info("Connected, Raising nothing");
    writer.Warn("refused");
    writer.Error("failed");
    writer.Debug("noise");
    EXPECT_THAT(lines, ElementsAre("Connected, Raising nothing"));
}

TEST_F(Io, TheDeviceIdentifierIsTheDevicesOwn) {
    EXPECT_EQ(DeviceIDManager::GetDeviceID(), Engine::Get<Device>().Identifier());
    EXPECT_FALSE(DeviceIDManager::GetDeviceID().empty());
}

TEST(BitConversions, FlagsPackLowestBitFirstAndBase64RoundTrips) {
    const std::vector<bool> ten{true, false, false, false, false, false, false, false, true, true};
    const auto bytes = BitConversions::BitListToByteList(ten);
    // Flag 0 goes to the lowest bit of the first byte, which gives 1. Flags 8 and 9 become bits 0
    // and 1 of the second byte, 1 + 2 = 3.
    EXPECT_THAT(bytes, ElementsAre(1, 3));
    auto flags = BitConversions::ByteListToBitList(bytes);
    // Unpacking works in whole bytes, so ten flags come back as sixteen, the last six false. The
    // original count is not stored, and whoever needs it must keep it.
    ASSERT_EQ(flags.size(), 16);
    EXPECT_EQ(std::vector<bool>(flags.begin(), flags.begin() + 10), ten);
    EXPECT_EQ(std::count(flags.begin() + 10, flags.end(), true), 0);
    EXPECT_TRUE(BitConversions::BitListToByteList({}).empty());
    // Eight flags fill one byte exactly and must not start a second.
    EXPECT_EQ(BitConversions::BitListToByteList(std::vector<bool>(8, true)).size(), 1);

    // The rows cover empty input, then two, one and no padding characters; the last one needs both
    // '+' and '/' of the standard alphabet.
    const struct {
        std::vector<uint8_t> bytes;
        std::string text;
    } cases[] = {
        {{}, ""}, {{'f'}, "Zg=="}, {{'f', 'o'}, "Zm8="}, {{'f', 'o', 'o'}, "Zm9v"}, {{0xFF, 0, 0xFE, 1}, "/wD+AQ=="}};
    for (const auto& test : cases) {
        EXPECT_EQ(BitConversions::ByteListToBase64(test.bytes), test.text);
        EXPECT_EQ(BitConversions::Base64ToByteList(test.text), test.bytes);
    }
    // In order: a length that is no multiple of four, a character outside the alphabet, padding
    // before the end, and too much padding.
    for (const char* bad : {"Zg=", "Z$==", "Zg==Zg==", "Z==="})
        EXPECT_THROW(BitConversions::Base64ToByteList(bad), std::invalid_argument) << bad;
}

TEST(UDateTime, StoresOneFixedFormAndReadsAnythingElseAsAbsent) {
    UDateTime sunset = DateTime(2031, 3, 4, 5, 6, 7);
    EXPECT_EQ(sunset._dateTime, "03/04/2031 05:06:07");

    UDateTime loaded;
    // The second text has another order and no seconds. The last has the right form but names a
    // day that does not exist, so form alone is not enough.
    for (const char* text : {"03/04/2031 05:06:07", "4.3.2031 05:06", "", "02/30/2031 00:00:00"}) {
        loaded._dateTime = text;
        // One object is reloaded for every text, so a failed read also has to clear the date that
        // the first one left behind.
        loaded.OnAfterLoad();
        const std::optional<DateTime> read = loaded;
        EXPECT_EQ(read.has_value(), text == std::string("03/04/2031 05:06:07")) << text;
    }
}

TEST_F(Io, TheResetButtonWipesEveryStoredSettingAndStartsAgain) {
    bool isBooted = false;
    Scenes::Register("DeviceManager", [&](Scene&) { isBooted = true; });
    StoredSettings& settings = Engine::Get<StoredSettings>();
    settings.Set("Consented", 1);
    settings.Set("Nickname", std::string("Gull"));

    SceneObject& object = SceneObject::Create("Reset");
    Button& button = object.Add<Button>();
    object.Add<ClearStoredSettings>();
    // This gives the new components a frame before the click. The step after the click lets the
    // scene change take effect before it is checked.
    Step();
    button.clicked.Invoke();
    Step();
    EXPECT_FALSE(settings.HasKey("Consented"));
    EXPECT_FALSE(settings.HasKey("Nickname"));
    EXPECT_TRUE(isBooted);
}

} // namespace
