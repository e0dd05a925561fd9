// Adding and deleting folders on the profile: new folders beside the current
// one, grouping folders, and deleting with the question asked first, where the
// folder's items go and what is selected after.

#include <gtest/gtest.h>

#include "app/core/folders/FolderAddDelete.h"
#include "itemdb/AucDoc.h"
#include "itemdb/AucItem.h"
#include "itemdb/FolderKind.h"
#include "tests/app/folders/OneSellerProfile.h"

using namespace gb::itemdb;

namespace {

class FolderAddDeleteTest : public OneSellerProfile {};

TEST_F(FolderAddDeleteTest, ANewStatusListsEndedItemsWithThatStatus) {
    const std::int32_t sample = ChildOf(folder::ByStatus, folder::Sample);
    const auto added = gb::app::AddFolderBeside(document.EditFolders(), sample);
    ASSERT_TRUE(added);
    EXPECT_EQ(added->parentId, folder::ByStatus);
    EXPECT_EQ(added->type, folder::ByStatus);
    EXPECT_FALSE(added->heading);
    EXPECT_EQ(added->name, "Sample - Rename this");
    CFolderTree& tree = document.EditFolders();
    ASSERT_TRUE(tree.FindNode(added->id));
    EXPECT_EQ(tree.GetCurKind(), folder::Sample);
    EXPECT_EQ(tree.GetCurColumnsOrURL().substr(0, 13), "-ABCDEFGHIJKL");
    EXPECT_EQ(tree.GetCurFilter()->GetStateMask(), 2);
    EXPECT_TRUE(tree.GetCurFilter()->HasStatus(added->id));
}

TEST_F(FolderAddDeleteTest, ANewFolderInsideAHeadingIsItsChild) {
    const auto added = gb::app::AddFolderBeside(document.EditFolders(), folder::ByCategory);
    ASSERT_TRUE(added);
    EXPECT_EQ(added->parentId, folder::ByCategory);
    CFolderTree& tree = document.EditFolders();
    ASSERT_TRUE(tree.FindNode(added->id));
    EXPECT_EQ(tree.GetCurFilter()->GetStateMask(), 7);
    EXPECT_TRUE(tree.GetCurFilter()->HasCategory(added->id));
}

TEST_F(FolderAddDeleteTest, ANewWebSiteGetsTheMakersPage) {
    const std::int32_t sample = ChildOf(folder::WebSites, folder::Sample);
    const auto added = gb::app::AddFolderBeside(document.EditFolders(), sample);
    ASSERT_TRUE(added);
    CFolderTree& tree = document.EditFolders();
    ASSERT_TRUE(tree.FindNode(added->id));
    EXPECT_EQ(tree.GetCurColumnsOrURL().rfind("https://", 0), 0u);
}

TEST_F(FolderAddDeleteTest, GroupingFoldersOnlyAmongCategoriesReportsAndWebSites) {
    EXPECT_FALSE(
        gb::app::AddGroupFolder(document.EditFolders(), ChildOf(folder::ByStatus, folder::Sample)));
    const auto added = gb::app::AddGroupFolder(document.EditFolders(), folder::Reports);
    ASSERT_TRUE(added);
    EXPECT_TRUE(added->heading);
    EXPECT_EQ(added->name, "New Folder");
    EXPECT_EQ(added->parentId, folder::Reports);
    EXPECT_FALSE(gb::app::AddFolderBeside(document.EditFolders(), 9999));
}

TEST_F(FolderAddDeleteTest, EachGroupAsksItsOwnQuestion) {
    EXPECT_EQ(gb::app::DeleteQuestion(folder::Auctions, true, "joe"),
              "Do you want to delete folder 'joe'?  Any items that are in this folder will be "
              "moved to the 'Deleted Items' folder.");
    EXPECT_EQ(gb::app::DeleteQuestion(folder::ByCategory, false, "Toys")
                  ->rfind("Do you want to delete category 'Toys'?", 0),
              0u);
    EXPECT_EQ(gb::app::DeleteQuestion(folder::Reports, false, "Sales")
                  ->rfind("Do you want to remove report 'Sales'?", 0),
              0u);
    EXPECT_EQ(gb::app::DeleteQuestion(folder::Reports, true, "Old")
                  ->rfind("Do you want to remove the folder 'Old' and any reports", 0),
              0u);
    EXPECT_FALSE(gb::app::DeleteQuestion(folder::WebSites, false, "Site"));
}

TEST_F(FolderAddDeleteTest, DeletingASellerFolderMovesItsItemsToDeletedItems) {
    document.GetSellerList().SetCurrent(0);
    const std::int32_t seller = document.GetSellerList().GetFolderId();
    CAucItem item;
    item.SetSite("eBay USA");
    item.SetAuctionId("555");
    item.SetFolderId(seller);
    ASSERT_TRUE(document.GetItemList().AddItem(item, folder::InProgress));

    EXPECT_TRUE(gb::app::DeleteFolder(document, seller, folder::Auctions));
    EXPECT_FALSE(document.EditFolders().FindNode(seller));
    EXPECT_TRUE(document.GetItemList().FindItem("eBay USA", "555", nullptr, folder::DeletedItems));
    EXPECT_FALSE(gb::app::DeleteFolder(document, seller, folder::Auctions));
}

TEST_F(FolderAddDeleteTest, DeletingTheSelectedFolderSelectsItsParent) {
    const std::int32_t status = ChildOf(folder::ByStatus, folder::Sample);
    ASSERT_TRUE(document.SelectFolder(status));
    ASSERT_TRUE(gb::app::DeleteFolder(document, status, folder::ByStatus));
    EXPECT_EQ(document.GetSelectedFolderId(), folder::ByStatus);
}

TEST_F(FolderAddDeleteTest, DeletingAFolderAroundTheSelectedOneSelectsItsParent) {
    const std::int32_t seller = ChildOf(folder::Root, folder::Sample);
    const std::int32_t attention = ChildOf(seller, folder::NeedsAttention);
    ASSERT_TRUE(document.SelectFolder(attention));
    ASSERT_TRUE(gb::app::DeleteFolder(document, seller, folder::Auctions));
    EXPECT_EQ(document.GetSelectedFolderId(), folder::Root);
}

TEST_F(FolderAddDeleteTest, DeletingAnotherFolderKeepsTheSelection) {
    const std::int32_t category = ChildOf(folder::ByCategory, folder::Sample);
    ASSERT_TRUE(document.SelectFolder(folder::SearchResults));
    ASSERT_TRUE(gb::app::DeleteFolder(document, category, folder::ByCategory));
    EXPECT_EQ(document.GetSelectedFolderId(), folder::SearchResults);
    EXPECT_FALSE(gb::app::DeleteFolder(document, category, folder::ByCategory));
}

}  // namespace
