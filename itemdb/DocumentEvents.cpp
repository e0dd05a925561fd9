#include "itemdb/DocumentEvents.h"

#include <algorithm>

namespace gb::itemdb {

namespace {

using Kind = DocumentEvent::Kind;

// Whether two events say the same thing, so that the later one stands for
// both. Only the last folder opened and the last name count.
bool SaysTheSame(const DocumentEvent& kept, const DocumentEvent& raised) {
    if (kept.kind != raised.kind) {
        return false;
    }
    switch (raised.kind) {
        case Kind::FolderTreeChanged:
        case Kind::FolderOpened:
        case Kind::ProfileChanged:
            return true;
        case Kind::FolderChanged:
            return kept.folderId == raised.folderId && kept.part == raised.part;
        case Kind::RunEnded:
            return kept.hint == raised.hint;
        default:
            return kept.item == raised.item;
    }
}

}  // namespace

void DocumentEvents::Add(DocumentListener* listener) {
    if (listener != nullptr && !IsListening(listener)) {
        listeners_.push_back(listener);
    }
}

void DocumentEvents::Remove(DocumentListener* listener) {
    std::erase(listeners_, listener);
}

bool DocumentEvents::IsListening(const DocumentListener* listener) const {
    return std::find(listeners_.begin(), listeners_.end(), listener) != listeners_.end();
}

void DocumentEvents::Raise(const DocumentEvent& event) {
    if (held_) {
        Keep(event);
    } else {
        Tell(event);
    }
}

void DocumentEvents::Tell(const DocumentEvent& event) const {
    // A listener may go away, or add another, while one is told: each is
    // looked up again before it is told.
    for (DocumentListener* listener : std::vector(listeners_)) {
        if (IsListening(listener)) {
            listener->OnDocumentEvent(event);
        }
    }
}

void DocumentEvents::Keep(const DocumentEvent& event) {
    const bool replaced = !batch_.empty() && batch_.front().kind == Kind::DocumentReplaced;
    if (replaced) {
        return;
    }
    if (event.kind == Kind::DocumentReplaced) {
        batch_.assign(1, event);
        return;
    }
    if (event.kind == Kind::ItemRemoved) {
        std::erase_if(batch_, [&](const DocumentEvent& kept) { return kept.item == event.item; });
        Tell(event);
        return;
    }
    std::erase_if(batch_, [&](const DocumentEvent& kept) { return SaysTheSame(kept, event); });
    batch_.push_back(event);
}

void DocumentEvents::TellBatch() {
    held_ = false;
    // What the listeners raise while they are told is told on its own.
    for (const DocumentEvent& event : std::exchange(batch_, {})) {
        Tell(event);
    }
}

}  // namespace gb::itemdb
