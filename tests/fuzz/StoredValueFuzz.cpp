// Fills a stored-settings file with whatever the fuzzer makes, under the keys that the game reads (StoredKeys.txt)
// and others: integers of any size, any floats, text of any bytes and length, blobs and nulls. Then the game reads
// each key back as every kind it asks for, and starts the progress, the daily challenges and the rating prompt over
// them. Nothing may crash or be undefined, and what the game wrote back must load again.

#include "core/settings/Prefs.h"
#include "flow/services/Service.h"
#include "meta/challenges/DailyChallengeTracker.h"
#include "meta/progress/Progress.h"
#include "platform/base/DateTime.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Template.h"
#include "platform/services/LocalRating.h"
#include "platform/storage/StoredSettings.h"

#include <cstring>
#include <fstream>
#include <span>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::vector<std::string> StoredKeys() {
    std::vector<std::string> keys;
    std::ifstream list(fs::path(MORDAX_TESTS_FOLDER) / "fuzz" / "StoredKeys.txt");
    for (std::string line; std::getline(list, line);)
        if (!line.empty() && line[0] != '#')
            keys.push_back(line.substr(0, line.find(' ')));
    if (keys.empty())
        std::abort();
    return keys;
}

// Takes bytes from the front of the input; past its end, zeros.
struct Input {
    std::span<const uint8_t> left;

    uint8_t Byte() {
        if (left.empty())
            return 0;
        const uint8_t byte = left[0];
        left = left.subspan(1);
        return byte;
    }
    template <class T>
    T Raw() {
        std::array<uint8_t, sizeof(T)> bytes{};
        for (uint8_t& byte : bytes)
            byte = Byte();
        T value;
        std::memcpy(&value, bytes.data(), sizeof(T));
        return value;
    }
    std::string Text() {
        const size_t length = std::min<size_t>(Byte(), left.size());
        std::string text(reinterpret_cast<const char*>(left.data()), length);
        left = left.subspan(length);
        // A length of 255 stands for an overlong text: the bytes again and again, to 100,000.
        if (length == 255)
            while (text.size() < 100'000)
                text += text;
        return text;
    }
};

void Write(const fs::path& file, Input input, const std::vector<std::string>& keys) {
    Database database(file);
    database.Run("CREATE TABLE settings (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
    while (!input.left.empty()) {
        const uint8_t pick = input.Byte();
        const std::string key = pick < keys.size() ? keys[pick] : input.Text();
        switch (input.Byte() % 6) {
        case 0:
            database.Run("REPLACE INTO settings (key, value) VALUES (?, ?)", {key, input.Raw<int64_t>()});
            break;
        case 1: // Small numbers, where counts and flags live.
            database.Run("REPLACE INTO settings (key, value) VALUES (?, ?)",
                         {key, int64_t{static_cast<int8_t>(input.Byte())}});
            break;
        case 2:
            database.Run("REPLACE INTO settings (key, value) VALUES (?, ?)", {key, input.Raw<double>()});
            break;
        case 3:
            database.Run("REPLACE INTO settings (key, value) VALUES (?, ?)", {key, input.Text()});
            break;
        case 4:
            database.Run("REPLACE INTO settings (key, value) VALUES (?, CAST(? AS BLOB))", {key, input.Text()});
            break;
        default:
            database.Run("REPLACE INTO settings (key, value) VALUES (?, NULL)", {key});
            break;
        }
    }
}

// A game that starts over the file: the readers of every key, then the services that load from them.
void Play(const fs::path& file, const std::vector<std::string>& keys) {
    Engine engine;
    Calendar::Set(DateTime(2026, 6, 15, 12));
    Engine::Install<StoredSettings>(file);
    for (const std::string& key : keys) {
        (void)Prefs::HasKey(key), (void)Prefs::GetBool(key), (void)Prefs::GetInt(key), (void)Prefs::GetFloat(key);
        (void)Prefs::GetString(key), (void)Prefs::GetDate(key);
    }
    Progress::InventoryIds->clear();
    Progress::StageInventoryIds->clear();
    Progress::IsFirstInstall = true;
    SceneObject& services = Template("Services", [](SceneObject& root) {
                                root.Add<Progress>();
                                root.Add<DailyChallengeTracker>();
                            }).Instantiate();
    Progress& progress = services.Get<Progress>();
    Service::SetProgress(progress);
    progress.InitializeGameData();
    engine.Step();
    progress.GetConsecutiveDays();
    (void)progress.GetPowerUpLevels();
    progress.UpdateCoins(7);
    progress.UpdateExperienceWithScore(1000);
    auto& rating = Engine::Install<RatingService, LocalRating>();
    rating.Configure({.storeLink = "https://store.invalid/mordax"});
    rating.CountCustomEvent();
    (void)rating.AreConditionsMet();
    engine.Step();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::vector<std::string> keys = StoredKeys();
    static const fs::path file = fs::temp_directory_path() / ("mordax-stored-fuzz-" + std::to_string(getpid()) + ".db");
    const auto removeFile = [] {
        for (const char* suffix : {"", "-wal", "-shm"})
            fs::remove(file.string() + suffix);
    };
    removeFile();
    Write(file, Input{{data, size}}, keys);
    Play(file, keys);
    Play(file, keys); // Over what the first game wrote back.
    removeFile();
    return 0;
}
