#pragma once
// A new profile with one seller and the folders every profile starts with,
// for the tests that edit its folder tree.

#include <gtest/gtest.h>

#include <cstdint>

#include "itemdb/AucDoc.h"
#include "itemdb/FolderKind.h"

class OneSellerProfile : public ::testing::Test {
protected:
    void SetUp() override {
        document.OnNewDocument();
        document.SetProfileName("Demo");
        document.GetSellerList().AddSeller("joe", "eBay USA",
                                           "{00000000-0000-0000-0000-000000000001}");
        document.EnsureSellerFolders();
    }
    // The first folder of `kind` below `parent`; 0 when there is none.
    std::int32_t ChildOf(std::int32_t parent, std::int32_t kind) {
        gb::itemdb::CFolderTree& tree = document.EditFolders();
        tree.FindNode(gb::itemdb::folder::Root);
        do {
            if (tree.GetCurParent() == parent && tree.GetCurKind() == kind) {
                return tree.GetCurId();
            }
        } while (tree.MoveNext());
        return 0;
    }

    gb::itemdb::CAucDoc document;
};
