#include "PictureButton.h"

#include "Artwork.h"

#include <QMouseEvent>
#include <QPainter>

CPictureButton::CPictureButton(QWidget *parent)
    : QAbstractButton(parent)
{
    setFocusPolicy(Qt::StrongFocus);
}

bool CPictureButton::LoadBitmap(const QString &artworkName, bool resize)
{
    m_BitmapName = artworkName;
    m_StripSize = ArtworkSize(artworkName);
    // Rendered for the screen's pixel ratio, so that the frames stay sharp.
    const qreal ratio = devicePixelRatioF();
    m_Bitmap = m_StripSize.isEmpty() ? QPixmap() : Artwork(artworkName, (QSizeF(m_StripSize) * ratio).toSize());
    if (!m_Bitmap.isNull() && resize)
        this->resize(m_StripSize.height(), m_StripSize.height());
    update();
    return !m_Bitmap.isNull();
}

QSize CPictureButton::sizeHint() const
{
    const int side = m_StripSize.isEmpty() ? 42 : m_StripSize.height();
    return {side, side};
}

void CPictureButton::paintEvent(QPaintEvent *)
{
    m_ShownFrame = ChoosePictureFrame(m_State, hasFocus(), isEnabled());
    if (m_Bitmap.isNull())
        return;
    const qreal ratio = qreal(m_Bitmap.height()) / m_StripSize.height();
    const QRectF source(m_ShownFrame * width() * ratio, 0, width() * ratio, height() * ratio);
    QPainter painter(this);
    painter.drawPixmap(QRectF(rect()), m_Bitmap, source);
}

void CPictureButton::enterEvent(QEnterEvent *event)
{
    m_State.hover = true;
    update();
    QAbstractButton::enterEvent(event);
}

void CPictureButton::leaveEvent(QEvent *event)
{
    m_State.hover = false;
    update();
    QAbstractButton::leaveEvent(event);
}

void CPictureButton::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_State.down = true;
        m_State.active = true;
    }
    QAbstractButton::mousePressEvent(event);
}

void CPictureButton::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_State.down = false;
        m_State.active = true;
    }
    QAbstractButton::mouseReleaseEvent(event);
}
