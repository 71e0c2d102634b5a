/*
 * Renders SVG pictures from the resources into pixmaps of a requested size and caches each result
 * by name and size.
 */
#include "Artwork.h"

#include <QHash>
#include <QPainter>
#include <QSvgRenderer>

namespace {

QString artworkPath(const QString &name)
{
    return QStringLiteral(":/artwork/%1.svg").arg(name);
}

} // namespace

QPixmap Artwork(const QString &name, const QSize &size)
{
    static QHash<QString, QPixmap> rendered;
    // The key, e.g. "logo@64x32", makes each size of one picture render only once.
    const QString cacheKey = QStringLiteral("%1@%2x%3").arg(name).arg(size.width()).arg(size.height());
    const auto found = rendered.constFind(cacheKey);
    if (found != rendered.constEnd())
        return *found;

    QSvgRenderer renderer(artworkPath(name));
    // Failures are not cached, so a missing picture is looked up again on every call.
    if (!renderer.isValid() || size.isEmpty())
        return {};
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    painter.end();
    rendered.insert(cacheKey, pixmap);
    return pixmap;
}

QSize ArtworkSize(const QString &name)
{
    const QSvgRenderer renderer(artworkPath(name));
    return renderer.isValid() ? renderer.defaultSize() : QSize();
}
