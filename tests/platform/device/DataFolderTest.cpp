/*
 * Checks that a data folder serves one game at a time, keeps one private identifier, and reports a
 * path it cannot create. A DataFolder holds its claim from construction to destruction, so the
 * tests open and close folders by scope. Each works in temporary folders, and a log check watches
 * that the identifier is not written out.
 */
#include "platform/device/DataFolder.h"

#include "platform/base/TempFolder.h"
#include "support/LogCheck.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

namespace {

TEST(DataFolder, ASecondGameOnTheSameFolderIsToldWhy) {
    const TempFolder temporary;
    const std::filesystem::path path = temporary.Path() / "mordax";
    {
        const DataFolder first(path);
        try {
            // The first folder is still alive here, so the claim must hold even within one
            // process.
            const DataFolder second(path);
            ADD_FAILURE() << "two games share a folder";
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(std::string(error.what()), "Another game is already running on " + path.string() +
                                                     ". Close it, or give this one a folder of its own with --data.");
        }
    }
    // With parentheses this would declare a variable called path; the braces make a temporary from
    // it.
    EXPECT_NO_THROW(DataFolder{path}) << "the folder is free once the first game ends";
}

TEST(DataFolder, TheIdentifierIsRandomPrivateAndKept) {
    LogCheck log;
    const TempFolder first, second;
    std::string identifier;
    {
        const DataFolder folder(first.Path());
        identifier = folder.Identifier();
        EXPECT_EQ(identifier.size(), 32u);
        EXPECT_NE(identifier, DataFolder(second.Path()).Identifier());
    }
    struct stat status{};
    ASSERT_EQ(stat((first.Path() / "device-id").c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u) << "only the user may read it";
    EXPECT_EQ(DataFolder(first.Path()).Identifier(), identifier);
    EXPECT_FALSE(log.Logged(identifier)) << "the identifier is the key to the account";

    std::filesystem::resize_file(first.Path() / "device-id", 0); // As a crash while writing could leave it.
    // An emptied file counts as no identifier, so a full one of 32 characters is made anew.
    EXPECT_EQ(DataFolder(first.Path()).Identifier().size(), 32u);
}

TEST(DataFolder, AFolderThatCannotBeMadeSaysSo) {
    const TempFolder temporary;
    // A plain file stands where a parent folder would be needed, so creating the path must fail.
    std::ofstream(temporary.Path() / "file") << "in the way";
    EXPECT_THROW(DataFolder(temporary.Path() / "file" / "mordax"), std::system_error);
}

} // namespace
