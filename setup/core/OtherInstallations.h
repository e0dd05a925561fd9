#pragma once
// The other installations of the programs for the same user, found through
// the uninstall entry and the list of installation folders Setup keeps beside
// it, each with its record. Several installations share the menu entries, the
// file type and the user's settings: Remove keeps such a piece while another
// installation's record still lists it.

#include <filesystem>
#include <string_view>
#include <vector>

#include "setup/core/InstallManifest.h"
#include "setup/core/UserFolders.h"

namespace gb::setup {

// The key below the uninstall entry where Setup lists the folder of every
// installation, as the name of a value.
inline constexpr std::string_view kInstallationsName = "Installations";

class OtherInstallations {
public:
    // The installations with a readable record other than that of `programFolder`.
    static OtherInstallations Find(const std::filesystem::path& programFolder,
                                   const UserFolders& user);

    const std::vector<std::filesystem::path>& Folders() const { return folders_; }

    bool UseFile(const std::filesystem::path& path) const;
    bool UseValue(const InstalledValue& value) const;
    bool UseKey(const InstalledKey& key) const;

private:
    std::vector<std::filesystem::path> folders_;
    std::vector<InstallManifest> records_;
};

}  // namespace gb::setup
