#pragma once

namespace orvalt::report {

/// How a memo looks. Its text is always black Arial.
struct Style {
    int points = 8;
    bool bold = false;
    bool italic = false;
    bool framed = false;
    bool filled = false;
    /// A long text goes on in further lines, and its memo stretches down as far as it can.
    bool stretched = false;
    /// A heading stays on the page of the row below it, and is listed in the preview's outline.
    bool heading = false;

    bool operator==(const Style&) const = default;
};

} // namespace orvalt::report
