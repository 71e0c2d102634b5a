#pragma once

// How a corner of a control follows a change of its window's size.
enum ResizeMode {
    ResizeNone = 0,   // the corner stays where it is
    ResizeX = 1,      // its x follows the change of width
    ResizeY = 2,      // its y follows the change of height
    ResizeBoth = 3,   // both follow
};

// Edges as the window reports them: right and bottom lie one past the last
// pixel, so width is right - left.
struct ResizeEdges {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    friend bool operator==(const ResizeEdges &, const ResizeEdges &) = default;
};

// One control kept in place by a ResizeControl, with its rectangle in the
// window when it was registered.
struct ResizeRecord {
    int id = 0;
    ResizeEdges rect;
    int topLeftMode = ResizeNone;
    int bottomRightMode = ResizeNone;
};

// The control's rectangle after the window grew by dx and dy (negative when
// it shrank) since registration. Edges may cross: the size can come out zero
// or negative.
ResizeEdges ResizedEdges(const ResizeRecord &record, int dx, int dy);
