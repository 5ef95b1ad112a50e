/*
 * Checks what the installed Device does with its data folder: stored values are written at the end
 * of a step, and settings.json replaces default settings. The storage test plays in forked
 * children that end abruptly, then opens the database from the parent. The settings tests feed
 * good and bad files to Settings and compare the error texts.
 */
#include "platform/device/Device.h"

#include "platform/base/TempFolder.h"
#include "platform/data/DataFile.h"
#include "platform/device/Settings.h"
#include "platform/storage/StoredSettings.h"
#include "support/EngineTest.h"

#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

namespace {

class DeviceTest : public EngineTest {
protected:
    // Runs a game on the folder in a child that dies without ending anything, as a killed game would.
    void RunAndDie(const std::function<void()>& play) {
        // The child works on its own copy of memory, so only what it writes to the folder reaches
        // the parent.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            engine.emplace();
            Engine::Install<Device>(folder.Path());
            play();
            // Ends the process without running destructors or exit handlers, so nothing gets a
            // last chance to be flushed.
            _exit(0);
        }
        int status = 0;
        // Waiting here keeps the runs in order: the next one, and the final read, find the folder
        // as this child left it.
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }

    TempFolder folder;
};

TEST_F(DeviceTest, AStepsWritesReachTheDiskAtItsEnd) {
    // This run dies before any step ends, so its value must be lost.
    RunAndDie([] { Engine::Get<StoredSettings>().Set("unflushed", 1); });
    RunAndDie([this] {
        Engine::Get<StoredSettings>().Set("coins", 10);
        Step();
    });
    const StoredSettings stored(folder.Path() / "stored.db");
    EXPECT_FALSE(stored.HasKey("unflushed"));
    EXPECT_EQ(stored.GetInt("coins"), 10);
}

TEST_F(DeviceTest, TheDataFolderOverridesTheSettings) {
    std::ofstream(folder.Path() / "settings.json") << R"({"relay": "harbour.example:7777", "ads": "none"})";
    Engine::Install<Device>(folder.Path());
    EXPECT_EQ(Engine::Get<Settings>().Get("relay"), "harbour.example:7777");
    EXPECT_EQ(Engine::Get<Settings>().Get("ads"), "none");
    // The file does not mention this key, so the default stays.
    EXPECT_EQ(Engine::Get<Settings>().Get("platform"), "android");
}

TEST_F(DeviceTest, ABadSettingNamesTheFileTheKeyAndWhatWasExpected) {
    const std::string file = (folder.Path() / "settings.json").string();
    // The messages are compared by their start. The last case stops after the path, leaving the
    // parser's own wording open.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"ads": "sometimes"})", file + ": ads: expected one of rewarded, all, none"},
        {R"({"relay": 7777})", file + ": relay: expected a text"},
        {R"({"colour": "red"})", file + ": colour: expected one of the settings "},
        {R"({"ads": "all", "ads": "none"})", file + ": the key \"ads\" appears twice"},
        {R"(["ads"])", file + ": top level: expected an object"},
        {R"({"ads": )", file + ": "},
    };
    for (const auto& [text, message] : cases) {
        std::ofstream(file, std::ios::trunc) << text;
        try {
            Engine::Get<Settings>().Override(file);
            ADD_FAILURE() << text << " was taken";
        } catch (const DataError& error) {
            EXPECT_TRUE(std::string_view(error.what()).starts_with(message)) << error.what();
        }
    }

    try {
        // A value set from code has no file to name, so the message begins with the setting
        // instead.
        Engine::Get<Settings>().Set("platform", "toaster");
        ADD_FAILURE() << "an unknown platform was taken";
    } catch (const DataError& error) {
        EXPECT_STREQ(error.what(), "setting platform: expected one of android, iphone, editor");
    }
}

} // namespace
