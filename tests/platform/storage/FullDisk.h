#pragma once

// Makes every write of SQLite fail as it would on a full disk, for as long as it lives.
class FullDisk {
public:
    // Only files that SQLite opens after this can be made to fail.
    static void Prepare();

    FullDisk();
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
};
