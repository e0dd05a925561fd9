#include "setup/core/InstallPlaces.h"

#include <algorithm>
#include <string_view>
#include <system_error>

#include "platform/Settings.h"
#include "setup/core/DesktopEntry.h"
#include "setup/core/ScopedMachineSettings.h"

namespace gb::setup {

namespace fs = std::filesystem;

namespace {

// Whether `folder` is `path` or lies on its way, by the names alone.
bool Leads(const fs::path& folder, const fs::path& path) {
    auto part = path.begin();
    for (const fs::path& step : folder) {
        if (part == path.end() || *part != step) {
            return false;
        }
        ++part;
    }
    return true;
}

// The folder as the file system finds it, links resolved.
fs::path Real(const fs::path& folder) {
    std::error_code error;
    fs::path real = fs::weakly_canonical(folder, error);
    return error ? folder : real;
}

// Whether `path` lies inside `folder`, by its name and where its folder
// really is: no link on the way leads out.
bool IsInside(const fs::path& path, const fs::path& folder) {
    return InstallManifest::IsPlainPath(path) && path != folder && Leads(folder, path) &&
           Leads(Real(folder), Real(path.parent_path()));
}

bool IsLink(const fs::path& path) {
    std::error_code error;
    return fs::is_symlink(path, error);
}

template <typename Entry, typename Outside>
void TakeOut(std::vector<Entry>& entries, std::vector<fs::path>& refused, Outside outside) {
    const auto kept = std::stable_partition(entries.begin(), entries.end(),
                                            [&](const Entry& entry) { return !outside(entry); });
    for (auto entry = kept; entry != entries.end(); ++entry) {
        refused.push_back(outside(*entry).value());
    }
    entries.erase(kept, entries.end());
}

}  // namespace

InstallPlaces::InstallPlaces(const fs::path& programFolder, const UserFolders& user)
    : program_(programFolder.lexically_normal()),
      machineFolder_(ScopedMachineSettings::FolderFor(program_).lexically_normal()),
      menuFolder_(user.MenuFolder().lexically_normal()),
      desktop_(user.desktop.lexically_normal()),
      mimePackage_((user.MimeFolder() / "packages" / kMimePackageName).lexically_normal()) {
    {
        const ScopedMachineSettings machine(program_);
        for (const Settings* settings :
             {&Settings::CurrentUser(), &Settings::LocalMachine(), &Settings::ClassesRoot()}) {
            settingsFiles_.push_back(settings->File().lexically_normal());
        }
    }
    const fs::path userSettings = settingsFiles_.front().parent_path();
    ownFolders_ = {program_, userSettings, machineFolder_, menuFolder_};
    placeFolders_ = ownFolders_;
    placeFolders_.push_back(mimePackage_.parent_path());
}

bool InstallPlaces::HoldsFile(const fs::path& path) const {
    if (IsInside(path, program_) || IsInside(path, menuFolder_)) {
        return true;
    }
    // The desktop is the user's: only the shortcuts Setup names there.
    const std::string name = path.filename().string();
    if (IsInside(path, desktop_) && path.parent_path() == desktop_) {
        return name.starts_with("gavelbook-") && name.ends_with(".desktop");
    }
    return path == mimePackage_ && IsInside(path, mimePackage_.parent_path());
}

bool InstallPlaces::HoldsFolder(const fs::path& path) const {
    if (!InstallManifest::IsPlainPath(path) || IsLink(path)) {
        return false;
    }
    return std::any_of(placeFolders_.begin(), placeFolders_.end(), [&](const fs::path& place) {
        return Leads(path, place) || IsInside(path, place);
    });
}

bool InstallPlaces::HoldsSettingsFile(const fs::path& path) const {
    return std::find(settingsFiles_.begin(), settingsFiles_.end(), path) != settingsFiles_.end();
}

bool InstallPlaces::HoldsLibrary(const fs::path& path) const {
    return path.parent_path() == program_ && IsInside(path, program_) && !IsLink(path);
}

void InstallPlaces::Confine(InstallManifest& manifest) const {
    using Refusal = std::optional<fs::path>;
    auto& refused = manifest.refused;
    TakeOut(manifest.files, refused, [&](const InstalledFile& file) {
        return HoldsFile(file.path) ? Refusal() : file.path;
    });
    TakeOut(manifest.folders, refused,
            [&](const fs::path& folder) { return HoldsFolder(folder) ? Refusal() : folder; });
    TakeOut(manifest.values, refused, [&](const InstalledValue& value) {
        return HoldsSettingsFile(value.settingsFile) ? Refusal() : value.settingsFile;
    });
    TakeOut(manifest.keys, refused, [&](const InstalledKey& key) {
        return HoldsSettingsFile(key.settingsFile) ? Refusal() : key.settingsFile;
    });
    TakeOut(manifest.settingsFiles, refused,
            [&](const fs::path& file) { return HoldsSettingsFile(file) ? Refusal() : file; });
    TakeOut(manifest.servers, refused, [&](const RegisteredServer& server) {
        return HoldsLibrary(server.library) &&
                       server.settingsFolder.lexically_normal() == machineFolder_
                   ? Refusal()
                   : server.library;
    });
}

}  // namespace gb::setup
