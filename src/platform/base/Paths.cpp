#include "platform/base/Paths.h"

std::filesystem::path ProgramFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

std::filesystem::path ContentFolder() {
    const std::filesystem::path beside = ProgramFolder() / "data";
    return std::filesystem::is_directory(beside) ? beside : ProgramFolder().parent_path() / "data";
}
