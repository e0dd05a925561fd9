#include "platform/InstanceLock.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <string>

namespace gb {

namespace fs = std::filesystem;

namespace {

// The first bytes of the lock file, read without waiting and without
// following a link; nothing when the path holds anything but a regular file.
// Any local user can put something at a lock path in the shared temporary
// folder: a FIFO or a device there must not hang or feed the caller.
std::optional<std::string> LockText(const fs::path& file, std::size_t limit) {
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        return std::nullopt;
    }
    std::optional<std::string> text;
    struct stat status {};
    if (::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode)) {
        std::string bytes(limit, '\0');
        ssize_t got = 0;
        do {
            got = ::read(descriptor, bytes.data(), bytes.size());
        } while (got < 0 && errno == EINTR);
        if (got >= 0) {
            bytes.resize(static_cast<std::size_t>(got));
            text = std::move(bytes);
        }
    }
    ::close(descriptor);
    return text;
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
    for (const fs::directory_entry& user : fs::directory_iterator("/run/user", error)) {
        folders.push_back(user.path());
    }
    const std::string prefix = std::string(programName) + '-';
    std::vector<InstanceLock> locks;
    for (const fs::path& folder : folders) {
        for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
            const std::string name = entry.path().filename().string();
            if (!name.starts_with(prefix) || !name.ends_with(".lock")) {
                continue;
            }
            const std::string_view uid(name.data() + prefix.size(),
                                       name.size() - prefix.size() - 5);
            const bool numeric =
                !uid.empty() && uid.find_first_not_of("0123456789") == std::string_view::npos;
            const bool seen =
                std::any_of(locks.begin(), locks.end(), [&](const InstanceLock& lock) {
                    return fs::equivalent(lock.File(), entry.path(), error);
                });
            if (numeric && !seen) {
                locks.push_back(AtFile(entry.path()));
            }
        }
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
