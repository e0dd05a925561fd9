#include "retrieval/reader/ReaderBudget.h"

#include <sys/resource.h>

#include <algorithm>

#include "retrieval/reader/PageReaderLimits.h"

namespace gb::retrieval {

namespace {

namespace limits = reader_limits;

// The lower of `own` and the soft limit this process holds on `resource`.
rlim_t Lower(int resource, rlim_t own) {
    rlimit inherited{};
    if (getrlimit(resource, &inherited) != 0 || inherited.rlim_cur == RLIM_INFINITY) {
        return own;
    }
    return std::min(own, inherited.rlim_cur);
}

}  // namespace

ReaderBudget ReaderBudget::Inherited() {
    ReaderBudget budget;
    budget.cpuTime =
        std::chrono::seconds(Lower(RLIMIT_CPU, static_cast<rlim_t>(limits::kCpuTime.count())));
    budget.addressSpaceBytes =
        static_cast<std::size_t>(Lower(RLIMIT_AS, limits::kAddressSpaceBytes));
    return budget;
}

std::optional<std::string> ReaderBudget::TooLowToRead() const {
    if (cpuTime < limits::kMinCpuTime) {
        return "This session's limit on processor time (ulimit -t) is " +
               std::to_string(cpuTime.count()) + " s; the page reader needs at least " +
               std::to_string(limits::kMinCpuTime.count()) + " s";
    }
#ifndef GB_SANITIZED
    // The sanitized reader sets no address space limit of its own.
    if (addressSpaceBytes < limits::kMinAddressSpaceBytes) {
        return "This session's limit on memory (ulimit -v) is " +
               std::to_string(addressSpaceBytes / 1024) + " KiB; the page reader needs at least " +
               std::to_string(limits::kMinAddressSpaceBytes / 1024) + " KiB";
    }
#endif
    return std::nullopt;
}

}  // namespace gb::retrieval
