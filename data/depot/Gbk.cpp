/*
 * Converts between QString and GBK bytes with Qt's string encoders, and cuts text to a byte
 * budget. FitsGbk accepts a text only when encoding reports no error and decoding gives the same
 * text back, which catches characters the encoder would replace.
 */
#include "Gbk.h"

#include <QStringDecoder>
#include <QStringEncoder>

QByteArray ToGbk(const QString &text)
{
    QStringEncoder encoder("GBK");
    return encoder.encode(text);
}

bool FitsGbk(const QString &text)
{
    QStringEncoder encoder("GBK");
    const QByteArray bytes = encoder.encode(text);
    return !encoder.hasError() && FromGbk(bytes) == text;
}

QString FromGbk(const QByteArray &bytes)
{
    QStringDecoder decoder("GBK");
    return decoder.decode(bytes);
}

namespace {

// The longest leading part of text, whole characters only, whose encoding
// fits in maxBytes.
QString leftEncodedBytes(const QString &text, int maxBytes, const char *encoding)
{
    QStringEncoder encoder(encoding);
    if (QByteArray(encoder.encode(text)).size() <= maxBytes)
        return text;
    int used = 0;
    int end = 0;
    while (end < text.size()) {
        // A surrogate pair is one character and is measured as a whole, so the cut never splits
        // it; a lone high surrogate at the end counts as one unit.
        const int length = text.at(end).isHighSurrogate() && end + 1 < text.size() ? 2 : 1;
        used += int(QByteArray(encoder.encode(QStringView(text).mid(end, length))).size());
        if (used > maxBytes)
            break;
        end += length;
    }
    return text.left(end);
}

} // namespace

QString LeftGbkBytes(const QString &text, int maxBytes)
{
    return leftEncodedBytes(text, maxBytes, "GBK");
}

QString LeftGb18030Bytes(const QString &text, int maxBytes)
{
    return leftEncodedBytes(text, maxBytes, "GB18030");
}
