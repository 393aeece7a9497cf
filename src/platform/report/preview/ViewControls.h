#pragma once

class QToolBar;

// The groups of the preview's tool bar that steer the view and follow it.
namespace orvalt::report {

class PageView;

void addZoomControls(QToolBar& bar, PageView& view);
void addToolControls(QToolBar& bar, PageView& view);
void addPageControls(QToolBar& bar, PageView& view);

} // namespace orvalt::report
