/*
 * Makes SQLite's writes fail on demand by putting a file system of our own in front of the default
 * one. Prepare registers it, and Open then gives each file a patched copy of its method table
 * whose write goes through Write. Write either reports a full disk or passes the call on to the
 * real method. The flag is read at each write, so files that are already open start and stop
 * failing as a FullDisk comes and goes.
 */
#include "FullDisk.h"

#include <sqlite3.h>

#include <array>
#include <atomic>
#include <mutex>
#include <stdexcept>

namespace {

// One flag for the whole process and not a count, so keep to one FullDisk at a time.
std::atomic<bool> isFull = false;

// The system's own file system, with a write that can be made to fail.
struct FailingFiles {
    sqlite3_vfs vfs{};
    // Null until Prepare has run, which is also how Prepare knows that its work is done.
    sqlite3_vfs* real = nullptr;
    std::mutex mutex;
    // The real methods of each kind of file, and our copies of them.
    std::array<const sqlite3_io_methods*, 8> realMethods{};
    // Open files point into this array, so it must never move; the static object in Files keeps it
    // in place.
    std::array<sqlite3_io_methods, 8> patchedMethods{};
    std::array<decltype(sqlite3_io_methods::xWrite), 8> realWrites{};
};

FailingFiles& Files() {
    static FailingFiles files;
    return files;
}

int Write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
    FailingFiles& files = Files();
    // The file points at one of our tables, so its distance from the first is the slot: a file on
    // the third table gives 2, and realWrites[2] is its own write.
    const auto kind = static_cast<size_t>(file->pMethods - files.patchedMethods.data());
    return isFull ? SQLITE_FULL : files.realWrites[kind](file, data, amount, offset);
}

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    FailingFiles& files = Files();
    // The real file system is passed on, not ours, as its methods expect to be called with it.
    const int result = files.real->xOpen(files.real, name, file, flags, outFlags);
    if (result != SQLITE_OK || !file->pMethods)
        return result;
    const std::scoped_lock lock(files.mutex);
    // Slots fill from the front, so reaching an empty one means that this kind is new. Files with
    // the same methods share a slot, and a ninth kind finds none and throws.
    for (size_t kind = 0; kind < files.realMethods.size(); ++kind) {
        if (!files.realMethods[kind]) {
            files.realMethods[kind] = file->pMethods;
            files.patchedMethods[kind] = *file->pMethods;
            files.realWrites[kind] = file->pMethods->xWrite;
            files.patchedMethods[kind].xWrite = Write;
        }
        if (files.realMethods[kind] == file->pMethods) {
            file->pMethods = &files.patchedMethods[kind];
            return result;
        }
    }
    throw std::logic_error("too many kinds of file");
}

} // namespace

void FullDisk::Prepare() {
    FailingFiles& files = Files();
    // A second run would find our own file system as the default and take it for the real one, and
    // Open would then call itself without end.
    if (files.real)
        return;
    files.real = sqlite3_vfs_find(nullptr);
    // The copy keeps the size that SQLite sets aside for each file and the methods that we don't
    // replace.
    files.vfs = *files.real;
    files.vfs.zName = "failing";
    files.vfs.xOpen = Open;
    // The 1 makes it the default, so code that names no file system opens its files through it.
    sqlite3_vfs_register(&files.vfs, 1);
}

FullDisk::FullDisk() {
    Prepare();
    isFull = true;
}

FullDisk::~FullDisk() {
    isFull = false;
}
