/*
 * Builds the dialog font from a list of faces, tried in order for one that has the Chinese glyphs,
 * at the template's point size.
 */
#include "DialogFont.h"

#include <QStringList>

QFont DialogFont(int pointSize)
{
    QFont font;
    font.setFamilies({QStringLiteral("Microsoft YaHei UI"), QStringLiteral("Microsoft YaHei"),
                      QStringLiteral("Noto Sans CJK SC"), QStringLiteral("WenQuanYi Micro Hei"),
                      QStringLiteral("SimSun")});
    font.setPointSize(pointSize);
    return font;
}
