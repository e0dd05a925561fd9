// The profile document announces its own changes through one channel: items
// added, stored anew, moved, merged or destroyed by a merge, a folder's parts
// and the tree's shape, the folder opened, the profile's name, a profile made
// or read, an update run's end; a compound operation tells its changes as one
// batch once it is done.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "AucDocDoubles.h"
#include "ItemListTestItems.h"
#include "itemdb/AucDoc.h"
#include "itemdb/DocumentEvent.h"
#include "platform/Clock.h"
#include "tests/support/TempFolder.h"

using namespace gb::itemdb;

namespace {

class RecordingObserver final : public DocumentListener {
public:
    void OnDocumentEvent(const DocumentEvent& event) override {
        using Kind = DocumentEvent::Kind;
        const std::string item = event.item ? " " + std::string(event.item->GetAuctionId()) : "";
        switch (event.kind) {
            case Kind::ItemAdded:
                events.push_back("added" + item);
                break;
            case Kind::ItemChanged:
                events.push_back("changed" + item);
                break;
            case Kind::ItemMoved:
                events.push_back("moved" + item);
                break;
            case Kind::ItemRemoved:
                events.push_back("removed" + item);
                break;
            case Kind::RowMerged:
                events.push_back("merged" + item);
                break;
            case Kind::FolderChanged:
                events.push_back("folder " + std::to_string(event.folderId) + " part " +
                                 std::to_string(static_cast<int>(event.part)));
                break;
            case Kind::FolderTreeChanged:
                events.push_back("folders");
                break;
            case Kind::FolderOpened:
                events.push_back("opened " + std::to_string(event.folderId));
                break;
            case Kind::ProfileChanged:
                events.push_back("profile");
                break;
            case Kind::DocumentReplaced:
                events.push_back("replaced " + std::to_string(*event.hint));
                break;
            case Kind::RunEnded:
                events.push_back("run ended " + std::to_string(*event.hint));
                break;
        }
    }

    std::vector<std::string> events;
};

// Looks at the document while it is told of a change.
class Probe final : public DocumentListener {
public:
    explicit Probe(std::function<void(const DocumentEvent&)> look) : look_(std::move(look)) {}
    void OnDocumentEvent(const DocumentEvent& event) override { look_(event); }

private:
    std::function<void(const DocumentEvent&)> look_;
};

class DocumentEventsTest : public ::testing::Test {
protected:
    DocumentEventsTest() {
        doc_.SetHost(&host_);
        doc_.SetProfileName("Shop");
        doc_.GetSellerList().AddSeller("bob", "eBay USA", "{USA}");
        doc_.CheckFolders();
        doc_.GetItemList().AddItem(KeyedItem("s", "05"), folder::InProgress);
        doc_.GetItemList().AddItem(KeyedItem("s", "10"), folder::AuctionEnded);
        doc_.GetEvents().Add(&observer_);
    }
    ~DocumentEventsTest() override { doc_.GetEvents().Remove(&observer_); }

