// The rows the item list measures to size its columns: whatever the number
// of rows, each column's widest-looking texts are among the few measured.

#include <gtest/gtest.h>

#include <string>

#include "app/core/columns/WidestTexts.h"

using gb::app::WidestTexts;

namespace {

TEST(WidestTextsTest, TheLongestTextOfAnyRowIsAmongTheMeasuredOnes) {
    // 307 rows of short addresses, the longest on the last row; a second
    // column whose longest text is on the first row.
    WidestTexts widest(2);
    for (std::size_t row = 0; row < 307; ++row) {
        widest.Add(row, 0,
                   row == 306 ? "collector.of.antique.brass@example-auctions.com" : "a@b.com");
        widest.Add(row, 1, row == 0 ? "12/31/2023 11:59:59 PM" : "1/1/2023 1:00:00 AM");
    }
    const std::vector<std::size_t> addresses = widest.Rows(0);
    ASSERT_EQ(addresses.size(), WidestTexts::kCandidates);
    EXPECT_EQ(addresses.front(), 306u);
    EXPECT_EQ(widest.Rows(1).front(), 0u);
    // Of texts that look alike, the first rows are kept.
    EXPECT_EQ(addresses[1], 0u);
    EXPECT_EQ(addresses.back(), WidestTexts::kCandidates - 2);
}

TEST(WidestTextsTest, WideLettersCountForMoreThanNarrowOnes) {
    EXPECT_GT(WidestTexts::ApparentWidth("WWWW"), WidestTexts::ApparentWidth("iiiiiii"));
    EXPECT_GT(WidestTexts::ApparentWidth("Bowl"), WidestTexts::ApparentWidth("1.11"));
    WidestTexts widest(1, 1);
    widest.Add(0, 0, "illicit list");
    widest.Add(1, 0, "MEMO WAWM");
    EXPECT_EQ(widest.Rows(0), std::vector<std::size_t>{1});
}

TEST(WidestTextsTest, AFewRowsOrNoColumnGiveWhatThereIs) {
    WidestTexts widest(3);
    widest.Add(0, 1, "short");
    widest.Add(1, 1, "a longer text");
    widest.Add(2, 7, "no such column");
    EXPECT_TRUE(widest.Rows(0).empty());
    EXPECT_EQ(widest.Rows(1), (std::vector<std::size_t>{1, 0}));
    EXPECT_TRUE(widest.Rows(7).empty());
}

}  // namespace
