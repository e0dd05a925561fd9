#pragma once
// The rows whose texts may be the widest of each item-list column. A column
// fits the widest text of its rows; measuring a text in the list's font costs
// far more than looking at its characters, so the list measures in the font
// only the few rows of each column whose texts look widest: the most
// characters, counting a wide character ('W', 'M') more than a narrow one
// ('i', '.'). That keeps a folder of 100,000 items quick to show.

#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

namespace gb::app {

class WidestTexts {
public:
    // How many rows of a column are measured in the font.
    static constexpr std::size_t kCandidates = 8;

    explicit WidestTexts(std::size_t columns, std::size_t candidates = kCandidates);

    // The text of a row's cell (1252).
    void Add(std::size_t row, std::size_t column, std::string_view text);

    // The rows of a column whose texts look widest, widest first; rows that
    // look equally wide come in the order they were added.
    std::vector<std::size_t> Rows(std::size_t column) const;

    // How wide a text looks, in units of a narrow character.
    static std::size_t ApparentWidth(std::string_view text);

private:
    // (apparent width, row) of a column's candidates, as a heap whose top is
    // the narrowest of them.
    using Candidate = std::pair<std::size_t, std::size_t>;
    struct Narrower {
        bool operator()(const Candidate& a, const Candidate& b) const;
    };

    std::size_t candidates_;
    std::vector<std::vector<Candidate>> columns_;
};

}  // namespace gb::app
