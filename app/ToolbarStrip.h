#pragma once

#include "CommandTable.h"

#include <functional>

class ResizeControl;
class QWidget;

// The controls of the main window's client area besides the toolbar buttons
// (ToolbarId).
namespace ToolbarStripId {
enum : int {
    StripFrame = 1002,
    Background = 1078,
};
} // namespace ToolbarStripId

// The main window's client area: the etched strip of seven picture buttons
// with their captions, and the background picture below it. The strip
// stretches in width and the picture in both directions with the window.
void BuildToolbarStrip(QWidget *client, ResizeControl &resizer,
                       const std::function<void(int commandId, OpenMode mode)> &onCommand);
