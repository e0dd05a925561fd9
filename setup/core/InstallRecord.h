#pragma once
// Keeps the record of the installations in a folder up to date in its file
// while an installation goes on, so that a failed installation still leaves
// the uninstaller a list of what it did. An installation into a folder that
// holds the record of an earlier one adds to that record: the uninstaller
// takes away what any of them made. Of the earlier record only what lies in
// the installation's places is carried forward.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Settings.h"
#include "setup/core/InstallManifest.h"
#include "setup/core/InstallPlaces.h"

namespace gb::setup {

class InstallRecord {
public:
    // Goes on with the record kept at `file`, empty when there is none yet;
    // nothing is written until the first entry. A record that cannot be read
    // is moved aside, for nothing of it to be lost, and a new one begun with
    // what can be read of it; the installation then takes over what it finds
    // of the earlier one in its own places (its folders, settings files and
    // the record put aside), so that removing it leaves nothing behind. The
    // text says so, or names the earlier entries left out as outside
    // `places`, and is empty otherwise.
    std::string Open(const std::filesystem::path& file, const InstallPlaces& places);

    // Each returns false when the record could not be written. An entry
    // already on the record is not added twice; a file installed again is
    // noted as it is now.
    bool AddFile(const InstalledFile& file);
    // A folder the installation created.
    bool AddFolder(const std::filesystem::path& folder);
    // Of `wereMissing` (from MissingFolders), the folders that are there now.
    bool AddFolders(const std::vector<std::filesystem::path>& wereMissing);
    // A settings value written; `created` says the settings file did not exist before.
    bool AddValue(const Settings& store, std::string_view key, std::string_view name, bool created);
    bool AddKey(const Settings& store, std::string_view key, bool created);
    bool AddServer(const RegisteredServer& server);
    // A settings file the installation takes over (from another removed).
    bool AddSettingsFile(const std::filesystem::path& file);

    const InstallManifest& Manifest() const { return manifest_; }
    const std::filesystem::path& File() const { return file_; }

    // The folders on the way to `folder`, `folder` included, that do not
    // exist, outermost first.
    static std::vector<std::filesystem::path> MissingFolders(const std::filesystem::path& folder);

private:
    // Takes over the folders and settings files of `places` that are there,
    // and the record put aside at `aside`.
    void Adopt(const InstallPlaces& places, const std::filesystem::path& aside);
    void NoteSettingsFile(const Settings& store, bool created);
    bool Save();

    std::filesystem::path file_;
    InstallManifest manifest_;
};

}  // namespace gb::setup
