/*
 * Shifts each corner of a registered rectangle by the size change on the axes its mode bits
 * select; for example, ResizeX moves only that corner's x.
 */
#include "ResizeRecord.h"

namespace {

void moveCorner(int mode, int &x, int &y, int dx, int dy)
{
    if (mode & ResizeX)
        x += dx;
    if (mode & ResizeY)
        y += dy;
}

} // namespace

ResizeEdges ResizedEdges(const ResizeRecord &record, int dx, int dy)
{
    ResizeEdges edges = record.rect;
    moveCorner(record.topLeftMode, edges.left, edges.top, dx, dy);
    moveCorner(record.bottomRightMode, edges.right, edges.bottom, dx, dy);
    return edges;
}
