/*
 * Claims a data folder for one process and provides the identifier kept in it. Lock makes the
 * folder if needed and holds an exclusive lock on its descriptor for as long as the DataFolder
 * lives. Under that lock the identifier is read from its file, or drawn and stored when there is
 * none yet.
 */
#include "platform/device/DataFolder.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <fstream>
#include <random>

namespace {

std::string DrawIdentifier() {
    std::random_device entropy;
    // Padding each 32-bit draw to eight digits, 2a to 0000002a, fixes the length at 32.
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
}

// Whole or not at all, and readable by the user alone.
void WritePrivately(const std::filesystem::path& file, const std::string& text) {
    // The draft lies beside the target, so the rename stays within one file system and replaces
    // the file in one step.
    const std::string draft = file.string() + ".new";
    const int descriptor = open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    // A partial write counts as failure. The fsync comes before the rename, so the final name does
    // not get contents that are still unwritten.
    const bool isWritten =
        descriptor >= 0 && write(descriptor, text.data(), text.size()) == std::ssize(text) && fsync(descriptor) == 0;
    // Saved now because close may change errno.
    const int failure = errno;
    if (descriptor >= 0)
        close(descriptor);
    if (!isWritten)
        throw std::system_error(failure, std::generic_category(), file.string() + " cannot be written");
    std::filesystem::rename(draft, file);
}

std::string LoadIdentifier(const std::filesystem::path& file) {
    std::ifstream stream(file);
    // Drawing another would cut the player off from their account.
    if (!stream && std::filesystem::exists(file))
        throw std::runtime_error(file.string() + " cannot be read");

    std::string identifier;
    // Reads one word, leaving out the newline. An empty file counts like a missing one.
    if (!(stream >> identifier)) {
        identifier = DrawIdentifier();
        WritePrivately(file, identifier + "\n");
    }
    return identifier;
}

} // namespace

DataFolder::Lock::Lock(const std::filesystem::path& folder) {
    std::error_code failure;
    std::filesystem::create_directories(folder, failure);
    descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The error from creating the folder is preferred, since it tells why there is nothing to
    // open.
    if (descriptor < 0)
        throw std::system_error(failure ? failure : std::error_code(errno, std::generic_category()),
                                folder.string() + " cannot be used as the data folder");
    // LOCK_NB makes a second game fail at once instead of waiting.
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        // The destructor does not run when the constructor throws.
        close(descriptor);
        throw std::runtime_error(fmt::format(
            "Another game is already running on {}. Close it, or give this one a folder of its own with --data.",
            folder.string()));
    }
}

DataFolder::Lock::~Lock() {
    close(descriptor);
}

// Members are initialised in the order of their declaration, so the lock is held before the
// identifier file is touched.
DataFolder::DataFolder(std::filesystem::path folder)
    : path(std::move(folder)), lock(path), identifier(LoadIdentifier(path / "device-id")) {}
