#include "template_editor/dialogs/DialogMessages.h"

#include "widgets/MessageBox.h"
#include "widgets/QtText.h"

namespace gb::editor {

namespace {

const QString kCaption = QStringLiteral("Template");

void TellQt(gb::widgets::ModalRunner& runner, QWidget* parent, const QString& text) {
    gb::widgets::ShowMessage(runner, parent,
                             {kCaption, text, QMessageBox::Warning, QMessageBox::Ok});
}

}  // namespace

void Tell(gb::widgets::ModalRunner& runner, QWidget* parent, std::string_view text) {
    TellQt(runner, parent, gb::widgets::ToQt(text));
}

void TellUtf8(gb::widgets::ModalRunner& runner, QWidget* parent, std::string_view text) {
    TellQt(runner, parent, gb::widgets::Utf8ToQt(text));
}

bool Ask(gb::widgets::ModalRunner& runner, QWidget* parent, std::string_view question) {
    return gb::widgets::ShowMessage(runner, parent,
                                    {kCaption, gb::widgets::ToQt(question), QMessageBox::Question,
                                     QMessageBox::Yes | QMessageBox::No}) == QMessageBox::Yes;
}

QMessageBox::StandardButton AskOrCancel(gb::widgets::ModalRunner& runner, QWidget* parent,
                                        std::string_view question) {
    return gb::widgets::ShowMessage(runner, parent,
                                    {kCaption, gb::widgets::ToQt(question), QMessageBox::Question,
                                     QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel});
}

}  // namespace gb::editor
