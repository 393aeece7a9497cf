#pragma once

#include <QIcon>

namespace orvalt {

enum class Glyph {
    First,
    Prior,
    Next,
    Last,
    Insert,
    Edit,
    Save,
    Accept,
    Cancel,
    Refresh,
    Magnifier,
    Query,
    Help,
    Print,
    Preview,
    PageSetup,
    Open,
    Pdf,
    Export,
    Find,
    Outline,
    ZoomIn,
    ZoomOut,
    FitWidth,
    FitPage,
    Hand,
    Logo,
};

/// A line drawing that is sharp at any size and turns grey when disabled.
QIcon icon(Glyph glyph);

} // namespace orvalt
