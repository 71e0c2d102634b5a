/*
 * Holds a fixed table of awkward texts, turns it into QTest data rows with one row per value on
 * each store, and gives the form such a value takes once stored.
 */
#include "HostileValues.h"

#include <QList>
#include <QTest>

#include <utility>

namespace {

const QList<std::pair<const char *, QString>> &hostileValues()
{
    // Built once on first use and kept for the life of the program; the first member of each pair
    // names the data row.
    static const QList<std::pair<const char *, QString>> values{
        {"quote", QStringLiteral("O'Brien")},
        {"always true", QStringLiteral("' or '1'='1")},
        {"drop table", QStringLiteral("'); DROP TABLE TX_Order; --")},
        {"backslash at the end", QStringLiteral("C:\\路径\\")},
        {"backslash quote", QStringLiteral("\\'")},
        {"wildcards", QStringLiteral("100%_折扣")},
        {"bracket class", QStringLiteral("[张]%[a-z]")},
        {"placeholder and format marks", QStringLiteral("? :v $1 @p %s %d %%")},
        {"quotes and backslashes", QStringLiteral("O'Brien's \"货运\" \\ 行\\")},
        {"NUL inside", QStringLiteral("甲") + QChar(0) + QStringLiteral("乙")},
        {"emoji", QStringLiteral("📦包裹🚚")},
        {"Plane-2 Han", QStringLiteral("𠀀𪚥")},
        {"emoji and Plane-2 Han", QStringLiteral("📦𠀀𪚥")},
        {"300 characters", QString(300, QChar(0x8D27))},
    };
    return values;
}

} // namespace

void AddHostileValueRows()
{
    QTest::addColumn<QString>("store");
    QTest::addColumn<QString>("value");
    // The store varies in the outer loop, so every SQLite row comes before the PostgreSQL rows;
    // the quote value, for example, yields the rows "SQLite, quote" and "PostgreSQL, quote".
    for (const char *store : {"SQLite", "PostgreSQL"}) {
        for (const auto &[name, value] : hostileValues())
            QTest::addRow("%s, %s", store, name) << QString::fromLatin1(store) << value;
    }
}

QString StoredForm(QString value)
{
    // Takes the value by copy and removes every NUL from that copy, so the NUL inside value comes
    // back as its two characters joined and any value without NUL comes back unchanged.
    return value.remove(QChar(0));
}
