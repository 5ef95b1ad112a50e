/*
 * Answers the game's questions about its machine, from the data folder, the settings and the
 * system. One constructor works in a temporary folder; the other claims a lasting one and connects
 * the settings files in it to the engine. Links are not opened here but passed to the subscribers
 * of linkOpened.
 */
#include "platform/device/Device.h"

#include "platform/base/Log.h"
#include "platform/base/TempFolder.h"
#include "platform/device/DataFolder.h"
#include "platform/device/Settings.h"
#include "platform/scene/Engine.h"
#include "platform/storage/StoredSettings.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <cstdlib>

// The temporary folder is declared first, so it exists before the DataFolder claims it and is
// removed only after that claim ends.
Device::Device() : temporary(std::make_unique<TempFolder>()), folder(std::make_unique<DataFolder>(temporary->Path())) {}

Device::Device(const std::filesystem::path& dataFolder) : folder(std::make_unique<DataFolder>(dataFolder)) {
    // The initializer list has already claimed the folder, so these files are opened under its
    // lock.
    Engine::Get<Settings>().Override(dataFolder / "settings.json");
    auto& stored = Engine::Install<StoredSettings>(dataFolder / "stored.db");
    // This handler has no owner and captures a reference, so it must not run once the
    // StoredSettings has ended.
    Engine::On(Phase::Flush).Add([&stored] { stored.Flush(); });
}

// Defined here, where TempFolder and DataFolder are complete types, as unique_ptr needs to delete
// them.
Device::~Device() = default;

std::filesystem::path Device::DefaultFolder() {
    // A relative path is passed over like an unset one, and HOME is tried next.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && *dataHome == '/')
        return std::filesystem::path(dataHome) / "mordax";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local/share/mordax";
    throw std::runtime_error("Neither XDG_DATA_HOME nor HOME is set. Name a data folder with --data.");
}

const std::filesystem::path& Device::Folder() const {
    return folder->path;
}

const std::string& Device::Identifier() const {
    return folder->Identifier();
}

Platform Device::RunsOn() const {
    const std::string& name = Engine::Get<Settings>().Get("platform");
    // Any other name counts as Android. The setting is read on each call, so a change shows at
    // once.
    return name == "iphone" ? Platform::IPhone : name == "editor" ? Platform::Editor : Platform::Android;
}

std::string Device::Model() const {
    return RunsOn() == Platform::IPhone ? "iPhone" : "Desktop";
}

std::string Device::OperatingSystem() {
    utsname system{};
    if (uname(&system) != 0)
        return "Linux";
    return std::string(system.sysname) + " " + system.release;
}

int Device::MemoryMegabytes() const {
    // Shifting right by 20 turns bytes into megabytes: 2097152 pages of 4096 bytes give 8192.
    return static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20);
}

void Device::OpenLink(const std::string& url) const {
    if (url.starts_with("https://") || url.starts_with("http://") || url.starts_with("mailto:"))
        linkOpened.Invoke(url);
    else
        LogWarning("\"{}\" was not opened: it is not a web or mail link", url);
}
