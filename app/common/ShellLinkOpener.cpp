#include "app/common/ShellLinkOpener.h"

#include <filesystem>

#include "app/core/MessageService.h"
#include "app/core/ShellService.h"
#include "platform/PathText.h"
#include "widgets/QtText.h"

namespace gb::app::ui {

using gb::widgets::FromQt;

bool ShellLinkOpener::OpenLink(const std::string& address) {
    if (shell_.OpenLink(address)) {
        return true;
    }
    messages_.Show(gb::widgets::CannotOpenLinkText(address), MessageButtons::Ok,
                   MessageIcon::Warning);
    return false;
}

bool ShellLinkOpener::Open(const QUrl& address) {
    // A browser handed a file that is not there shows only its own error.
    const std::filesystem::path helpFile = gb::widgets::PathFromQt(address.toLocalFile());
    std::error_code error;
    if (!std::filesystem::is_regular_file(helpFile, error)) {
        messages_.ShowUtf8(gb::widgets::MissingHelpFileText(gb::paths::ShownUtf8(helpFile)),
                           MessageButtons::Ok, MessageIcon::Warning);
        return false;
    }
    if (shell_.OpenLink(FromQt(address.toString()))) {
        return true;
    }
    messages_.ShowUtf8(gb::widgets::NoHelpProgramText(gb::paths::ShownUtf8(helpFile)),
                       MessageButtons::Ok, MessageIcon::Warning);
    return false;
}

}  // namespace gb::app::ui
