#include <gtest/gtest.h>

#include <vector>

#include "FakeServices.h"
#include "app/common/ShellLinkOpener.h"
#include "app/core/CommandMap.h"
#include "app/ui/help/HelpCommands.h"
#include "tests/support/TempFolder.h"
#include "widgets/HelpService.h"

namespace {

using namespace gb::app::ui;

class RecordingOpener final : public gb::widgets::HelpOpener {
public:
    bool Open(const QUrl& address) override {
        fragments.push_back(address.fragment());
        return true;
    }

    std::vector<QString> fragments;
};

TEST(HelpCommandsTest, HelpTopicsOpenTheContentsAndF1TheMainWindowsPlace) {
    RecordingOpener opener;
    gb::widgets::HelpService help("/opt/Lotkeeper/Lotkeeper.html", opener);
    gb::app::CommandMap commands;
    BindHelpCommands(commands, help);
    for (const int id :
         {help_cmd::HelpTopics, help_cmd::HelpFinder, help_cmd::ContextHelp, help_cmd::Help}) {
        EXPECT_TRUE(commands.ExecuteCommand(id)) << id;
    }
    EXPECT_EQ(opener.fragments,
              (std::vector<QString>{"contents", "contents", "contents", "context-3"}));
}

TEST(HelpCommandsTest, WithTheHelpFileGoneF1NamesItAndHandsTheDesktopNothing) {
    gb::test::TempFolder folder;
    FakeServices services;
    ShellLinkOpener opener(services.shell, services.messages);
    gb::widgets::HelpService help(folder / "Lotkeeper.html", opener);
    gb::app::CommandMap commands;
    BindHelpCommands(commands, help);

    EXPECT_TRUE(commands.ExecuteCommand(help_cmd::Help));
    EXPECT_TRUE(services.shell.links.empty());
    ASSERT_EQ(services.messages.shown.size(), 1u);
    EXPECT_EQ(services.messages.shown[0], "The help file \"" +
                                              (folder / "Lotkeeper.html").string() +
                                              "\" is missing. Install Gavelbook again to "
                                              "restore it.");

    // Back in place, the guide opens in the desktop's browser.
    folder.Write("Lotkeeper.html", "<html></html>");
    EXPECT_TRUE(commands.ExecuteCommand(help_cmd::Help));
    ASSERT_EQ(services.shell.links.size(), 1u);
    EXPECT_EQ(services.shell.links[0],
              "file://" + (folder / "Lotkeeper.html").string() + "#context-3");
    EXPECT_EQ(services.messages.shown.size(), 1u);
}

}  // namespace
