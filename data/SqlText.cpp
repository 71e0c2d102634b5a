/*
 * Escapes and quotes texts for SQL, fills printf-like statement forms with escaped values, marks
 * literals as national for SQL Server, and writes the date texts that WDATE is compared with.
 */
#include "SqlText.h"

QString SqlValue::quotedText() const
{
    return SqlEscape(m_Value.toString());
}

QString SqlValue::numberText() const
{
    // A text that is not a number gives 0.
    return QString::number(m_Value.toLongLong());
}

QString SqlEscape(const QString &text)
{
    QString escaped = text;
    escaped.remove(QChar(0));
    escaped.replace(QLatin1Char('\''), QLatin1String("''"));
    return escaped;
}

QString SqlQuoted(const QString &text)
{
    return QLatin1Char('\'') + SqlEscape(text) + QLatin1Char('\'');
}

QString SqlFormat(const char *form, std::initializer_list<SqlValue> values)
{
    const QString pattern = QString::fromUtf8(form);
    auto next = values.begin();
    QString sql;
    sql.reserve(pattern.size() + 64);
    for (int i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        // A % as the last character is copied as it is.
        if (c != QLatin1Char('%') || i + 1 >= pattern.size()) {
            sql += c;
            continue;
        }
        // For example, "ID=%d AND BH='%s'" with 5 and "O'K" gives "ID=5 AND BH='O''K'".
        const QChar conversion = pattern.at(++i);
        if (conversion == QLatin1Char('%')) {
            sql += conversion;
        } else if (conversion == QLatin1Char('s') && next != values.end()) {
            sql += (next++)->quotedText();
        } else if (conversion == QLatin1Char('d') && next != values.end()) {
            sql += (next++)->numberText();
        } else {
            // Unknown conversions, and forms with more placeholders than values, stop debug
            // builds; other builds copy the % and its letter unchanged.
            Q_ASSERT_X(false, "SqlFormat", "form and values do not match");
            sql += c;
            sql += conversion;
        }
    }
    Q_ASSERT_X(next == values.end(), "SqlFormat", "more values than the form takes");
    return sql;
}

namespace {

bool isNameCharacter(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('@') || c == QLatin1Char('#')
        || c == QLatin1Char('$');
}

// Whether the text written so far ends in a lone N: a national literal opens.
bool endsInNationalMark(const QString &written)
{
    const qsizetype size = written.size();
    // "=N" ends in a lone N; "SIGN" does not, since its N follows a letter.
    return size > 0 && written.back().toUpper() == QLatin1Char('N')
        && (size == 1 || !isNameCharacter(written.at(size - 2)));
}

} // namespace

QString WithNationalLiterals(const QString &sql)
{
    const QChar quote(QLatin1Char('\''));
    QString result;
    result.reserve(sql.size() + 16);
    bool inLiteral = false;
    for (qsizetype i = 0; i < sql.size(); ++i) {
        const QChar c = sql.at(i);
        // Only a quote outside a literal opens one. Inside a literal, a doubled quote stays in it
        // and a single quote closes it.
        if (c == quote && !inLiteral) {
            if (!endsInNationalMark(result))
                result += QLatin1Char('N');
            inLiteral = true;
        } else if (c == quote && i + 1 < sql.size() && sql.at(i + 1) == quote) {
            // A doubled quote inside the literal.
            result += c;
            // Both quotes are written and the second is skipped, so it never closes the literal:
            // "a='it''s'" becomes "a=N'it''s'".
            ++i;
        } else if (c == quote) {
            inLiteral = false;
        }
        result += c;
    }
    return result;
}

QString DayStart(const QDate &day)
{
    // The digits have fixed widths, so these texts compare in date order, and the range DayStart
    // to DayEnd takes in every second of the day.
    return day.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 00:00:00");
}

QString DayEnd(const QDate &day)
{
    return day.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 23:59:59");
}

QString WaybillTimestamp(const QDateTime &moment)
{
    return moment.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}
