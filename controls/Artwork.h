#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

// The program's pictures, drawn as SVG in resources/artwork and rendered to
// the pixel size a window asks for. Rendered pictures are kept for reuse.
// A missing picture gives a null pixmap.
QPixmap Artwork(const QString &name, const QSize &size);

// The size a picture is drawn for (its SVG's own size); empty when missing.
QSize ArtworkSize(const QString &name);
