// A process that reads one page as the program does, for the tests of what
// the reader takes from the program that starts it:
//   ReaderHost READER PAGE [as BYTES] [cpu SECONDS]
// sets its own limits on address space (hard and soft) and processor time
// (soft) as given, as a user's ulimit would, reads PAGE with the reader
// program READER and prints "read N" (N: the number of fields) or "refused R
// MESSAGE" (R: the reason's number). The kernel signals a process whose soft
// limit on processor time is 0 at once: the host ignores that signal, so that
// it lives to start the reader (which starts with default signals) and print.

#include <sys/resource.h>

#include <csignal>
#include <cstdlib>
#include <iostream>
#include <string>

#include "retrieval/browser/PageReader.h"

using namespace gb::retrieval;

int main(int argc, char** argv) {
    if (argc < 3 || argc % 2 != 1) {
        std::cerr << "usage: ReaderHost READER PAGE [as BYTES] [cpu SECONDS]\n";
        return 2;
    }
    std::signal(SIGXCPU, SIG_IGN);
    for (int i = 3; i + 1 < argc; i += 2) {
        const std::string limit = argv[i];
        const int resource = limit == "as" ? RLIMIT_AS : RLIMIT_CPU;
        rlimit given{};
        getrlimit(resource, &given);
        given.rlim_cur = std::strtoull(argv[i + 1], nullptr, 10);
        if (resource == RLIMIT_AS) {
            given.rlim_max = given.rlim_cur;
        }
        if (setrlimit(resource, &given) != 0) {
            std::cerr << "cannot set " << limit << "\n";
            return 2;
        }
    }
    try {
        const PageReader::Reading reading = PageReader(argv[1]).Read(argv[2]);
        std::cout << "read " << reading.page.controls.size() << std::endl;
    } catch (const PageNotRead& refused) {
        std::cout << "refused " << static_cast<int>(refused.WhyNot()) << " " << refused.what()
                  << std::endl;
    }
    return 0;
}
