#include "platform/InstanceLock.h"

#include "platform/FileIo.h"
#include "platform/RegularFile.h"

#include <sys/types.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <string>

namespace gb {

namespace fs = std::filesystem;

namespace {

// The first bytes of the lock file; nothing when the path holds anything but
// a regular file. Any local user can put something at a lock path in the
// shared temporary folder: a FIFO or a device there must not hang or feed the
// caller.
std::optional<std::string> LockText(const fs::path& file, std::size_t limit) {
    std::optional<RegularFile> lock = RegularFile::Open(file);
    if (!lock) {
        return std::nullopt;
    }
    std::string bytes(limit, '\0');
    const ssize_t got = lock->Read(bytes.data(), bytes.size());
    if (got < 0) {
        return std::nullopt;
    }
    bytes.resize(static_cast<std::size_t>(got));
    return bytes;
}

// The process id on the lock's first line; nothing when there is none.
std::optional<pid_t> HolderId(const fs::path& file) {
    // A process id has at most ten digits: the first line is read no further.
    const std::optional<std::string> first = LockText(file, 15);
    if (!first) {
        return std::nullopt;
    }
    const char* text = first->data();
    const char* end = text + first->size();
    pid_t id = 0;
    const auto [stop, error] = std::from_chars(text, end, id);
    if (error != std::errc() || stop == text || id <= 0 || (stop != end && *stop != '\n')) {
        return std::nullopt;
    }
    return id;
}

}  // namespace

InstanceLock::InstanceLock(std::string_view programName) {
    const std::string stem = std::string(programName) + '-' + std::to_string(::getuid());
    file_ = RuntimeFolder() / (stem + ".lock");
    socket_ = RuntimeFolder() / (stem + ".socket");
}

InstanceLock InstanceLock::AtFile(const fs::path& file) {
    InstanceLock lock;
    lock.file_ = file;
    lock.socket_ = fs::path(file).replace_extension(".socket");
    return lock;
}

std::vector<InstanceLock> InstanceLock::OfAllUsers(std::string_view programName) {
    std::vector<fs::path> folders{RuntimeFolder()};
    std::error_code error;
    folders.push_back(fs::temp_directory_path(error));
    ForEachEntry("/run/user", [&](const fs::path& user) { folders.push_back(user); });
    const std::string prefix = std::string(programName) + '-';
    std::vector<InstanceLock> locks;
    for (const fs::path& folder : folders) {
        ForEachEntry(folder, [&](const fs::path& entry) {
            const std::string name = entry.filename().string();
            if (!name.starts_with(prefix) || !name.ends_with(".lock")) {
                return;
            }
            const std::string_view uid(name.data() + prefix.size(),
                                       name.size() - prefix.size() - 5);
            const bool numeric =
                !uid.empty() && uid.find_first_not_of("0123456789") == std::string_view::npos;
            const bool seen =
                std::any_of(locks.begin(), locks.end(), [&](const InstanceLock& lock) {
                    return fs::equivalent(lock.File(), entry, error);
                });
            if (numeric && !seen) {
                locks.push_back(AtFile(entry));
            }
        });
    }
    return locks;
}

std::optional<fs::path> InstanceLock::HolderProgram() const {
    const std::optional<pid_t> holder = HolderId(file_);
    if (!holder) {
        return std::nullopt;
    }
    std::error_code error;
    fs::path program = fs::read_symlink("/proc/" + std::to_string(*holder) + "/exe", error);
    if (error) {
        return std::nullopt;
    }
    // A program file replaced or removed while it runs is still its program.
    constexpr std::string_view kDeleted = " (deleted)";
    if (std::string text = program.string(); text.ends_with(kDeleted)) {
        text.resize(text.size() - kDeleted.size());
        program = text;
    }
    return program;
}

fs::path InstanceLock::RuntimeFolder() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::error_code error;
    if (runtime != nullptr && *runtime != '\0' && fs::is_directory(runtime, error)) {
        return runtime;
    }
    const fs::path temporary = fs::temp_directory_path(error);
    return error ? fs::path("/tmp") : temporary;
}

}  // namespace gb
