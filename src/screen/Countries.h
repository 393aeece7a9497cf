#pragma once

#include "screen/RoleRows.h"

#include <span>

namespace orvalt {

/// A change to a row that also reaches its two fields, their grid columns and, when it hides them, the
/// query's exclusion list. An empty text keeps the one that is there.
struct RowSetting {
    RowRef row;
    bool shown;
    const char* caption = ""; ///< Also the code field's display label.
    const char* descriptionLabel = "";
};

/// Texts that are set directly: nothing is shown or hidden.
struct DirectTexts {
    RowRef row;
    const char* caption;
    const char* descriptionLabel = nullptr;
    bool captionOnly = false; ///< Otherwise the caption is also the code field's display label.
};

/// What a country changes in the initial layout, in the order in which it is applied.
struct CountryLayout {
    std::span<const RowRef> shownOnForm;  ///< The controls alone: grid and report do not follow.
    std::span<const RowRef> hiddenOnForm; ///< Likewise.
    std::span<const DirectTexts> texts;
    const char* TabSheet4 = nullptr;
    const char* TabSheet3 = nullptr;
    bool clearsExclusions = false;
    std::span<const RoleRef> excluded; ///< From the query, as spelled.
    std::span<const RowSetting> rows;
};

/// Texts that go on top of a layout, where a label and its code field may read differently.
struct Relabelling {
    struct Row {
        RowRef row;
        const char* caption;
        const char* codeLabel;
        const char* descriptionLabel;
    };

    const char* TabSheet4;
    const char* TabSheet3;
    std::span<const Row> rows;
};

/// What every country starts with.
extern const std::span<const RowSetting> kPrologue;

/// The default layout for a country that has none of its own.
const CountryLayout& layoutOfCountry(int country);

/// Country 2 has the default layout with these texts.
extern const Relabelling kCountry2;

} // namespace orvalt
