// Reads a path kept in the settings. Every path must come back as exactly its
// own bytes, and a damaged settings text must never be read past its end.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/PathText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // A path holds no NUL byte: everything before the first one is a path.
    const std::string path(bytes.substr(0, bytes.find('\0')));
    if (gb::paths::FromSettingText(gb::paths::ToSettingText(path)).native() != path) {
        std::abort();
    }
    // The rest, marked as this version writes, read as a stored text.
    if (path.size() < bytes.size()) {
        (void)gb::paths::FromSettingText(bytes.substr(path.size()));
    }
    return 0;
}
