#pragma once
// A stop that any thread may raise and that a wait for a descriptor sees at
// once: an event descriptor that becomes readable when raised, for good.

namespace gb::retrieval {

class CancelSignal {
public:
    // Throws std::system_error when no descriptor is left.
    CancelSignal();
    ~CancelSignal();
    CancelSignal(const CancelSignal&) = delete;
    CancelSignal& operator=(const CancelSignal&) = delete;

    void Raise();
    // Readable once raised.
    int Descriptor() const { return descriptor_; }

private:
    int descriptor_;
};

}  // namespace gb::retrieval
