#include "Chengheng.h"

#include "Artwork.h"
#include "DialogBuilder.h"

#include <QLabel>
#include <QPushButton>

CChengheng::CChengheng(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint)
{
    setWindowTitle(QStringLiteral("关于澄衡物流管理软件"));
    DialogBuilder b(this, 9, 293, 137);

    // The picture keeps its own 174 x 198 pixels, centred in the left part.
    QLabel *picture = b.label(QString(), 7, 7, 120, 123, 167);
    picture->setAlignment(Qt::AlignCenter);
    picture->setPixmap(Artwork(QStringLiteral("about"), QSize(174, 198)));

    b.label(QStringLiteral("澄衡物流管理系统，3.0版"), 135, 24, 150, 10);
    b.label(QStringLiteral("货运部前台开票、清单、提货与结算"), 135, 44, 150, 10);
    b.label(QStringLiteral("使用帮助与服务：请联系本单位系统管理员"), 135, 60, 150, 10);

    QPushButton *close = b.button(1, QStringLiteral("关闭窗口(&C)"), 224, 112, 61, 18);
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    setFixedSize(size());
}
