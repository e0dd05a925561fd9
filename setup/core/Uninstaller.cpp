#include "setup/core/Uninstaller.h"

#include <algorithm>
#include <system_error>

#include "platform/ComponentLibrary.h"
#include "platform/FileIo.h"
#include "platform/HResult.h"
#include "platform/Settings.h"
#include "setup/core/InstallPlaces.h"
#include "setup/core/InstallRecord.h"
#include "setup/core/OtherInstallations.h"
#include "setup/core/ScopedMachineSettings.h"

namespace gb::setup {

namespace fs = std::filesystem;

namespace {

std::string ParentKey(const std::string& key) {
    const std::size_t slash = key.rfind('\\');
    return slash == std::string::npos ? std::string() : key.substr(0, slash);
}

// Removes `key` and then each parent left without values or sub-keys.
void PruneEmptyKeys(SettingsKey& root, std::string key) {
    while (!key.empty()) {
        const SettingsKey* found = root.FindKey(key);
        if (found != nullptr && (!found->Values().empty() || found->HasSubKeys())) {
            return;
        }
        root.RemoveKey(key);
        key = ParentKey(key);
    }
}

bool HoldsValues(const SettingsKey& key) {
    if (!key.Values().empty()) {
        return true;
    }
    for (const SettingsKey* child : key.SubKeys()) {
        if (HoldsValues(*child)) {
            return true;
        }
    }
    return false;
}

// Removes `path` when it is there, and lists it among what was removed.
void RemoveListed(const fs::path& path, UninstallReport& report) {
    std::error_code ignored;
    if (fs::remove(path, ignored)) {
        report.removed.push_back(path);
    }
}

// Adds `path` to `paths` unless it is there.
void ListOnce(std::vector<fs::path>& paths, const fs::path& path) {
    if (std::find(paths.begin(), paths.end(), path) == paths.end()) {
        paths.push_back(path);
    }
}

// Whether `library` is as the installation wrote it: only then is its code
// the installation's own, to be loaded.
bool IsInstalledLibrary(const InstallManifest& manifest, const fs::path& library) {
    const std::optional<InstalledFile> now = InstallManifest::Fingerprint(library);
    return now && std::any_of(manifest.files.begin(), manifest.files.end(),
                              [&](const InstalledFile& file) {
                                  return file.path == library && file.size == now->size &&
                                         file.fingerprint == now->fingerprint;
                              });
}

// The record's libraries lie in the program folder (InstallPlaces): each is
// loaded to unregister itself only while it is the one installed. The keys
// its registration added are in the record, and go with the settings.
void UnregisterServers(const InstallManifest& manifest, UninstallReport& report) {
    for (const RegisteredServer& server : manifest.servers) {
        if (!IsInstalledLibrary(manifest, server.library)) {
            report.problems.push_back("Not unregistered, as it is missing or changed: " +
                                      server.library.string());
            continue;
        }
        const ScopedMachineSettings machine(server.settingsFolder);
        std::string error;
        const ComponentLibrary* library = ComponentLibrary::Load(server.library, &error);
        if (library == nullptr) {
            report.problems.push_back("Cannot unregister " + server.library.string() + ": " +
                                      error);
        } else if (Failed(library->UnregisterServer())) {
            report.problems.push_back("Cannot unregister " + server.library.string());
        }
    }
}

void DeleteSettings(const InstallManifest& manifest, const OtherInstallations& others,
                    UninstallReport& report) {
    for (const InstalledKey& key : manifest.keys) {
        if (others.UseKey(key)) {
            ListOnce(report.shared, key.settingsFile);
            continue;
        }
        if (!Settings::ForFile(key.settingsFile).Edit([&](SettingsKey& root) {
                root.RemoveKey(key.key);
                PruneEmptyKeys(root, ParentKey(key.key));
                return true;
            })) {
            report.problems.push_back("Cannot change " + key.settingsFile.string());
        }
    }
    for (const InstalledValue& value : manifest.values) {
        if (others.UseValue(value)) {
            ListOnce(report.shared, value.settingsFile);
            continue;
        }
        if (!Settings::ForFile(value.settingsFile).Edit([&](SettingsKey& root) {
                if (SettingsKey* key = root.FindKey(value.key); key != nullptr) {
                    key->RemoveValue(value.name);
                    PruneEmptyKeys(root, value.key);
                }
                return true;
            })) {
            report.problems.push_back("Cannot change " + value.settingsFile.string());
        }
    }
    for (const fs::path& file : manifest.settingsFiles) {
        const std::shared_ptr<const SettingsKey> tree = Settings::ForFile(file).Snapshot();
        if (tree && HoldsValues(*tree)) {
            report.keptSettings.push_back(file);
        } else if (tree) {
            RemoveListed(file, report);
            RemoveListed(fs::path(file.string() + ".lock"), report);
        }
    }
}

void RemoveFiles(const InstallManifest& manifest, const OtherInstallations& others,
                 UninstallReport& report) {
    for (auto file = manifest.files.rbegin(); file != manifest.files.rend(); ++file) {
        std::error_code error;
        const fs::file_status status = fs::symlink_status(file->path, error);
        if (!fs::exists(status)) {
            continue;  // already gone
        }
        if (!fs::is_regular_file(status)) {
            report.foreign.push_back(file->path);
            continue;
        }
        if (others.UseFile(file->path)) {
            report.shared.push_back(file->path);
            continue;
        }
        const std::optional<InstalledFile> now = InstallManifest::Fingerprint(file->path);
        if (!now) {
            report.problems.push_back("Cannot read " + file->path.string());
            continue;
        }
        if (now->size != file->size || now->fingerprint != file->fingerprint) {
            report.kept.push_back(file->path);
            continue;
        }
        if (fs::remove(file->path, error)) {
            report.removed.push_back(file->path);
        } else {
            report.problems.push_back("Cannot remove " + file->path.string() + ": " +
                                      error.message());
        }
    }
}

// Whether all that `folder` holds was made by the desktop's tools from the
// files the installation gave them, which are gone now: the file-type
// database without any package, or the menu's cache of file types.
bool HoldsOnlyDesktopCaches(const fs::path& folder, const UserFolders& user) {
    std::error_code error;
    if (folder == user.MimeFolder()) {
        return !fs::exists(folder / "packages", error) && !error;
    }
    if (folder == user.ApplicationsFolder()) {
        bool onlyTheCache = true;
        const bool readWhole = ForEachEntry(folder, [&](const fs::path& entry) {
            onlyTheCache = onlyTheCache && entry.filename() == "mimeinfo.cache";
        });
        return readWhole && onlyTheCache;
    }
    return false;
}

// The folders the installation created, innermost first, when nothing but
// what it made is left in them. A folder that was there before it is never
// in the record, so never removed.
void RemoveCreatedFolders(const InstallManifest& manifest, const UserFolders& user,
                          UninstallReport& report) {
    for (auto folder = manifest.folders.rbegin(); folder != manifest.folders.rend(); ++folder) {
        std::error_code error;
        if (!fs::is_directory(fs::symlink_status(*folder, error))) {
            continue;
        }
        if (HoldsOnlyDesktopCaches(*folder, user)) {
            fs::remove_all(*folder, error);
        } else if (fs::is_empty(*folder, error)) {
            fs::remove(*folder, error);
        } else {
            report.keptFolders.push_back(*folder);
            continue;
        }
        if (error) {
            report.problems.push_back("Cannot remove " + folder->string() + ": " + error.message());
        } else {
            report.removed.push_back(*folder);
        }
    }
}

// The uninstall entry that another installation shares goes on naming a
// Remove that is there: that installation's.
void HandOverUninstallEntry(const fs::path& programFolder, const OtherInstallations& others) {
    Settings& user = Settings::CurrentUser();
    const fs::path command = user.GetString(kUninstallKey, "UninstallString", "");
    if (!others.Folders().empty() && command.parent_path() == programFolder) {
        user.SetString(kUninstallKey, "UninstallString",
                       (others.Folders().front() / command.filename()).string());
    }
}

// What this installation created and kept for another installation that
// still uses it goes into that one's record, to be removed with it.
void HandOverKept(const UninstallReport& report, const OtherInstallations& others,
                  const UserFolders& user) {
    if (report.shared.empty()) {
        return;
    }
    const fs::path heir = others.Folders().front();
    const InstallPlaces places(heir, user);
    InstallRecord record;
    if (!record.Open(heir / kManifestName, places).empty()) {
        return;
    }
    // The record lists folders outermost first; the report, innermost first.
    for (auto folder = report.keptFolders.rbegin(); folder != report.keptFolders.rend(); ++folder) {
        if (places.HoldsFolder(*folder)) {
            record.AddFolder(*folder);
        }
    }
    for (const fs::path& file : report.keptSettings) {
        if (places.HoldsSettingsFile(file)) {
            record.AddSettingsFile(file);
        }
    }
}

void AddSection(std::string& text, std::string_view title, const std::vector<fs::path>& paths) {
    if (paths.empty()) {
        return;
    }
    text += title;
    text += '\n';
    for (const fs::path& path : paths) {
        text += "    " + path.string() + '\n';
    }
}

}  // namespace

UninstallReport UninstallFolder(const fs::path& programFolder, const UserFolders& user,
                                const ProgramRunner& runner) {
    const fs::path recordFile = programFolder / kManifestName;
    const std::optional<std::string> text = InstallManifest::ReadText(recordFile);
    std::optional<InstallManifest> manifest;
    if (text) {
        manifest = InstallManifest::FromText(*text);
    }
    UninstallReport report;
    if (!manifest) {
        report.problems.push_back("Cannot read the list of installed files " + recordFile.string());
        return report;
    }
    InstallPlaces(programFolder, user).Confine(*manifest);
    report.foreign = manifest->refused;
    const OtherInstallations others = OtherInstallations::Find(programFolder, user);
    report.sharedWith = others.Folders();
    UnregisterServers(*manifest, report);
    DeleteSettings(*manifest, others, report);
    HandOverUninstallEntry(programFolder, others);
    RemoveFiles(*manifest, others, report);
    // The desktop forgets the file type and the menu entries only once its
    // databases are built again without them.
    RefreshDesktopDatabases(user, runner);
    RemoveListed(recordFile, report);
    RemoveCreatedFolders(*manifest, user, report);
    HandOverKept(report, others, user);
    return report;
}

bool UninstallReport::Complete() const {
    return kept.empty() && keptFolders.empty() && keptSettings.empty() && problems.empty();
}

std::optional<UninstallReport> RemoveInstallation(const fs::path& programFolder,
                                                  const UserFolders& user,
                                                  const ProgramRunner& runner,
                                                  const RunningPrograms::Question& ask) {
    if (!RunningPrograms(programFolder).AwaitClosed(ask)) {
        return std::nullopt;
    }
    return UninstallFolder(programFolder, user, runner);
}

std::string ReportSummary(const UninstallReport& report) {
    if (!report.problems.empty()) {
        return "Gavelbook could not be removed completely.";
    }
    if (!report.Complete()) {
        return "Not everything Gavelbook installed was taken away: what is listed as kept below "
               "is still there.";
    }
    if (!report.foreign.empty() || !report.shared.empty()) {
        return "Gavelbook was removed; what is listed as kept below was not its own to remove.";
    }
    return "Gavelbook was removed.";
}

std::string ReportText(const UninstallReport& report) {
    std::string text;
    AddSection(text, "Removed:", report.removed);
    AddSection(text, "Kept, as they were changed after the installation:", report.kept);
    AddSection(text, "Kept, as they hold files the installation did not make:", report.keptFolders);
    AddSection(text,
               "Kept, as they hold settings the installation did not write:", report.keptSettings);
    AddSection(text, "Kept, as they are not part of this installation:", report.foreign);
    if (!report.shared.empty()) {
        std::string users;
        for (const fs::path& folder : report.sharedWith) {
            users += (users.empty() ? "" : ", ") + folder.string();
        }
        AddSection(text,
                   "Kept, as the installation in " + users + " still uses them:", report.shared);
    }
    if (!report.problems.empty()) {
        text += "Problems:\n";
        for (const std::string& problem : report.problems) {
            text += "    " + problem + '\n';
        }
    }
    return text;
}

}  // namespace gb::setup
