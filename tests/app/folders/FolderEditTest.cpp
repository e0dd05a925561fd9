// Editing one folder from the tree: the editor each folder gets and storing
// the folder dialog's values.

#include <gtest/gtest.h>

#include "app/core/folders/FolderEdit.h"
#include "itemdb/AucDoc.h"
#include "itemdb/FolderKind.h"
#include "tests/app/folders/OneSellerProfile.h"

using namespace gb::itemdb;
using gb::app::FolderEditor;
using gb::app::FolderEditValues;

namespace {

class FolderEditTest : public OneSellerProfile {};

TEST(FolderEditorTest, EachFolderGetsItsEditor) {
    EXPECT_EQ(gb::app::EditorFor(160, folder::Reports, false), FolderEditor::ReportSheet);
    EXPECT_EQ(gb::app::EditorFor(folder::SearchResults, folder::Reports, false),
              FolderEditor::Columns);
    EXPECT_EQ(gb::app::EditorFor(161, folder::Reports, true), FolderEditor::Columns);
    EXPECT_EQ(gb::app::EditorFor(162, folder::WebSites, false), FolderEditor::WebLink);
    EXPECT_EQ(gb::app::EditorFor(114, folder::UserGuide, false), FolderEditor::WebLink);
    EXPECT_EQ(gb::app::EditorFor(163, folder::ByStatus, false), FolderEditor::Columns);
}

TEST_F(FolderEditTest, AFixedFolderKeepsItsNameButTakesItsColumns) {
    ASSERT_TRUE(gb::app::StoreFolderEdit(document.EditFolders(), folder::SearchResults,
                                         {"Found", "Anything", "#AB", false}));
    const auto stored = gb::app::ReadFolderEdit(document.EditFolders(), folder::SearchResults);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->name, "Search Results");
    EXPECT_EQ(stored->description, "Items matching most recent search criteria");
    EXPECT_EQ(stored->columnSet, "#AB");
    EXPECT_TRUE(stored->fixed);
}

TEST_F(FolderEditTest, TheNameFollowsTheLabelRule) {
    const std::int32_t sample = ChildOf(folder::ByStatus, folder::Sample);
    CFolderTree& tree = document.EditFolders();
    ASSERT_TRUE(gb::app::StoreFolderEdit(tree, sample, {"", "Paid", "!", false}));
    EXPECT_EQ(gb::app::ReadFolderEdit(tree, sample)->name, "Sample - Rename this");
    ASSERT_TRUE(gb::app::StoreFolderEdit(tree, sample, {std::string(80, 'n'), "Paid", "!", false}));
    EXPECT_EQ(gb::app::ReadFolderEdit(tree, sample)->name, std::string(59, 'n'));
    EXPECT_FALSE(gb::app::StoreFolderEdit(tree, 999, {"x", "", "!", false}));
}

}  // namespace
