#include "app/core/columns/WidestTexts.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace gb::app {

namespace {

// The width of each byte in units of a narrow character: proportional fonts
// draw the narrow ones at about half the width of a common letter, the wide
// ones at about half as wide again.
constexpr std::array<std::uint8_t, 256> kWidths = [] {
    std::array<std::uint8_t, 256> widths{};
    widths.fill(4);
    for (const char c : std::string_view(" !'(),./:;Iijlrt|")) {
        widths[static_cast<unsigned char>(c)] = 2;
    }
    for (const char c : std::string_view("%@MWmw")) {
        widths[static_cast<unsigned char>(c)] = 6;
    }
    return widths;
}();

}  // namespace

bool WidestTexts::Narrower::operator()(const Candidate& a, const Candidate& b) const {
    // The heap's top is the narrowest; of equal widths, the row added last.
    return a.first != b.first ? a.first > b.first : a.second < b.second;
}

WidestTexts::WidestTexts(std::size_t columns, std::size_t candidates)
    : candidates_(candidates), columns_(columns) {}

std::size_t WidestTexts::ApparentWidth(std::string_view text) {
    std::size_t width = 0;
    for (const char c : text) {
        width += kWidths[static_cast<unsigned char>(c)];
    }
    return width;
}

void WidestTexts::Add(std::size_t row, std::size_t column, std::string_view text) {
    if (column >= columns_.size() || candidates_ == 0) {
        return;
    }
    std::vector<Candidate>& kept = columns_[column];
    const Candidate added{ApparentWidth(text), row};
    if (kept.size() < candidates_) {
        kept.push_back(added);
        std::push_heap(kept.begin(), kept.end(), Narrower());
        return;
    }
    if (added.first <= kept.front().first) {
        return;
    }
    std::pop_heap(kept.begin(), kept.end(), Narrower());
    kept.back() = added;
    std::push_heap(kept.begin(), kept.end(), Narrower());
}

std::vector<std::size_t> WidestTexts::Rows(std::size_t column) const {
    if (column >= columns_.size()) {
        return {};
    }
    std::vector<Candidate> sorted = columns_[column];
    std::sort(sorted.begin(), sorted.end(), Narrower());
    std::vector<std::size_t> rows;
    rows.reserve(sorted.size());
    for (const Candidate& candidate : sorted) {
        rows.push_back(candidate.second);
    }
    return rows;
}

}  // namespace gb::app
