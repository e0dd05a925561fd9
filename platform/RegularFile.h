#pragma once
// A regular file opened for reading the safe way: without waiting (an open for
// reading blocks on a FIFO until a writer comes) and without following a link.
// Paths that others may plant things at (the shared temporary folder, a record
// an installation left) are read only through it.

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <optional>

namespace gb {

class RegularFile {
public:
    // The file at `path`, or nothing when it cannot be opened or holds
    // anything but a regular file (a FIFO, a device, a socket, a folder, a link).
    static std::optional<RegularFile> Open(const std::filesystem::path& path);

    RegularFile(RegularFile&& other) noexcept;
    RegularFile& operator=(RegularFile&&) = delete;
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;
    ~RegularFile();

    // The size the file had when it was opened.
    std::uintmax_t Size() const { return size_; }

    // Up to `count` bytes into `buffer`: how many were read (0 at the end),
    // or -1 on an error. An interrupted read is tried again.
    ssize_t Read(char* buffer, std::size_t count);

private:
    RegularFile(int descriptor, std::uintmax_t size) : descriptor_(descriptor), size_(size) {}

    int descriptor_ = -1;
    std::uintmax_t size_ = 0;
};

}  // namespace gb
