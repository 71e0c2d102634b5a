/*
 * Lays out the about box on a dialog through a builder: a picture, three lines of text and a
 * default close button.
 */
#include "AboutBoxForm.h"

#include "Artwork.h"
#include "DialogBuilder.h"
#include "Version.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>

void AboutBoxForm::Build(QDialog *dialog)
{
    // The builder takes a 9-point font and a 293 by 137 layout, which the coordinates below refer
    // to.
    DialogBuilder b(dialog, 9, 293, 137);

    // The picture keeps its own 174 x 198 pixels, centred in the left part.
    picture = b.label(QString(), 7, 7, 120, 123, Picture);
    picture->setAlignment(Qt::AlignCenter);
    picture->setPixmap(Artwork(QStringLiteral("about"), QSize(174, 198)));

    b.label(QStringLiteral("澄衡物流管理系统，%1版").arg(QLatin1String(TOVIX_VERSION)), 135, 24, 150, 10);
    b.label(QStringLiteral("货运部前台开票、清单、提货与结算"), 135, 44, 150, 10);
    b.label(QStringLiteral("使用帮助与服务：请联系本单位系统管理员"), 135, 60, 150, 10);

    closeButton = b.button(CloseButton, QStringLiteral("关闭窗口(&C)"), 224, 112, 61, 18);
    // As the default button, it is pressed by Enter anywhere in the dialog.
    closeButton->setDefault(true);
}
