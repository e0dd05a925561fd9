#include "retrieval/reader/ReaderProgram.h"

#include <unistd.h>

#include <charconv>
#include <new>
#include <optional>
#include <string_view>

#include "retrieval/reader/PageReaderLimits.h"
#include "retrieval/reader/ReaderConfinement.h"
#include "retrieval/reader/ReaderStreams.h"

namespace gb::retrieval {

namespace {

// The parent's process id given as the one argument, or nothing.
std::optional<pid_t> Parent(int argc, char** argv) {
    if (argc != 2) {
        return std::nullopt;
    }
    const std::string_view text = argv[1];
    pid_t parent = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parent);
    if (error != std::errc() || end != text.data() + text.size() || parent <= 1) {
        return std::nullopt;
    }
    return parent;
}

}  // namespace

void ReaderProgram::Run(int argc, char** argv, const AnswerFor& answerFor) {
    namespace limits = reader_limits;
    const std::optional<pid_t> parent = Parent(argc, argv);
    if (!parent || !ReaderConfinement::Apply(*parent)) {
        _exit(limits::kExitNotConfined);
    }
    try {
        const std::optional<std::string> page = ReaderStreams::ReadPage(limits::kMaxPageBytes);
        if (!page) {
            _exit(limits::kExitNoPage);
        }
        _exit(ReaderStreams::WriteAnswer(answerFor(*page)) ? 0 : limits::kExitNoAnswer);
    } catch (const std::bad_alloc&) {
        _exit(limits::kExitOutOfMemory);
    }
}

}  // namespace gb::retrieval
