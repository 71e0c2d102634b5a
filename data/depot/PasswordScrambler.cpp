/*
 * Turns a password into a text of two characters per GBK byte and back. Each byte is XORed with
 * the high byte of a 16-bit running key. Both directions advance that key from the scrambled byte,
 * never the plain one, so they step through the same sequence of keys.
 */
#include "PasswordScrambler.h"

#include "Gbk.h"

namespace {

constexpr int LetterBase = 76; // 'L'
constexpr quint16 KeyFactor = 69978 % 65536;
constexpr quint16 KeyOffset = 9664;

quint16 nextKey(quint16 key, unsigned char scrambled)
{
    // The sum and product are worked out in int and the cast keeps only the low 16 bits, so the
    // key wraps instead of overflowing.
    return quint16((scrambled + key) * KeyFactor + KeyOffset);
}

} // namespace

QString ScramblePassword(const QString &text, quint16 key)
{
    QString letters;
    for (const char byte : ToGbk(text)) {
        const auto scrambled = static_cast<unsigned char>(static_cast<unsigned char>(byte) ^ (key >> 8));
        key = nextKey(key, scrambled);
        // For example, the scrambled byte 200 gives 200 / 26 = 7 and 200 % 26 = 18, which are the
        // code units 83 and 94. UnscramblePassword turns them back into 7 * 26 + 18 = 200.
        letters += QChar(LetterBase + scrambled / 26);
        letters += QChar(LetterBase + scrambled % 26);
    }
    return letters;
}

QString UnscramblePassword(const QString &text, quint16 key)
{
    QByteArray plain;
    // A final unpaired character is skipped.
    for (int i = 0; i + 1 < text.size(); i += 2) {
        const int high = text.at(i).unicode() - LetterBase;
        const int low = text.at(i + 1).unicode() - LetterBase;
        const auto scrambled = static_cast<unsigned char>(high * 26 + low);
        plain += static_cast<char>(scrambled ^ (key >> 8));
        key = nextKey(key, scrambled);
    }
    return FromGbk(plain);
}
