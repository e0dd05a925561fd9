#include "setup/core/OtherInstallations.h"

#include <algorithm>
#include <optional>
#include <system_error>

#include "platform/Cp1252.h"
#include "platform/Settings.h"
#include "setup/core/CInstaller.h"
#include "setup/core/InstallPlaces.h"

namespace gb::setup {

namespace fs = std::filesystem;

namespace {

// The folders the user's settings name as installations: the one the
// uninstall entry starts Remove from, and those of the list.
std::vector<fs::path> ListedFolders() {
    std::vector<fs::path> folders;
    const Settings& user = Settings::CurrentUser();
    if (const std::string command = user.GetString(kUninstallKey, "UninstallString", "");
        !command.empty()) {
        folders.push_back(fs::path(command).parent_path());
    }
    const std::shared_ptr<const SettingsKey> tree = user.Snapshot();
    const std::string listKey = std::string(kUninstallKey) + '\\' + std::string(kInstallationsName);
    if (const SettingsKey* list = tree ? tree->FindKey(listKey) : nullptr; list != nullptr) {
        for (const auto& [name, value] : list->Values()) {
            folders.emplace_back(name);
        }
    }
    return folders;
}

bool SameFolder(const fs::path& a, const fs::path& b) {
    std::error_code error;
    return a == b || fs::equivalent(a, b, error);
}

}  // namespace

OtherInstallations OtherInstallations::Find(const fs::path& programFolder,
                                            const UserFolders& user) {
    OtherInstallations others;
    for (const fs::path& folder : ListedFolders()) {
        const bool seen = std::any_of(others.folders_.begin(), others.folders_.end(),
                                      [&](const fs::path& known) { return known == folder; });
        if (seen || !InstallManifest::IsPlainPath(folder) || SameFolder(folder, programFolder)) {
            continue;
        }
        const std::optional<std::string> text = InstallManifest::ReadText(folder / kManifestName);
        std::optional<InstallManifest> record =
            text ? InstallManifest::FromText(*text) : std::nullopt;
        if (record) {
            InstallPlaces(folder, user).Confine(*record);
            others.folders_.push_back(folder);
            others.records_.push_back(std::move(*record));
        }
    }
    return others;
}

bool OtherInstallations::UseFile(const fs::path& path) const {
    return std::any_of(records_.begin(), records_.end(), [&](const InstallManifest& record) {
        return std::any_of(record.files.begin(), record.files.end(),
                           [&](const InstalledFile& file) { return file.path == path; });
    });
}

bool OtherInstallations::UseValue(const InstalledValue& value) const {
    return std::any_of(records_.begin(), records_.end(), [&](const InstallManifest& record) {
        return std::any_of(record.values.begin(), record.values.end(),
                           [&](const InstalledValue& other) {
                               return other.settingsFile == value.settingsFile &&
                                      cp1252::EqualsNoCase(other.key, value.key) &&
                                      cp1252::EqualsNoCase(other.name, value.name);
                           });
    });
}

bool OtherInstallations::UseKey(const InstalledKey& key) const {
    return std::any_of(records_.begin(), records_.end(), [&](const InstallManifest& record) {
        return std::any_of(record.keys.begin(), record.keys.end(), [&](const InstalledKey& other) {
            return other.settingsFile == key.settingsFile &&
                   cp1252::EqualsNoCase(other.key, key.key);
        });
    });
}

}  // namespace gb::setup
