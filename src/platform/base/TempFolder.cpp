/*
 * Ties a folder on disk to the life of an object.
 */
#include "platform/base/TempFolder.h"

#include <cstdlib>
#include <system_error>

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "mordax-XXXXXX").string();
    // mkdtemp writes the chosen name over the X's in place, so `pattern` must be writable.
    if (!mkdtemp(pattern.data()))
        throw std::system_error(errno, std::generic_category(), "cannot make a temporary folder");
    path = pattern;
}

TempFolder::~TempFolder() {
    // Takes the error as a code, since a destructor must not throw.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}
