// A page reader gone wrong, for the tests: it starts a child that writes its
// process id to the output and waits, and waits itself; neither reads nor
// answers.

#include <unistd.h>

#include <string>

int main() {
    if (fork() == 0) {
        const std::string pid = std::to_string(getpid());
        [[maybe_unused]] const ssize_t written = write(STDOUT_FILENO, pid.data(), pid.size());
    }
    for (;;) {
        pause();
    }
}
