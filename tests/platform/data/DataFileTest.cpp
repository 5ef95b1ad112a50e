/*
 * Checks how described types are read from JSON and written back. The macros list the fields and
 * names that ReadJson, FromJson and TryFromJsonText work from, and each test gives one of these
 * good or bad text. Files and FromJson answer a mistake by throwing, with the place in the
 * message, while TryFromJsonText gives back an empty result. Tests that need a file write it into
 * a temporary folder of their own.
 */
#include "platform/data/DataFile.h"

#include "platform/base/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

struct Gun {
    int bullets = 0;
    float speed = 0;
};

enum class Hull { Raft, Tug, Battleship };

struct BoatRow {
    std::string name;
    Hull hull = Hull::Raft;
    std::vector<Gun> guns;
    int8_t crew = 0;
};

// The order of the names matters: the messages expected below list keys and enum values in this
// order.
DESCRIBE_FIELDS(Gun, bullets, speed)
DESCRIBE_ENUM(Hull, Raft, Tug, Battleship)
DESCRIBE_FIELDS(BoatRow, name, hull, guns, crew)

TEST(DataFile, ReadsARecordInFull) {
    const TempFolder folder;
    std::ofstream(folder.Path() / "boat.json")
        << R"({"name": "Tug", "hull": "Tug", "guns": [{"bullets": 3, "speed": 140.5}], "crew": 2})";
    BoatRow row;
    ReadJsonFile(folder.Path() / "boat.json", [&](const JsonPlace& place) { ReadJson(place, row); });
    EXPECT_EQ(row.name, "Tug");
    EXPECT_EQ(row.hull, Hull::Tug);
    ASSERT_EQ(row.guns.size(), 1u);
    EXPECT_EQ(row.guns[0].bullets, 3);
    // 140.5 has an exact binary form, so plain equality holds.
    EXPECT_EQ(row.guns[0].speed, 140.5f);
}

TEST(DataFile, AMistakeNamesTheFileTheKeyAndWhatWasExpected) {
    const TempFolder folder;
    const std::string file = (folder.Path() / "boat.json").string();
    // Each message is what follows the file's path. In the last case the closing brace is the
    // tenth character of the second line, counted from one.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"nmae": "Tug"})", ": nmae: expected one of the keys name, hull, guns, crew"},
        {R"({"hull": "Yacht"})", ": hull: expected one of Raft, Tug, Battleship"},
        {R"({"hull": 7})", ": hull: expected one of Raft, Tug, Battleship"},
        {R"({"guns": [{"bullets": 3}, {"bullets": 2.5}]})", ": guns[1].bullets: expected a whole number"},
        {R"({"guns": [{"speed": "fast"}]})", ": guns[0].speed: expected a number"},
        {R"({"crew": 300})", ": crew: expected a whole number from -128 to 127"},
        {R"({"guns": {}})", ": guns: expected a list"},
        {"{\"name\": \"Tug\",\n \"crew\": }", ": parse error at line 2, column 10"},
    };
    for (const auto& [text, message] : cases) {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // it is read.
        std::ofstream(file, std::ios::trunc) << text;
        try {
            BoatRow row;
            ReadJsonFile(file, [&](const JsonPlace& place) { ReadJson(place, row); });
            ADD_FAILURE() << text << " was taken";
        } catch (const DataError& error) {
            // Only the start is compared, which leaves room for the parser to add its own words
            // after the position.
            EXPECT_TRUE(std::string_view(error.what()).starts_with(file + message)) << error.what();
        }
    }

    EXPECT_THROW(ReadJsonFile(folder.Path() / "missing.json", [](const JsonPlace&) {}), DataError);
}

TEST(DataFile, TablesKeyedByNumbersComeBackAsTheyWent) {
    using Names = std::map<int, std::string>;
    const Names names = {{-3, "raft"}, {40, "tug"}};
    EXPECT_EQ(FromJson<Names>(ToJson(names)), names);
    // JSON keys are texts, so the numbers are written in quotes, in the map's order.
    EXPECT_EQ(ToJson(names).Dump(), R"({"-3":"raft","40":"tug"})");
    try {
        // 7 fits int8_t and 700 does not, so the message must name the second key.
        FromJson<std::map<int8_t, int>>(Json::Parse(R"({"7": 1, "700": 2})"));
        ADD_FAILURE() << "a key out of range was taken";
    } catch (const JsonError& error) {
        EXPECT_STREQ(error.what(), "700: expected a whole number from -128 to 127");
    }
    EXPECT_THROW(FromJson<Names>(Json::Parse(R"({"seven": "raft"})")), JsonError);
}

TEST(DataFile, StoredTextThatCannotBeReadCountsAsAbsent) {
    EXPECT_FALSE(TryFromJsonText<Gun>("{\"bullets\": "));
    EXPECT_FALSE(TryFromJsonText<Gun>(R"({"bullets": "three"})"));
    // Unlike ReadJsonFile above, which refuses an unknown key, this reader skips it and keeps the
    // rest.
    EXPECT_EQ(TryFromJsonText<Gun>(R"({"bullets": 3, "later": true})").value().bullets, 3)
        << "a newer game's keys are passed over";
}

} // namespace
