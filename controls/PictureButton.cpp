/*
 * A button that draws one frame of a horizontal picture strip. Mouse events update a
 * PictureButtonState, and each paint asks ChoosePictureFrame which frame to show, recording it for
 * ShownFrame. LoadBitmap must run before a picture shows; without one the button paints nothing
 * and sizeHint falls back to 42 pixels square.
 */
#include "PictureButton.h"

#include "Artwork.h"

#include <QMouseEvent>
#include <QPainter>

PictureButton::PictureButton(QWidget *parent)
    : QAbstractButton(parent)
{
    setFocusPolicy(Qt::StrongFocus);
}

bool PictureButton::LoadBitmap(const QString &artworkName, bool resize)
{
    m_BitmapName = artworkName;
    m_StripSize = ArtworkSize(artworkName);
    // Rendered for the screen's pixel ratio, so that the frames stay sharp.
    const qreal ratio = devicePixelRatioF();
    // An empty strip size means there is no such artwork, which leaves a null pixmap and makes the
    // call return false.
    m_Bitmap = m_StripSize.isEmpty() ? QPixmap() : Artwork(artworkName, (QSizeF(m_StripSize) * ratio).toSize());
    if (!m_Bitmap.isNull() && resize)
        this->resize(m_StripSize.height(), m_StripSize.height());
    update();
    return !m_Bitmap.isNull();
}

QSize PictureButton::sizeHint() const
{
    const int side = m_StripSize.isEmpty() ? 42 : m_StripSize.height();
    return {side, side};
}

void PictureButton::paintEvent(QPaintEvent *)
{
    m_ShownFrame = ChoosePictureFrame(m_State, hasFocus(), isEnabled());
    if (m_Bitmap.isNull())
        return;
    // The ratio of pixmap pixels to logical strip pixels. Frame n starts n button widths in, so a
    // 42-pixel-wide button at ratio 2 takes FramePressed from x 168, 84 pixels wide.
    const qreal ratio = qreal(m_Bitmap.height()) / m_StripSize.height();
    const QRectF source(m_ShownFrame * width() * ratio, 0, width() * ratio, height() * ratio);
    QPainter painter(this);
    painter.drawPixmap(QRectF(rect()), m_Bitmap, source);
}

void PictureButton::enterEvent(QEnterEvent *event)
{
    m_State.hover = true;
    update();
    QAbstractButton::enterEvent(event);
}

void PictureButton::leaveEvent(QEvent *event)
{
    m_State.hover = false;
    update();
    QAbstractButton::leaveEvent(event);
}

void PictureButton::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_State.down = true;
        m_State.active = true;
    }
    QAbstractButton::mousePressEvent(event);
}

void PictureButton::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_State.down = false;
        m_State.active = true;
    }
    QAbstractButton::mouseReleaseEvent(event);
}