    RecordingHost host_;
    CAucDoc doc_;
    RecordingObserver observer_;
};

TEST_F(DocumentEventsTest, AddingStoringOrMovingAnItemAnnouncesIt) {
    CItemList& items = doc_.GetItemList();
    items.SetFilter(CItemFilter());
    const std::vector<CItemList::ItemId> ids = DisplayedItemIds(items);
    items.ReplaceItem(KeyedItem("s", "05"), ids[0]);
    items.MoveItem(ids[1], folder::Archive);
    items.AddNewItem(KeyedItem("s", "20"), folder::AuctionEnded);
    EXPECT_EQ(observer_.events, (std::vector<std::string>{"changed 05", "moved 10", "added 20"}));

    // An identity that finds nothing changes nothing and announces nothing.
    items.RemoveAll();
    observer_.events.clear();
    items.ReplaceItem(KeyedItem("s", "05"), ids[0]);
    EXPECT_TRUE(observer_.events.empty());
}

TEST_F(DocumentEventsTest, EachMergedRowAnnouncesItsItem) {
    const gb::FixedClock clock{gb::DateTime::FromCivil(2023, 3, 5, 12, 0)};
    const gb::ScopedClock scoped{clock};
    CItemList& items = doc_.GetItemList();
    items.AddItem(KeyedItem("eBay USA", "1003"), folder::DeletedItems);
    items.SetFilter(CItemFilter());
    // By the time its removal is told, the item has left its list and the
    // totals of the folder on display.
    int toldRemoved = 0;
    int shownBefore = 0;
    Probe probe([&](const DocumentEvent& event) {
        if (event.kind == DocumentEvent::Kind::ItemRemoved) {
            ++toldRemoved;
            EXPECT_FALSE(items.FindItem("eBay USA", "1003", nullptr, folder::DeletedItems));
            EXPECT_EQ(items.GetTotals().GetCount(), shownBefore - 1);
            EXPECT_EQ(event.item->GetAuctionId(), "1003");
        }
    });
    doc_.GetEvents().Add(&probe);
    items.MergeRow("eBay USA", RunningRow("1001"), 250, 0);
    items.MergeRow("eBay USA", EndedRow("1002"), 250, 0);
    // A deleted item a site still reports is destroyed and filed anew.
    shownBefore = items.GetTotals().GetCount();
    items.MergeRow("eBay USA", EndedRow("1003"), 250, 0);
    EXPECT_EQ(observer_.events, (std::vector<std::string>{"merged 1001", "merged 1002",
                                                          "removed 1003", "merged 1003"}));
    EXPECT_EQ(toldRemoved, 1);
    doc_.GetEvents().Remove(&probe);
}

TEST_F(DocumentEventsTest, FolderChangesNameTheFolderAndPartButAnUnchangedFilterIsNot) {
    CFolderTree& tree = doc_.EditFolders();
    const std::int32_t added = tree.AddNode(folder::ByStatus, folder::Root, folder::Root);
    tree.SetCurName("Shipped");
    CItemFilter filter = *tree.GetCurFilter();
    tree.SetCurFilter(filter);
    filter.AddStatus(added);
    tree.SetCurFilter(filter);
    tree.SetCurColumnsOrURL("\"ABC");
    tree.DeleteNode(added);
    const std::string folder = "folder " + std::to_string(added) + " part ";
    EXPECT_EQ(observer_.events,
              (std::vector<std::string>{
                  "folders", folder + std::to_string(static_cast<int>(FolderPart::Name)),
                  folder + std::to_string(static_cast<int>(FolderPart::Filter)),
                  folder + std::to_string(static_cast<int>(FolderPart::Columns)), "folders"}));

    observer_.events.clear();
    doc_.EnsureSellerFolders();
    doc_.GetSellerList().AddSeller("amy", "eBay UK", "{UK}");
    doc_.EnsureSellerFolders();
    EXPECT_FALSE(observer_.events.empty());
}

// A profile made or read is one event, told once its contents stand; nothing
// of the emptying or reading before it is told.
TEST_F(DocumentEventsTest, AProfileMadeOrReadIsAnnouncedWithItsHintAndKeepsTheListeners) {
    const gb::test::TempFolder folder;
    ASSERT_TRUE(doc_.OnSaveDocument(folder / "Shop.pro"));
    doc_.SetProfileName("Other");
    doc_.GetItemList().RemoveAll();
    observer_.events.clear();
    std::vector<std::string> seen;
    Probe probe([&](const DocumentEvent&) {
        const CItemList& items = doc_.GetItemList();
        seen.push_back(doc_.GetProfileName() + " " +
                       std::to_string(items.GetStateList(folder::InProgress)->Size() +
                                      items.GetStateList(folder::AuctionEnded)->Size()));
    });
    doc_.GetEvents().Add(&probe);
    ASSERT_TRUE(doc_.OnOpenDocument(folder / "Shop.pro"));
    EXPECT_EQ(observer_.events, std::vector<std::string>{"replaced 1"});
    EXPECT_EQ(seen, std::vector<std::string>{"Shop 2"});
    doc_.GetEvents().Remove(&probe);

    // The tree read from the file announces through this document.
    observer_.events.clear();
    doc_.EditFolders().SetCurName("Renamed");
    EXPECT_EQ(observer_.events.size(), 1u);

    observer_.events.clear();
    ASSERT_TRUE(doc_.OnNewDocument());
    EXPECT_EQ(observer_.events, std::vector<std::string>{"replaced 0"});
}

// A listener that goes away while another is told is not told afterwards.
TEST_F(DocumentEventsTest, AListenerRemovedMeanwhileIsNotTold) {
    struct Remover final : DocumentListener {
        DocumentEvents* events = nullptr;
        DocumentListener* other = nullptr;
        void OnDocumentEvent(const DocumentEvent&) override { events->Remove(other); }
    } remover;
    doc_.GetEvents().Remove(&observer_);
    remover.events = &doc_.GetEvents();
    remover.other = &observer_;
    doc_.GetEvents().Add(&remover);
    doc_.GetEvents().Add(&observer_);
    doc_.EditFolders().SetCurName("Renamed");
    EXPECT_TRUE(observer_.events.empty());
    doc_.GetEvents().Remove(&remover);
}

// Every folder the document opens is told, the same one again included (a
// double click reloads a web folder's page); a name that differs is told once.
TEST_F(DocumentEventsTest, TheFolderOpenedAndTheProfilesNameAreAnnounced) {
    const std::int32_t before = doc_.GetSelectedFolderId();
    ASSERT_TRUE(doc_.SelectFolder(folder::SearchResults));
    ASSERT_TRUE(doc_.SelectFolder(folder::SearchResults));
    EXPECT_FALSE(doc_.SelectFolder(9999));
    doc_.SetProfileName("Shop");
    doc_.SetProfileName("Corner Shop");
    const std::string opened = "opened " + std::to_string(folder::SearchResults);
    EXPECT_EQ(observer_.events, (std::vector<std::string>{opened, opened, "profile"}));
    EXPECT_NE(before, folder::SearchResults);
}

// A hold keeps the events of a compound operation and tells them once it is
// done, in order, one event for what several said; nested holds tell at the
// outermost one's end.
TEST_F(DocumentEventsTest, AHoldTellsItsEventsAsOneBatchOnceTheOperationIsDone) {
    CFolderTree& tree = doc_.EditFolders();
    {
        const DocumentEvents::Hold outer(doc_.GetEvents());
        {
            const DocumentEvents::Hold inner(doc_.GetEvents());
            const std::int32_t added = tree.AddNode(folder::ByStatus, folder::Root, folder::Root);
            tree.SetCurName("Shipped");
            tree.SetCurName("Sent");
            doc_.SelectFolder(added);
            doc_.SelectFolder(folder::SearchResults);
            tree.DeleteNode(added);
        }
        EXPECT_TRUE(observer_.events.empty());
    }
    ASSERT_EQ(observer_.events.size(), 3u);
    EXPECT_EQ(observer_.events[0].rfind("folder ", 0), 0u);
    EXPECT_EQ(observer_.events[1], "opened " + std::to_string(folder::SearchResults));
    EXPECT_EQ(observer_.events[2], "folders");
}

// A replaced profile stands alone: whatever was kept before it, or raised after
// it in the same batch, the views start afresh from the profile as it stands.
TEST_F(DocumentEventsTest, AReplacedProfileStandsAloneInItsBatch) {
    {
        const DocumentEvents::Hold batch(doc_.GetEvents());
        doc_.SelectFolder(folder::SearchResults);
        ASSERT_TRUE(doc_.OnNewDocument());
        doc_.SetProfileName("Fresh");
    }
    EXPECT_EQ(observer_.events, std::vector<std::string>{"replaced 0"});
}

// An item's removal is told at once, while the item lives, and takes the kept
// events of that item with it: none of them names a destroyed item later.
TEST_F(DocumentEventsTest, AnItemRemovedDuringABatchIsToldAtOnceAndItsKeptEventsGo) {
    const gb::FixedClock clock{gb::DateTime::FromCivil(2023, 3, 5, 12, 0)};
    const gb::ScopedClock scoped{clock};
    CItemList& items = doc_.GetItemList();
    items.AddItem(KeyedItem("eBay USA", "1003"), folder::DeletedItems);
    items.SetFilter(CItemFilter());
    std::vector<std::string> whileHeld;
    {
        const DocumentEvents::Hold batch(doc_.GetEvents());
        CItemList::ListPos deleted;
        ASSERT_TRUE(items.FindItem("eBay USA", "1003", &deleted, folder::DeletedItems));
        CAucItem edited = *items.GetItem(deleted);
        edited.SetItemNote("kept");
        items.ReplaceItem(edited, items.IdOf(*items.GetItem(deleted)));
        items.MergeRow("eBay USA", RunningRow("1001"), 250, 0);
        items.MergeRow("eBay USA", EndedRow("1003"), 250, 0);
        whileHeld = observer_.events;
    }
    EXPECT_EQ(whileHeld, std::vector<std::string>{"removed 1003"});
    EXPECT_EQ(observer_.events,
              (std::vector<std::string>{"removed 1003", "merged 1001", "merged 1003"}));
}

// Deleting a folder treats its items and removes it as one batch, told once
// the folder is gone, and leaves the folder on display with its own filter.
TEST_F(DocumentEventsTest, AFolderDeletedIsOneBatchAndKeepsTheFilterOnDisplay) {
    CFolderTree& tree = doc_.EditFolders();
    const std::int32_t status = tree.AddNode(folder::ByStatus, folder::Root, folder::Root);
    CItemList& items = doc_.GetItemList();
    CItemFilter shown;
    shown.SetStateMask(CItemFilter::InProgressBit);
    items.SetFilter(shown);
    CAucItem ended = KeyedItem("s", "30");
    ended.SetStatus(status, false);
    items.AddItem(ended, folder::AuctionEnded);
    observer_.events.clear();
    bool goneWhenTold = true;
    Probe probe([&](const DocumentEvent&) { goneWhenTold &= !tree.FolderName(status); });
    doc_.GetEvents().Add(&probe);
    ASSERT_TRUE(doc_.DeleteStatusFolder(status));
    doc_.GetEvents().Remove(&probe);
    EXPECT_TRUE(goneWhenTold);
    EXPECT_EQ(observer_.events, (std::vector<std::string>{"changed 30", "folders"}));
    EXPECT_EQ(items.GetFilter(), shown);
    const std::vector<CItemList::ItemId> displayed = DisplayedItemIds(items);
    ASSERT_EQ(displayed.size(), 1u);
    EXPECT_EQ(displayed[0].GetAuctionId(), "05");
}

}  // namespace
