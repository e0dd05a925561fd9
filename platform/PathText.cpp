#include "platform/PathText.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "platform/Cp1252.h"

// How a path is kept in the settings (whose texts are 1252):
//  - A path of ASCII bytes only is kept as it is, as every version kept it.
//  - Any other path is kept as a NUL byte followed by its characters: each
//    well-formed UTF-8 character that 1252 holds as that 1252 letter (so
//    "Café" reads as itself in the settings file), every other byte as
//    "\xHH" (characters beyond 1252, bytes that are not UTF-8, and the
//    backslash itself). No path holds a NUL byte, so no entry that an earlier
//    version wrote starts with one, and the two forms never meet.
// Earlier versions kept a path beyond ASCII either as its 1252 letters (when
// 1252 held them all) or as its bytes unchanged. Such an entry can stand for
// two names: the bytes as written and the 1252 letters as UTF-8. Reading one
// takes the name that exists; of two that exist, the one written last; of
// none, the likelier reading (bytes when they are well-formed UTF-8).

namespace gb::paths {

namespace {

constexpr char kMarker = '\0';
constexpr char kEscape = '\\';

bool IsAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

void AppendEscaped(std::string& text, std::string_view bytes) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        text += kEscape;
        text += 'x';
        text += kHex[byte >> 4];
        text += kHex[byte & 0x0F];
    }
}

std::string MarkedText(std::string_view bytes) {
    std::string text(1, kMarker);
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        const std::size_t start = pos;
        const std::optional<char32_t> character = cp1252::NextUtf8(bytes, pos);
        const std::optional<unsigned char> letter =
            character ? cp1252::FromUnicode(*character) : std::nullopt;
        if (letter && *letter != kEscape) {
            text += static_cast<char>(*letter);
        } else {
            AppendEscaped(text, bytes.substr(start, pos - start));
        }
    }
    return text;
}

// The bytes of a marked text (without its marker); nothing when it is not
// one this form writes.
std::optional<std::string> BytesOfMarked(std::string_view text) {
    std::string bytes;
    for (std::size_t pos = 0; pos < text.size(); ++pos) {
        if (text[pos] != kEscape) {
            bytes += cp1252::ToUtf8(text.substr(pos, 1));
            continue;
        }
        if (text.size() - pos < 4 || text[pos + 1] != 'x') {
            return std::nullopt;
        }
        unsigned value = 0;
        const char* first = text.data() + pos + 2;
        const auto [end, error] = std::from_chars(first, first + 2, value, 16);
        if (error != std::errc() || end != first + 2 || value == 0) {
            return std::nullopt;
        }
        bytes += static_cast<char>(value);
        pos += 3;
    }
    return bytes;
}

std::optional<std::filesystem::file_time_type> WriteTime(const std::filesystem::path& path) {
    std::error_code error;
    const auto time = std::filesystem::last_write_time(path, error);
    return error ? std::nullopt : std::optional(time);
}

std::filesystem::path FromEarlierText(std::string_view text) {
    if (IsAscii(text)) {
        return std::filesystem::path(std::string(text));
    }
    const std::filesystem::path bytes{std::string(text)};
    const std::filesystem::path letters{cp1252::ToUtf8(text)};
    const bool bytesLikelier = cp1252::IsUtf8(text);
    const std::filesystem::path& likely = bytesLikelier ? bytes : letters;
    const std::filesystem::path& other = bytesLikelier ? letters : bytes;
    const auto likelyTime = WriteTime(likely);
    const auto otherTime = WriteTime(other);
    return otherTime && (!likelyTime || *otherTime > *likelyTime) ? other : likely;
}

}  // namespace

std::string ShownUtf8(const std::filesystem::path& path) {
    return cp1252::ValidUtf8(path.native());
}

std::string ShownCp1252(const std::filesystem::path& path) {
    return cp1252::FromUtf8(path.native());
}

std::string ToSettingText(const std::filesystem::path& path) {
    const std::string& bytes = path.native();
    return IsAscii(bytes) ? bytes : MarkedText(bytes);
}

std::filesystem::path FromSettingText(std::string_view text) {
    if (text.empty() || text.front() != kMarker) {
        return FromEarlierText(text);
    }
    // A marked text that this form cannot have written names nothing, rather
    // than a file the user never chose.
    return std::filesystem::path(BytesOfMarked(text.substr(1)).value_or(std::string()));
}

}  // namespace gb::paths
