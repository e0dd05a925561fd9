#pragma once
// The one channel from a profile document to whoever shows it: its listeners,
// told every DocumentEvent in the order they were added. The document, its
// item list, its folder tree and its update run raise the events here.

#include <utility>
#include <vector>

#include "itemdb/DocumentEvent.h"

namespace gb::itemdb {

class DocumentEvents {
public:
    void Add(DocumentListener* listener);
    void Remove(DocumentListener* listener);

    // Tells every listener, or keeps the event for the batch while held.
    void Raise(const DocumentEvent& event);

    // While it lives, the events of a compound operation (a profile made or
    // opened, a folder deleted, a search filed, a burst of merged rows) are
    // kept, and once it ends they are told as one batch, in the order they
    // were raised. An event that says what a kept one says replaces it; a
    // replaced profile stands alone, since every view starts afresh from it.
    // An item's removal is told at once, while the item lives, and the kept
    // events of that item go with it. Holds nest: the outermost one tells the
    // batch.
    class Hold {
    public:
        explicit Hold(DocumentEvents& events)
            : events_(events), wasHeld_(std::exchange(events.held_, true)) {}
        ~Hold() {
            if (!wasHeld_) {
                events_.TellBatch();
            }
        }
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

    private:
        DocumentEvents& events_;
        bool wasHeld_;
    };

private:
    bool IsListening(const DocumentListener* listener) const;
    void Tell(const DocumentEvent& event) const;
    void Keep(const DocumentEvent& event);
    // Ends the hold and tells what it kept.
    void TellBatch();

    std::vector<DocumentListener*> listeners_;
    bool held_ = false;
    std::vector<DocumentEvent> batch_;
};

}  // namespace gb::itemdb
