#include "retrieval/reader/ReaderConfinement.h"

#include <signal.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <climits>

#include "retrieval/reader/ReaderBudget.h"

#ifndef GB_SANITIZED
#include <seccomp.h>

#include <memory>
#include <vector>
#endif

// The sanitizers' options for the reading process. Under AddressSanitizer
// the address space limit is left out (its shadow memory alone is far
// larger); its own limit on resident memory stands in. ThreadSanitizer's
// report of a stack overflow (a hostile page can overrun the stack inside the
// parser) would hang the reader until the backstop: the crash is left to the
// kernel.
#if defined(__SANITIZE_ADDRESS__)
#define GB_READER_ASAN 1
#elif defined(__SANITIZE_THREAD__)
#define GB_READER_TSAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define GB_READER_ASAN 1
#elif __has_feature(thread_sanitizer)
#define GB_READER_TSAN 1
#endif
#endif
#ifdef GB_READER_ASAN
extern "C" const char* __asan_default_options() {
    return "hard_rss_limit_mb=2048:quarantine_size_mb=16";
}
#endif
#ifdef GB_READER_TSAN
extern "C" const char* __tsan_default_options() {
    return "handle_segv=0";
}
#endif

namespace gb::retrieval {

namespace {

// Sets `resource` to `soft` and `hard`, each no higher than the hard limit the
// process holds (which it could not raise).
bool Limit(int resource, rlim_t soft, rlim_t hard) {
    rlimit limit{};
    if (getrlimit(resource, &limit) != 0) {
        return false;
    }
    limit = {std::min(soft, limit.rlim_max), std::min(hard, limit.rlim_max)};
    return setrlimit(resource, &limit) == 0;
}

#ifndef GB_SANITIZED
struct FilterDeleter {
    void operator()(void* filter) const { seccomp_release(filter); }
};

scmp_arg_cmp Argument(unsigned index, scmp_compare op, scmp_datum_t a, scmp_datum_t b = 0) {
    return {index, op, a, b};
}

// Any system call not named here, or named with other arguments, kills the
// process. What is left: reading the page from standard input, writing the
// answer to standard output, managing memory that is never executable,
// aborting itself and ending. Nothing here takes a path.
bool FilterSystemCalls() {
    const std::unique_ptr<void, FilterDeleter> filter(seccomp_init(SCMP_ACT_KILL_PROCESS));
    if (!filter) {
        return false;
    }
    const auto self = static_cast<scmp_datum_t>(getpid());
    const scmp_arg_cmp notExecutable = Argument(2, SCMP_CMP_MASKED_EQ, PROT_EXEC, 0);
    struct Rule {
        int call;
        std::vector<scmp_arg_cmp> arguments;
    };
    const Rule rules[] = {
        {SCMP_SYS(read), {Argument(0, SCMP_CMP_EQ, STDIN_FILENO)}},
        {SCMP_SYS(write), {Argument(0, SCMP_CMP_EQ, STDOUT_FILENO)}},
        {SCMP_SYS(close), {}},
        {SCMP_SYS(exit), {}},
        {SCMP_SYS(exit_group), {}},
        {SCMP_SYS(mmap), {notExecutable}},
        {SCMP_SYS(mprotect), {notExecutable}},
        {SCMP_SYS(munmap), {}},
        {SCMP_SYS(mremap), {}},
        {SCMP_SYS(brk), {}},
        {SCMP_SYS(madvise), {}},
        // abort() signals the process's own (only) thread.
        {SCMP_SYS(tgkill), {Argument(0, SCMP_CMP_EQ, self), Argument(1, SCMP_CMP_EQ, self)}},
        {SCMP_SYS(tkill), {Argument(0, SCMP_CMP_EQ, self)}},
        {SCMP_SYS(rt_sigreturn), {}},
        {SCMP_SYS(rt_sigprocmask), {}},
        {SCMP_SYS(getpid), {}},
        {SCMP_SYS(gettid), {}},
        {SCMP_SYS(futex), {}},
        {SCMP_SYS(clock_gettime), {}},
    };
    for (const Rule& rule : rules) {
        if (seccomp_rule_add_array(filter.get(), SCMP_ACT_ALLOW, rule.call,
                                   static_cast<unsigned>(rule.arguments.size()),
                                   rule.arguments.data()) != 0) {
            return false;
        }
    }
    return seccomp_load(filter.get()) == 0;
}
#endif

}  // namespace

bool ReaderConfinement::Apply(pid_t parent) {
    // The reader dies with the program; a program that went before this took
    // hold has left the reader to another parent, and it ends at once.
    if (prctl(PR_SET_PDEATHSIG, SIGKILL, 0, 0, 0) != 0 || getppid() != parent) {
        return false;
    }
    const ReaderBudget budget = ReaderBudget::Inherited();
    const auto cpuSeconds = static_cast<rlim_t>(budget.cpuTime.count());
    // At the soft limit the kernel sends SIGXCPU, a second later SIGKILL.
    bool confined = Limit(RLIMIT_CPU, cpuSeconds, cpuSeconds + 1) && Limit(RLIMIT_CORE, 0, 0) &&
                    prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
                    close_range(STDERR_FILENO + 1, UINT_MAX, 0) == 0;
#ifndef GB_SANITIZED
    confined = confined && Limit(RLIMIT_AS, budget.addressSpaceBytes, budget.addressSpaceBytes) &&
               FilterSystemCalls();
#endif
    return confined;
}

}  // namespace gb::retrieval
