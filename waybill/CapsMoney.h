#pragma once

#include <QString>

// A money amount written out in the Chinese capital numerals of financial
// documents, such as 壹佰贰拾叁圆肆角伍分 for 123.45.
class CapsMoney
{
public:
    // Keeps only the digits and the first point of amount; with round set, a
    // third decimal digit of 5 or more rounds the second one up.
    CapsMoney(const QString &amount, bool round);
    virtual ~CapsMoney();

    // The capital text, computed afresh on each call.
    QString Convert();

    QString AmountText() const { return m_Amount; }
    bool IsValid() const { return m_Valid; }

private:
    static QString DigitCapital(QChar digit);
    static QString PositionUnit(int position);
    static QString ConvertGroup(const QString &digits);

    void Normalise();
    void RoundUp();
    void Split();
    QString IntegerCapitals() const;
    QString DecimalCapitals() const;

    QString m_Amount;
    bool m_Valid = false;
    bool m_Round = false;
    QString m_Integer;
    QString m_Decimal;
};
