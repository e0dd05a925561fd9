// A library that must never be loaded: loading it runs its constructor, which
// leaves a mark in the file GB_TEST_MARK_FILE names.

#include <cstdio>
#include <cstdlib>

namespace {

__attribute__((constructor)) void LeaveMark() {
    if (const char* mark = std::getenv("GB_TEST_MARK_FILE"); mark != nullptr) {
        if (std::FILE* file = std::fopen(mark, "w"); file != nullptr) {
            std::fputs("loaded\n", file);
            std::fclose(file);
        }
    }
}

}  // namespace
