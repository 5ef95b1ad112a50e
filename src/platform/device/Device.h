#pragma once

#include "platform/base/Describe.h"
#include "platform/events/Event.h"

#include <filesystem>
#include <set>

class DataFolder;

// What the game is told that it runs on.
enum class Platform { Android, IPhone, Editor };
DESCRIBE_ENUM(Platform, Android, IPhone, Editor)

// The machine as the game sees it. A system of the engine.
class Device {
public:
    // Keeps its files in a temporary folder, and the stored settings in memory.
    Device();
    // Claims the data folder for this game, and installs the Settings and StoredSettings that it holds.
    // Throws when another game has the folder or a setting is bad.
    explicit Device(const std::filesystem::path& dataFolder);
    ~Device();

    // $XDG_DATA_HOME/mordax
    static std::filesystem::path DefaultFolder();

    const std::filesystem::path& Folder() const;
    // Random, and the key to the player's account: never log it.
    const std::string& Identifier() const;

    Platform RunsOn() const;
    std::string Model() const;
    // The kernel's name and release, as "Linux 6.1.0-18-amd64".
    static std::string OperatingSystem();
    int MemoryMegabytes() const;

    // A desktop has nobody to ask, so every request is granted.
    bool HasPermission(const std::string& permission) const { return permissions.contains(permission); }
    void RequestPermission(const std::string& permission) { permissions.insert(permission); }

    // The window answers this with the browser. Only http, https and mailto links get that far.
    void OpenLink(const std::string& url) const;
    Event<const std::string&> linkOpened;

    std::vector<std::string> commandLine;

private:
    std::unique_ptr<class TempFolder> temporary;
    std::unique_ptr<DataFolder> folder;
    std::set<std::string> permissions;
};
