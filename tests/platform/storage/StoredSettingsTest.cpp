/*
 * Tests that stored settings survive what can happen to their file: closing, a killed process,
 * damage and a full disk. Writes can be read back at once but reach the file at Flush or when the
 * settings close, so the tests reopen the file to see what was really saved. The fixture gives
 * each test its own folder and prepares the failing file system before any settings are opened.
 * Some checks rely on messages in the log, which LogCheck looks up.
 */
#include "platform/storage/StoredSettings.h"

#include "FullDisk.h"
#include "platform/base/TempFolder.h"
#include "support/LogCheck.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <random>
#include <thread>

namespace {

class StoredSettingsTest : public testing::Test, public LogCheck {
protected:
    StoredSettingsTest() { FullDisk::Prepare(); }

    // Reads in binary, so that a damaged file can be compared byte for byte.
    std::string ReadWhole(const std::filesystem::path& path) const {
        std::ifstream stream(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(stream), {}};
    }

    TempFolder folder;
    // Built from folder, so it must stay declared after it.
    const std::filesystem::path file = folder.Path() / "stored.db";
};

TEST_F(StoredSettingsTest, WritesReachTheFileAtFlushAndKeepTheirKind) {
    {
        StoredSettings stored(file);
        stored.Set("coins", 120);
        stored.Set("speed", 2.5f);
        stored.Set("name", std::string("Gill"));
        stored.Set("gone", 1);
        EXPECT_TRUE(stored.Flush());
        // Comes after the explicit flush, so only the flush on closing can carry it to the file.
        stored.DeleteKey("gone");
        // "coins" was stored as an int, so reading it as a float gives the default of -1.
        EXPECT_EQ(stored.GetFloat("coins", -1), -1) << "a key read as another kind is absent";
    }
    StoredSettings reopened(file);
    EXPECT_EQ(reopened.GetInt("coins"), 120);
    EXPECT_EQ(reopened.GetFloat("speed"), 2.5f);
    EXPECT_EQ(reopened.GetString("name"), "Gill");
    EXPECT_FALSE(reopened.HasKey("gone")) << "the last writes are flushed when the settings close";
}

// Each step writes every key with the step's number, in one flush. Killing the writer at any moment must leave all of
// them from one step, and never lose a step that was flushed before.
TEST_F(StoredSettingsTest, AKilledWriterNeverLeavesHalfAStep) {
    constexpr int keys = 6;
    const std::string padding(1500, 'x'); // So that one step spans several pages of the file.
    std::mt19937 random(7);
    int lastSeen = 0;

    for (int round = 0; round < 60; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            StoredSettings stored(file);
            // Goes on from the last step in the file. A new file gives 0, so the first step is 1.
            // Odd keys hold the step as an int and even keys hold it as text with padding, so key1
            // can serve as the counter.
            for (int step = stored.GetInt("key1") + 1;; ++step) {
                for (int key = 0; key < keys; ++key)
                    stored.Set(fmt::format("key{}", key),
                               key % 2 ? StoredSettings::Value(step) : std::to_string(step) + padding);
                stored.Set("float", static_cast<float>(step));
                // A failed flush leaves by _exit, which skips destructors, so the child doesn't
                // remove the folder that the parent still uses. The parent then sees a normal exit
                // instead of a signal and fails the test.
                if (!stored.Flush())
                    _exit(1);
            }
        }
        // Waits between 0.5 and 20 milliseconds, so that the kills fall at different moments of
        // opening, writing and flushing.
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution(500, 20000)(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        // Waits until the child is really gone, so that it can't still be writing when the file is
        // opened below.
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself";

        const StoredSettings stored(file);
        // Still 0 if no step was ever flushed; the text keys are then absent and read as empty.
        const int step = stored.GetInt("key1");
        for (int key = 0; key < keys; ++key) {
            const std::string name = fmt::format("key{}", key);
            if (key % 2)
                ASSERT_EQ(stored.GetInt(name), step) << name << " after kill " << round;
            else
                ASSERT_EQ(stored.GetString(name), step == 0 ? "" : std::to_string(step) + padding) << name;
        }
        ASSERT_EQ(stored.GetFloat("float"), static_cast<float>(step));
        // Equal is allowed, since a child may be killed before its first flush.
        ASSERT_GE(step, lastSeen) << "a flushed step was lost";
        lastSeen = step;
    }
    // More than one step per round on average, or the kills would mostly have hit a writer with
    // nothing to lose.
    EXPECT_GT(lastSeen, 60) << "the writer hardly ran";
}

TEST_F(StoredSettingsTest, ADamagedFileIsSetAsideAndPlayGoesOnFresh) {
    // Overwrites 4096 bytes in place. Opening for both reading and writing keeps the rest of the
    // file, where writing alone would empty it.
    const auto garble = [](const std::filesystem::path& path, std::streamoff at) {
        std::fstream stream(path, std::ios::binary | std::ios::in | std::ios::out);
        stream.seekp(at);
        const std::string noise(4096, '\x5a');
        stream.write(noise.data(), std::ssize(noise));
    };
    // Writes 500 values of 100 bytes, 50,000 in all, so the garbled stretch that starts at byte
    // 12288 lies well inside the file. The settings close at the end of the lambda, so all of it
    // is in the file before the damage is done.
    const auto fill = [&] {
        StoredSettings stored(file);
        for (int i = 0; i < 500; ++i)
            stored.Set(fmt::format("key{}", i), std::string(100, 'k'));
    };
    struct Damage {
        const char* name;
        std::function<void()> make;
    };
    const Damage damages[] = {
        {"not a database at all", [&] { std::ofstream(file) << "these are not the settings you are looking for"; }},
        {"a page garbled in the middle",
         [&] {
             fill();
             garble(file, 4096 * 3);
         }},
        {"the header garbled",
         [&] {
             fill();
             garble(file, 0);
         }},
    };

    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        // An empty folder for each kind of damage, so that the name ending in ".damaged" is free
        // again.
        std::filesystem::remove_all(folder.Path());
        std::filesystem::create_directories(folder.Path());
        damage.make();
        // Read before the settings open, because opening moves the file aside.
        const std::string damaged = ReadWhole(file);

        {
            StoredSettings stored(file);
            EXPECT_TRUE(Logged("is damaged"));
            EXPECT_TRUE(Logged("set aside as " + file.string() + ".damaged"));
            EXPECT_FALSE(stored.HasKey("key1"));
            stored.Set("coins", 5);
        }
        EXPECT_EQ(ReadWhole(file.string() + ".damaged"), damaged) << "what was set aside is kept as it was";
        EXPECT_EQ(StoredSettings(file).GetInt("coins"), 5);
    }

