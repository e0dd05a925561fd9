#include "retrieval/browser/CancelSignal.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <system_error>

namespace gb::retrieval {

CancelSignal::CancelSignal() : descriptor_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
    if (descriptor_ < 0) {
        throw std::system_error(errno, std::generic_category(), "eventfd");
    }
}

CancelSignal::~CancelSignal() {
    close(descriptor_);
}

void CancelSignal::Raise() {
    const std::uint64_t one = 1;
    // Fails only when the count is full, which leaves it readable anyway.
    [[maybe_unused]] const ssize_t written = write(descriptor_, &one, sizeof one);
}

}  // namespace gb::retrieval
