#pragma once
// The places an installation of one program folder writes to: the program
// folder, the settings files of its programs, the menu's folder, its desktop
// entries and the profile file type's package. Remove takes an entry of the
// record only when it names, as a plain absolute path, something in these
// places; a reinstall carries nothing else forward. A link does not count as
// the place it points into.

#include <filesystem>
#include <vector>

#include "setup/core/InstallManifest.h"
#include "setup/core/UserFolders.h"

namespace gb::setup {

class InstallPlaces {
public:
    InstallPlaces(const std::filesystem::path& programFolder, const UserFolders& user);

    const std::filesystem::path& ProgramFolder() const { return program_; }
    // The settings files of the installed programs: the user's, the
    // machine's and the component registry.
    const std::vector<std::filesystem::path>& SettingsFiles() const { return settingsFiles_; }
    // The folders that hold only what the programs and Setup put there.
    const std::vector<std::filesystem::path>& OwnFolders() const { return ownFolders_; }

    // A file Setup may have written.
    bool HoldsFile(const std::filesystem::path& path) const;
    // A folder Setup may have created: one of its places, inside one, or on
    // the way to one.
    bool HoldsFolder(const std::filesystem::path& path) const;
    bool HoldsSettingsFile(const std::filesystem::path& path) const;
    // A component library as Setup installs it: directly in the program folder.
    bool HoldsLibrary(const std::filesystem::path& path) const;

    // Takes out of `manifest` every entry outside the places, and lists the
    // paths it named in `manifest.refused`.
    void Confine(InstallManifest& manifest) const;

private:
    std::filesystem::path program_;
    std::filesystem::path machineFolder_;
    std::filesystem::path menuFolder_;
    std::filesystem::path desktop_;
    std::filesystem::path mimePackage_;
    std::vector<std::filesystem::path> settingsFiles_;
    std::vector<std::filesystem::path> ownFolders_;
    std::vector<std::filesystem::path> placeFolders_;  // all the folders written into
};

}  // namespace gb::setup
