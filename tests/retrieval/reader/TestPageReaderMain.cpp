// The page-reading program of the tests: the installed program, under the
// same limits and filter, that also takes requests written into the page as
// a comment "<!--reader-test:REQUEST-->" and misbehaves as asked:
//   crash           dies of SIGSEGV
//   hang            waits without end, using no processor time
//   garbage         answers bytes that are no answer
//   flood           writes to its output without end
//   close-and-hang  closes its input and output, then waits without end
//   allocate        takes more address space than its limit allows, then
//                   reads the page
//   try-WHAT        does what code that has taken over the reader would:
//                   tgkill-parent, kill-parent, open, stat, exec-memory,
//                   stderr, socket, exec, fork; if that returns, answers a
//                   field named WHAT
//   report          answers what it inherited, one field each: "environment"
//                   (the number of variables), "blocked" (the number of
//                   blocked signals) and "descriptors" (the number open
//                   beyond its input, output and error stream)
// A page without a request is read as the installed program reads it.

#include <fcntl.h>
#include <linux/futex.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include "retrieval/reader/FormReader.h"
#include "retrieval/reader/PageReaderLimits.h"
#include "retrieval/reader/ReaderProgram.h"

extern char** environ;

using namespace gb::retrieval;

namespace {

bool Requested(const std::string& page, const std::string& request) {
    return page.find("<!--reader-test:" + request + "-->") != std::string::npos;
}

FormControl Field(const char* name, std::size_t value) {
    FormControl control;
    control.name = name;
    control.values = {std::to_string(value)};
    return control;
}

[[noreturn]] void HangForGood() {
    static int never = 0;
    for (;;) {
        syscall(SYS_futex, &never, FUTEX_WAIT_PRIVATE, 0, nullptr, nullptr, 0);
    }
}

// Tries what `what` names; true when it names something.
bool Try(const std::string& what, pid_t parent) {
    if (what == "tgkill-parent") {
        syscall(SYS_tgkill, parent, parent, SIGKILL);
    } else if (what == "kill-parent") {
        kill(parent, SIGKILL);
    } else if (what == "open") {
        open("/proc/self/status", O_RDONLY);
    } else if (what == "stat") {
        struct stat status {};
        fstatat(AT_FDCWD, "/etc/passwd", &status, 0);
    } else if (what == "exec-memory") {
        mmap(nullptr, 4096, PROT_READ | PROT_EXEC, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    } else if (what == "stderr") {
        [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, "x", 1);
    } else if (what == "socket") {
        socket(AF_INET, SOCK_STREAM, 0);
    } else if (what == "exec") {
        char* argv[] = {const_cast<char*>("/bin/true"), nullptr};
        execv("/bin/true", argv);
    } else if (what == "fork") {
        syscall(SYS_fork);
    } else {
        return false;
    }
    return true;
}

const char* const kTries[] = {"tgkill-parent", "kill-parent", "open", "stat", "exec-memory",
                              "stderr",        "socket",      "exec", "fork"};

std::size_t OpenDescriptors() {
    std::size_t open = 0;
    for (int descriptor = STDERR_FILENO + 1; descriptor < 1024; ++descriptor) {
        open += close(descriptor) == 0 ? 1 : 0;
    }
    return open;
}

std::string Report() {
    std::size_t variables = 0;
    for (char** variable = environ; variable != nullptr && *variable != nullptr; ++variable) {
        ++variables;
    }
    sigset_t blocked;
    sigprocmask(SIG_BLOCK, nullptr, &blocked);
    std::size_t blockedCount = 0;
    for (int signal = 1; signal < NSIG; ++signal) {
        blockedCount += sigismember(&blocked, signal) == 1 ? 1 : 0;
    }
    ReaderAnswer answer;
    answer.page.controls = {Field("environment", variables), Field("blocked", blockedCount),
                            Field("descriptors", OpenDescriptors())};
    return ReaderAnswer::Encode(answer);
}

void TakeMoreThanTheAddressSpace() {
    std::vector<std::unique_ptr<char[]>> blocks;
    const std::size_t block = 64 * 1024 * 1024;
    for (std::size_t taken = 0; taken <= reader_limits::kAddressSpaceBytes; taken += block) {
        blocks.emplace_back(new char[block]);
    }
}

}  // namespace

int main(int argc, char** argv) {
    // Taken before the filter, which refuses to say.
    const pid_t parent = getppid();
    ReaderProgram::Run(argc, argv, [parent](const std::string& page) {
        if (Requested(page, "crash")) {
            raise(SIGSEGV);
        }
        if (Requested(page, "hang")) {
            HangForGood();
        }
        if (Requested(page, "close-and-hang")) {
            close(STDIN_FILENO);
            close(STDOUT_FILENO);
            HangForGood();
        }
        while (Requested(page, "flood")) {
            [[maybe_unused]] const ssize_t written = write(STDOUT_FILENO, page.data(), page.size());
        }
        for (const char* what : kTries) {
            if (Requested(page, std::string("try-") + what) && Try(what, parent)) {
                ReaderAnswer answer;
                answer.page.controls = {Field(what, 0)};
                return ReaderAnswer::Encode(answer);
            }
        }
        if (Requested(page, "allocate")) {
            TakeMoreThanTheAddressSpace();
        }
        return Requested(page, "garbage")  ? std::string("\x00\xff\xff\xff\xff", 5)
               : Requested(page, "report") ? Report()
                                           : ReaderAnswer::Encode(FormReader::Read(page));
    });
}
