#pragma once

#include "PictureButtonState.h"

#include <QAbstractButton>
#include <QPixmap>

// A push button showing one frame of a picture strip instead of a caption:
// normal, mouse over, pressed or disabled. Each frame is as wide as the button.
class PictureButton : public QAbstractButton
{
    Q_OBJECT

public:
    explicit PictureButton(QWidget *parent = nullptr);

    // Takes the strip from the program's artwork. With resize set the button
    // becomes a square as high as the strip, keeping its position.
    // Returns false when there is no such picture.
    bool LoadBitmap(const QString &artworkName, bool resize);

    QString BitmapName() const { return m_BitmapName; }
    // The frame the last paint showed.
    PictureFrame ShownFrame() const { return m_ShownFrame; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    PictureButtonState m_State;
    PictureFrame m_ShownFrame = FrameNormal;
    QPixmap m_Bitmap;
    QSize m_StripSize;
    QString m_BitmapName;
};
