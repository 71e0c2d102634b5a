/*
 * Converts between text and GBK bytes, and cuts text to a GBK byte budget without splitting a
 * character.
 */
#include "Gbk.h"

#include <QStringDecoder>
#include <QStringEncoder>

QByteArray ToGbk(const QString &text)
{
    QStringEncoder encoder("GBK");
    return encoder.encode(text);
}

QString FromGbk(const QByteArray &bytes)
{
    QStringDecoder decoder("GBK");
    return decoder.decode(bytes);
}

QString LeftGbkBytes(const QString &text, int maxBytes)
{
    if (ToGbk(text).size() <= maxBytes)
        return text;
    QString result;
    int used = 0;
    for (int i = 0; i < text.size();) {
        // A surrogate pair is measured and kept as one character. For example, with maxBytes 3,
        // "中a中" keeps "中a" (2 + 1 bytes) and stops at the next 2-byte character.
        const int length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString character = text.mid(i, length);
        used += ToGbk(character).size();
        if (used > maxBytes)
            break;
        result += character;
        i += length;
    }
    return result;
}
