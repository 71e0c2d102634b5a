/*
 * Writes a decimal amount in Chinese financial capitals. The constructor normalises the text: it
 * keeps digits and the first point, drops leading zeros, cuts the decimals to two with optional
 * rounding, and counts the amount valid when anything is left. Convert splits the text into
 * integer and decimal parts, converts the integer in groups of four digits with position units,
 * and adds yuan, jiao and fen. An amount with no cents ends in exact instead. m_Integer and
 * m_Decimal are filled only by Split inside Convert, so both Capitals methods rely on being called
 * after it.
 */
#include "CapsMoney.h"

namespace {

constexpr int GroupSize = 4;
constexpr int HighGroupPosition = 8;

const QString ZeroCapital = QStringLiteral("零");
const QString Yuan = QStringLiteral("圆");
const QString Jiao = QStringLiteral("角");
const QString Fen = QStringLiteral("分");
const QString Exact = QStringLiteral("整");
const QString YuanExact = QStringLiteral("圆整");

} // namespace

CapsMoney::CapsMoney(const QString &amount, bool round)
    : m_Amount(amount)
    , m_Round(round)
{
    Normalise();
    m_Valid = !m_Amount.isEmpty();
}

CapsMoney::~CapsMoney() = default;

// Indexes the ten-character string by digit minus '0'; any non-digit gives an empty string.
QString CapsMoney::DigitCapital(QChar digit)
{
    static const QString capitals = QStringLiteral("零壹贰叁肆伍陆柒捌玖");
    if (digit < QLatin1Char('0') || digit > QLatin1Char('9'))
        return {};
    return capitals.at(digit.unicode() - '0');
}

// Positions 0 to 4 map straight to none, 拾, 佰, 仟 and 萬. Positions 5 to 7 reuse 1 to 3, position 8
// is 亿, and higher positions recurse on position minus 8. For example, 6 gives 佰 and 12 gives 萬.
QString CapsMoney::PositionUnit(int position)
{
    static const QString units[] = {QString(), QStringLiteral("拾"), QStringLiteral("佰"), QStringLiteral("仟"),
                                    QStringLiteral("萬")};
    if (position < 0)
        return {};
    if (position <= GroupSize)
        return units[position];
    if (position < HighGroupPosition)
        return PositionUnit(position - GroupSize);
    if (position == HighGroupPosition)
        return QStringLiteral("亿");
    return PositionUnit(position - HighGroupPosition);
}

// Walks from the rightmost digit. A zero adds 零 only after a non-zero digit has been placed and
// the previous digit was not zero, so trailing zeros add nothing and runs collapse. "1005" gives
// 伍, then 零伍, then 壹仟零伍; "0000" gives an empty string.
QString CapsMoney::ConvertGroup(const QString &digits)
{
    QString result;
    bool afterZero = false;
    for (int position = 0; position < digits.size(); ++position) {
        const QChar digit = digits.at(digits.size() - 1 - position);
        if (digit != QLatin1Char('0')) {
            result.prepend(DigitCapital(digit) + PositionUnit(position));
            afterZero = false;
            continue;
        }
        if (!result.isEmpty() && !afterZero)
            result.prepend(ZeroCapital);
        afterZero = true;
    }
    return result;
}

void CapsMoney::Normalise()
{
    static const QString kept = QStringLiteral("0123456789.");
    QString text;
    for (const QChar c : std::as_const(m_Amount)) {
        if (kept.contains(c))
            text += c;
    }
    // Dropping leading zeros turns "0.5" into ".5" and "000" into an empty string, which the
    // constructor marks invalid.
    while (text.startsWith(QLatin1Char('0')))
        text.remove(0, 1);
    m_Amount = text;

    const qsizetype point = m_Amount.indexOf(QLatin1Char('.'));
    if (point < 0)
        return;
    const qsizetype secondPoint = m_Amount.indexOf(QLatin1Char('.'), point + 1);
    // Cuts at a second point, so "1.2.3" becomes "1.2".
    if (secondPoint >= 0)
        m_Amount.truncate(secondPoint);
    if (m_Amount.size() - point - 1 <= 2)
        return;
    // The third decimal is read before truncating. With rounding on, "1.235" becomes "1.23" and
    // then "1.24".
    const QChar thirdDecimal = m_Amount.at(point + 3);
    m_Amount.truncate(point + 3);
    if (m_Round && thirdDecimal >= QLatin1Char('5'))
        RoundUp();
}

