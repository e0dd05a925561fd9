#pragma once
// The kernel's limits the page reader runs under: its own (PageReaderLimits),
// lowered to what the process that starts it was given. The user's limits
// are kept, never raised: an ordinary user cannot raise a hard limit, and a
// soft one says what the user wants. Both the reader, which sets them, and
// the program, which explains how a reader ended, work them out here.

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>

namespace gb::retrieval {

struct ReaderBudget {
    std::chrono::seconds cpuTime{0};
    std::size_t addressSpaceBytes = 0;

    // What a reader started by this process gets.
    static ReaderBudget Inherited();

    // Why no page can be read under these limits (naming the limit), or
    // nothing when they leave room enough to read pages.
    std::optional<std::string> TooLowToRead() const;
};

}  // namespace gb::retrieval
