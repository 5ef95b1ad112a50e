/*
 * Finds folders from the program's own location, so the working directory does not matter.
 */
#include "platform/base/Paths.h"

namespace {

std::filesystem::path& ContentOverride() {
    static std::filesystem::path folder;
    return folder;
}

} // namespace

std::filesystem::path ProgramFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

std::filesystem::path ContentFolder() {
    if (!ContentOverride().empty())
        return ContentOverride();
    const std::filesystem::path beside = ProgramFolder() / "data";
    // A program in /game/build uses /game/build/data if that is a folder, and /game/data
    // otherwise.
    return std::filesystem::is_directory(beside) ? beside : ProgramFolder().parent_path() / "data";
}

void SetContentFolder(std::filesystem::path folder) {
    ContentOverride() = std::move(folder);
}