// Carries from the last digit leftwards, skipping the point. If every digit was 9, a 1 is
// prepended: ".99" becomes ".00" and then "1.00".
void CapsMoney::RoundUp()
{
    for (qsizetype i = m_Amount.size() - 1; i >= 0; --i) {
        const QChar c = m_Amount.at(i);
        if (c == QLatin1Char('.'))
            continue;
        if (c != QLatin1Char('9')) {
            m_Amount[i] = QChar(c.unicode() + 1);
            return;
        }
        m_Amount[i] = QLatin1Char('0');
    }
    m_Amount.prepend(QLatin1Char('1'));
}

void CapsMoney::Split()
{
    const qsizetype point = m_Amount.indexOf(QLatin1Char('.'));
    // "12." yields decimal "", which Convert treats as having no decimals.
    m_Integer = point < 0 ? m_Amount : m_Amount.left(point);
    m_Decimal = point < 0 ? QString() : m_Amount.mid(point + 1);
}

QString CapsMoney::IntegerCapitals() const
{
    // Splits the integer into four-digit groups from the right, with the leading group taking the
    // remainder. For "123456789", the groups are "1" at position 8, "2345" at position 4 and
    // "6789" at position 0.
    const qsizetype groups = (m_Integer.size() + GroupSize - 1) / GroupSize;
    const qsizetype leading = m_Integer.size() - (groups - 1) * GroupSize;
    QString result;
    for (qsizetype g = 0; g < groups; ++g) {
        const qsizetype start = g == 0 ? 0 : leading + (g - 1) * GroupSize;
        const QString group = m_Integer.mid(start, g == 0 ? leading : GroupSize);
        const int unitPosition = int(GroupSize * (groups - 1 - g));
        const QString capitals = ConvertGroup(group);
        // An all-zero group adds nothing, except at position 8 or 16 where 亿 is kept. So
        // "1000000000000" gives 壹萬 followed by 亿.
        if (!capitals.isEmpty())
            result += capitals + PositionUnit(unitPosition);
        else if (unitPosition != 0 && unitPosition % HighGroupPosition == 0)
            result += PositionUnit(unitPosition);
    }
    return result;
}

QString CapsMoney::DecimalCapitals() const
{
    // Requires a non-empty m_Decimal, which Convert guarantees. A zero digit still gets its unit,
    // so ".05" gives 零角伍分.
    QString result = DigitCapital(m_Decimal.at(0)) + Jiao;
    if (m_Decimal.size() > 1)
        result += DigitCapital(m_Decimal.at(1)) + Fen;
    return result;
}

QString CapsMoney::Convert()
{
    if (!m_Valid)
        return ZeroCapital;
    Split();
    const QString integer = IntegerCapitals();
    if (m_Decimal.isEmpty())
        return integer.isEmpty() ? ZeroCapital : integer + YuanExact;
    const QString decimal = DecimalCapitals();
    // With no integer part there is no yuan: ".5" gives just 伍角.
    if (integer.isEmpty())
        return decimal;
    // "12.00" gives 壹拾贰圆整, while "12.50" keeps 伍角零分.
    const bool noCents = decimal == ZeroCapital + Jiao || decimal == ZeroCapital + Jiao + ZeroCapital + Fen;
    return integer + Yuan + (noCents ? Exact : decimal);
}
