#pragma once
// Reads the forms of a page from the network in the page-reading program, a
// process of its own under the kernel's limits: gumbo has no bounds of its
// own, and a page that crashes it, or makes it work or hold memory without
// end, must cost that page, never the program. The program is installed
// beside this library.

#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <string_view>

#include "retrieval/browser/CancelSignal.h"
#include "retrieval/browser/PageForms.h"
#include "retrieval/browser/ReaderProcess.h"
#include "retrieval/reader/PageReaderLimits.h"

namespace gb::retrieval {

// A page that could not be read; the message says why.
class PageNotRead : public std::runtime_error {
public:
    enum class Reason {
        TooDeep,              // it nests its elements deeper than any real page
        TooLarge,             // it is too large, or too costly to read
        ReaderFailed,         // the reader crashed, hung or answered nonsense
        ReaderMissing,        // the reader is not installed
        ReaderNotExecutable,  // the reader is there, but no program this user may run
        LimitTooLow,          // the user's limits leave the reader too little to read any page
        Cancelled,            // the read was cancelled
    };

    PageNotRead(Reason reason, const std::string& message)
        : std::runtime_error(message), reason_(reason) {}
    Reason WhyNot() const { return reason_; }

private:
    Reason reason_;
};

class PageReader {
public:
    // The program's name in the folder of this library.
    static constexpr char kProgramName[] = "PageReader";

    explicit PageReader(std::filesystem::path program,
                        std::chrono::milliseconds backstop = reader_limits::kBackstop);

    // The installed reader: the program beside this library, found once.
    static const PageReader& Installed();

    struct Reading {
        PageForms page;
        std::chrono::microseconds cpuTime{0};  // what the reader used
    };
    // Throws PageNotRead. A raised `cancel` ends the read at once.
    Reading Read(std::string_view utf8, const CancelSignal* cancel = nullptr) const;

    const std::filesystem::path& Program() const { return program_; }

private:
    std::filesystem::path program_;
    std::chrono::milliseconds backstop_;
};

}  // namespace gb::retrieval
