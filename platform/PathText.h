#pragma once
// A path is the file system's bytes (UTF-8 here, but any bytes but NUL), while
// every text of the core is Windows-1252. These are the two places a path
// becomes text: shown to the user, and kept in the settings.

#include <filesystem>
#include <string>
#include <string_view>

namespace gb::paths {

// The path as the user reads it, in any script: its bytes as UTF-8 text, each
// byte outside a well-formed UTF-8 sequence shown as U+FFFD. This is UTF-8,
// not 1252: it goes to the screen as it is. The path keeps the bytes for
// opening.
std::string ShownUtf8(const std::filesystem::path& path);

// The path in a message whose whole text is 1252: '?' for each character
// 1252 cannot hold.
std::string ShownCp1252(const std::filesystem::path& path);

// The path as a settings text that gives back exactly its bytes, and that no
// other path shares. See PathText.cpp for the form.
std::string ToSettingText(const std::filesystem::path& path);

// The path a settings text names: exactly the stored one for a text of this
// version; for an entry of an earlier version that two names could have
// written, the one of them that exists (of two, the one written last).
std::filesystem::path FromSettingText(std::string_view text);

}  // namespace gb::paths