    // The last pass left its ".damaged" file behind, so this one has to take the next name.
    std::ofstream(file, std::ios::trunc) << "damaged again";
    StoredSettings stored(file);
    EXPECT_TRUE(std::filesystem::exists(file.string() + ".damaged-2")) << "an earlier damaged file is not overwritten";
}

TEST_F(StoredSettingsTest, AFullDiskIsReportedOnceAndLosesNothing) {
    {
        StoredSettings stored(file);
        stored.Set("coins", 100);
        ASSERT_TRUE(stored.Flush());

        {
            // Begins after 100 was flushed, so the file holds a good step while the new values
            // can't be saved.
            const FullDisk full;
            stored.Set("coins", 40);
            stored.Set("level", 2);
            EXPECT_FALSE(stored.Flush());
            EXPECT_FALSE(stored.Flush());
            EXPECT_TRUE(Logged("Progress could not be saved (database or disk is full)"));
            EXPECT_EQ(stored.GetInt("coins"), 40) << "the game goes on with what it wrote";
        }
        // Nothing is set again here: the values from the failed flushes are still waiting and go
        // out now.
        EXPECT_TRUE(stored.Flush());
        EXPECT_TRUE(Logged("Progress is being saved again"));
    }
    {
        const StoredSettings stored(file);
        EXPECT_EQ(stored.GetInt("coins"), 40);
        EXPECT_EQ(stored.GetInt("level"), 2);
    }
    {
        // A game that closes while the disk is still full keeps the last step that was saved, and wipes nothing.
        auto stored = std::make_unique<StoredSettings>(file);
        // The settings are opened first, and the disk stays full until after they close. The flush
        // on closing therefore fails, and neither the deletion nor the new value may reach the
        // file.
        const FullDisk full;
        stored->DeleteAll();
        stored->Set("coins", 1);
        stored.reset();
        EXPECT_TRUE(Logged("Progress could not be saved"));
    }
    {
        const StoredSettings stored(file);
        EXPECT_EQ(stored.GetInt("coins"), 40);
        EXPECT_EQ(stored.GetInt("level"), 2);
    }

    // A game that starts on a full disk still finds its progress.
    std::optional<FullDisk> full(std::in_place);
    StoredSettings stored(file);
    EXPECT_EQ(stored.GetInt("coins"), 40);
    stored.Set("coins", 41);
    EXPECT_FALSE(stored.Flush());
    EXPECT_TRUE(Logged("Progress could not be saved"));
    full.reset();
    EXPECT_TRUE(stored.Flush());
}

} // namespace
