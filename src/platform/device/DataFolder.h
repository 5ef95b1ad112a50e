#pragma once

#include <filesystem>
#include <string>

// The folder that holds everything the game keeps, claimed by one game at a time.
class DataFolder {
public:
    // Makes the folder if need be. Throws when that fails or another game has it.
    explicit DataFolder(std::filesystem::path path);

    const std::filesystem::path path;

    // Read from its own file, or drawn and written there the first time.
    const std::string& Identifier() const { return identifier; }

private:
    // The system lets go of the lock when the process ends, however it ends.
    struct Lock {
        explicit Lock(const std::filesystem::path& folder);
        ~Lock();
        Lock(const Lock&) = delete;

        int descriptor;
    };

    Lock lock;
    std::string identifier;
};
