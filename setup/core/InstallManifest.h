#pragma once
// The record of one installation, kept in the program folder as
// "Installed.lst": every file it wrote (with a fingerprint of its contents),
// every folder it created, every settings value, every settings key and
// settings file it created, and every component library it registered. The
// uninstaller removes what the record names inside the installation's places
// (InstallPlaces), and of the files only those still as they were installed.
// Every path in it is absolute and plain: an entry naming another is refused.
//
// One entry per line, fields separated by tabs; '%', tab and line breaks in
// fields are written as %XX.
//   file      path  size  fingerprint
//   folder    path
//   value     settings-file  key  name
//   key       settings-file  key
//   settings  settings-file
//   server    library-path  settings-folder

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace gb::setup {

inline constexpr const char* kManifestName = "Installed.lst";

struct InstalledFile {
    std::filesystem::path path;
    std::uintmax_t size = 0;
    std::uint64_t fingerprint = 0;
};

struct InstalledValue {
    std::filesystem::path settingsFile;
    std::string key;
    std::string name;
};

struct InstalledKey {
    std::filesystem::path settingsFile;
    std::string key;
};

struct RegisteredServer {
    std::filesystem::path library;
    std::filesystem::path settingsFolder;  // the machine settings it was registered in
};

class InstallManifest {
public:
    std::vector<InstalledFile> files;
    std::vector<std::filesystem::path> folders;  // created by the installation, outermost first
    std::vector<InstalledValue> values;
    std::vector<InstalledKey> keys;
    std::vector<std::filesystem::path> settingsFiles;  // created by the installation
    std::vector<RegisteredServer> servers;
    // The paths of entries read but not taken; never written back.
    std::vector<std::filesystem::path> refused;

    std::string ToText() const;
    // Nothing when a line is malformed. Entries whose paths are not plain go
    // to `refused`.
    static std::optional<InstallManifest> FromText(std::string_view text);
    // What can be read of a damaged record: the well-formed lines, as
    // FromText takes them; the others are left out.
    static InstallManifest FromDamagedText(std::string_view text);

    // The text of the record file at `path`, when it is a regular file of a
    // record's size; read without waiting and without following a link.
    static std::optional<std::string> ReadText(const std::filesystem::path& path);

    // A fingerprint of the contents of the regular file at `path` as it is
    // now, read in pieces; nothing when it cannot be read, or when the path
    // names a link, a folder, a FIFO, a device or a socket.
    static std::optional<InstalledFile> Fingerprint(const std::filesystem::path& path);

    // An absolute path without "." or ".." parts, doubled or trailing slashes.
    static bool IsPlainPath(const std::filesystem::path& path);
};

}  // namespace gb::setup
