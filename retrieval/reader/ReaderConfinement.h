#pragma once
// The limits the page-reading program sets on itself before it reads a byte:
// it dies with its parent; processor time, no core file, no new privileges,
// no file descriptors but its input, output and error stream; and in builds
// without sanitizers (whose run-times need system calls and address space of
// their own) an address space limit and a system call filter that kills it at
// any call but reading its page, writing its answer, managing memory that is
// never executable and ending. Each limit is the lower of its own and the
// one it inherited.

#include <sys/types.h>

namespace gb::retrieval {

class ReaderConfinement {
public:
    // False when a limit could not be set, or `parent` is no longer the
    // reader's parent; the program must then read nothing.
    static bool Apply(pid_t parent);
};

}  // namespace gb::retrieval
