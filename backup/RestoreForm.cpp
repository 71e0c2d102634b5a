/*
 * Lays out the restore notice: a group box framing a centred icon near the top and the notice text
 * below it.
 */
#include "RestoreForm.h"

#include "Artwork.h"
#include "DialogBuilder.h"

#include <QDialog>
#include <QLabel>

namespace {

// The icon keeps its own size of 32 x 32 pixels.
constexpr int IconPixels = 32;

} // namespace

void RestoreForm::Build(QDialog *dialog)
{
    DialogBuilder b(dialog, 8, 247, 86);
    b.group(QStringLiteral("数据恢复"), 7, 3, 233, 77);

    // The icon label sits centred in the group box: 113+21/2 is about the middle of 7+233/2.
    icon = b.label(QString(), 113, 14, 21, 20);
    icon->setObjectName(QStringLiteral("icon"));
    icon->setAlignment(Qt::AlignCenter);
    icon->setPixmap(Artwork(QStringLiteral("restore_notice"), QSize(IconPixels, IconPixels)));

    notice = b.label(QStringLiteral("       考虑到数据库的安全性和完整性，\n\n请进行手动恢复，具体操作请联系管理员！"), 50, 42,
                     154, 35);
    notice->setObjectName(QStringLiteral("notice"));
    // Top-left alignment with word wrap keeps the text's lines starting at the top of its 154 by
    // 35 area, whatever the label's final size.
    notice->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    notice->setWordWrap(true);
}
