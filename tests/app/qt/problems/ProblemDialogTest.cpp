// "There is a problem..." shows the summary and details logs of a failed
// update run on two tabs over one read-only text.

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QTabBar>

#include <gtest/gtest.h>

#include <string>

#include "Screenshots.h"
#include "app/dialogs/problems/CProblemDlg.h"

namespace {

TEST(ProblemDialogTest, TheTabsSwitchBetweenSummaryAndDetails) {
    const gb::app::RetrievalProblems problems{"Version 1.98\r\nwalt: sign-in failed",
                                              "Version 1.98\r\nGET /signin\r\nHTTP 500 \xe9t\xe9"};
    gb::app::ui::CProblemDlg dialog(problems);
    EXPECT_EQ(dialog.windowTitle(), "There is a problem...");
    ASSERT_EQ(dialog.Tabs()->count(), 2);
    EXPECT_EQ(dialog.Tabs()->tabText(0), "Summary");
    EXPECT_EQ(dialog.Tabs()->tabText(1), "Details");
    EXPECT_EQ(dialog.Tabs()->currentIndex(), 0);
    EXPECT_EQ(dialog.ShownText(), "Version 1.98\nwalt: sign-in failed");
    EXPECT_TRUE(dialog.findChild<QPlainTextEdit*>()->isReadOnly());

    dialog.show();
    QTest::mouseClick(dialog.Tabs(), Qt::LeftButton, {}, dialog.Tabs()->tabRect(1).center());
    EXPECT_EQ(dialog.ShownText(),
              QString::fromUtf8("Version 1.98\nGET /signin\nHTTP 500 \u00e9t\u00e9"));
    dialog.Tabs()->setCurrentIndex(0);
    EXPECT_EQ(dialog.ShownText(), "Version 1.98\nwalt: sign-in failed");
}

TEST(ProblemDialogTest, LongLinesWrapWithinTheDialog) {
    // Each seller's failure is one long line; an address has no blank to
    // break at.
    std::string summary = "Version 1.98\r\n";
    for (const char* seller : {"eBay USA:walt", "eBay USA:tess"}) {
        summary += std::string("Failure on site 1: ") + seller +
                   ": The auction site could not be reached. Your internet connection may be "
                   "down, or the site may be busy; try again later.\r\n";
    }
    const std::string details =
        "Version 1.98\r\nSite 1 could not load https://signin.example.com/ws/"
        "ISAPI.dll?SignIn&co_partnerId=2&siteid=0&UsingSSL=1&ru=https%3A%2F%2Fmy.example.com\r\n";
    gb::app::ui::CProblemDlg dialog(gb::app::RetrievalProblems{summary, details});
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    auto* text = dialog.findChild<QPlainTextEdit*>();
    for (const int tab : {0, 1}) {
        dialog.OnSelchangeTab(tab);
        QApplication::processEvents();
        EXPECT_EQ(text->horizontalScrollBar()->maximum(), 0) << tab;
    }
    if (!gb::test::ScreenshotFolder().isEmpty()) {
        dialog.OnSelchangeTab(0);
        gb::test::SaveScreenshot(dialog, "problem-dialog.png");
    }
}

TEST(ProblemDialogTest, WithoutLogsBothTabsShowTheVersionLine) {
    gb::app::ui::CProblemDlg dialog(
        gb::app::RetrievalProblems{"Version 1.98\r\n", "Version 1.98\r\n"});
    EXPECT_EQ(dialog.ShownText(), "Version 1.98\n");
    dialog.OnSelchangeTab(1);
    EXPECT_EQ(dialog.ShownText(), "Version 1.98\n");
}

}  // namespace
