#pragma once
// Message boxes, injectable so that tests never wait on a modal window.
// Texts are Windows-1252, but for those that name files (ShowUtf8).

#include <string_view>

#include "platform/Cp1252.h"

namespace gb::app {

enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MessageIcon { None, Information, Warning, Error, Question };
enum class MessageResult { Ok, Cancel, Yes, No };

class MessageService {
public:
    virtual MessageResult Show(std::string_view text, MessageButtons buttons = MessageButtons::Ok,
                               MessageIcon icon = MessageIcon::Warning) = 0;
    // A text in UTF-8: a message that names files as the file system names
    // them, in any script. A service that shows only 1252 gets '?' for what
    // 1252 cannot hold.
    virtual MessageResult ShowUtf8(std::string_view text,
                                   MessageButtons buttons = MessageButtons::Ok,
                                   MessageIcon icon = MessageIcon::Warning) {
        return Show(gb::cp1252::FromUtf8(text), buttons, icon);
    }

protected:
    ~MessageService() = default;
};

}  // namespace gb::app
