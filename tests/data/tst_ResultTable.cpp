/*
 * Tests ResultTable and the ColumnTable helpers without a database. A column with an empty field
 * name is shown but not selected: SelectList skips it, and ColumnOfField gives -1 for a field that
 * no column names. The row tests check that stored texts come back unchanged whatever their length
 * or characters. Rows given too few or too many texts are padded or cut to the column count.
 * Changing, reordering, removing and copying rows keep each id with its texts.
 */
#include "ResultTable.h"
#include "TestMain.h"

#include <QTest>

namespace {

ColumnTable threeColumns()
{
    // The middle column has no field, so it appears in Headings but not in SelectList. The first
    // two columns use the default width, alignment and kind.
    return {{QStringLiteral("SHR"), QStringLiteral("收货人")},
            {QString(), QStringLiteral("序号")},
            {QStringLiteral("YF"), QStringLiteral("运费"), 70, Qt::AlignRight, ColumnKind::Amount}};
}

} // namespace

class TestResultTable : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void columnTableGivesSelectListAndHeadings()
    {
        QCOMPARE(SelectList(threeColumns()), QStringLiteral("SHR,YF"));
        QCOMPARE(Headings(threeColumns()), QStringList({QStringLiteral("收货人"), QStringLiteral("序号"),
                                                        QStringLiteral("运费")}));
        QCOMPARE(ColumnOfField(threeColumns(), QStringLiteral("YF")), 2);
        QCOMPARE(ColumnOfField(threeColumns(), QStringLiteral("BZ")), -1);
    }

    // Texts that border each other in one row's storage come back apart,
    // whatever characters they hold.
    void rowsKeepEveryText()
    {
        ResultTable table(threeColumns());
        // An empty text, control characters and a character outside the Basic Multilingual Plane
        // (stored as a surrogate pair) must all come back exactly as given.
        const QStringList awkward = {QString(), QStringLiteral("a\x1f\tb\n"), QStringLiteral("张三𠀀")};
        table.Append(7, awkward);
        table.Append(8, {QStringLiteral("only")});
        // Four texts for three columns, so the last is dropped. Inserting at row 0 moves the
        // earlier rows down, so id 8 ends up in row 2.
        table.Insert(0, 9, {QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z"), QStringLiteral("dropped")});
        QCOMPARE(table.RowCount(), 3);
        QCOMPARE(table.RowTexts(1), awkward);
        // One text for three columns: the missing texts read as empty.
        QCOMPARE(table.RowTexts(2), QStringList({QStringLiteral("only"), QString(), QString()}));
        QCOMPARE(table.RowTexts(0), QStringList({QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z")}));
        QCOMPARE(table.Id(0), 9);
        QCOMPARE(table.RowOfId(8), 2);
        QCOMPARE(table.RowOfId(1), -1);
        // A row or column out of range reads as empty text.
        QCOMPARE(table.Text(5, 0), QString());
        QCOMPARE(table.Text(0, 3), QString());
    }

    // Lengths around the border where a text's length needs more room, and
    // texts made of the character that marks it, leave the next text intact.
    void longTextsLeaveTheNextIntact_data()
    {
        QTest::addColumn<QString>("text");
        // 0xFFFE, 0xFFFF and 0x10001 characters lie on either side of the 16-bit length limit.
        QTest::newRow("just short") << QString(0xFFFE, QLatin1Char('a'));
        QTest::newRow("first long") << QString(0xFFFF, QLatin1Char('b'));
        QTest::newRow("past 16 bits") << QString(0x10001, QChar(0x8D27));
        QTest::newRow("marker characters") << QString(3, QChar(0xFFFF));
    }

    void longTextsLeaveTheNextIntact()
    {
        QFETCH(QString, text);
        ResultTable table(threeColumns());
        table.Append(1, {QStringLiteral("前"), text, QStringLiteral("后")});
        // The length is checked first so a failure shows a size mismatch rather than a huge text
        // diff.
        QCOMPARE(table.Text(0, 1).size(), text.size());
        QCOMPARE(table.Text(0, 1), text);
        QCOMPARE(table.Text(0, 2), QStringLiteral("后"));
        // Replacing a one-character text with a long one in the first column must not disturb the
        // texts after it.
        table.SetText(0, 0, text);
        QCOMPARE(table.RowTexts(0), QStringList({text, text, QStringLiteral("后")}));
    }

    void rowsChangeMoveAndGo()
    {
        ResultTable table(threeColumns());
        table.Append(1, {QStringLiteral("甲"), QStringLiteral("1"), QStringLiteral("10.00")});
        table.Append(2, {QStringLiteral("乙"), QStringLiteral("2"), QStringLiteral("20.00")});
        table.Append(3, {QStringLiteral("丙"), QStringLiteral("3"), QStringLiteral("30.00")});
        // Growing the middle text must leave its neighbours intact.
        table.SetText(1, 1, QStringLiteral("a longer middle text"));
        QCOMPARE(table.RowTexts(1), QStringList({QStringLiteral("乙"), QStringLiteral("a longer middle text"),
                                                 QStringLiteral("20.00")}));
        // The list gives old row indexes by new position. {2, 0, 1} puts old row 2 (id 3) first
        // and moves old row 1, with its longer text, to row 2.
        table.Reorder({2, 0, 1});
        QCOMPARE(table.Id(0), 3);
        QCOMPARE(table.Text(2, 1), QStringLiteral("a longer middle text"));
        table.Remove(0);
        QCOMPARE(table.RowCount(), 2);
        QCOMPARE(table.Id(0), 1);
        // The copy keeps its two rows after the original is cleared. Clearing rows keeps the three
        // columns.
        const ResultTable copy = table;
        table.RemoveAllRows();
        QVERIFY(table.IsEmpty());
        QCOMPARE(copy.RowCount(), 2);
        QCOMPARE(table.ColumnCount(), 3);
    }
};

TOVIX_TEST_MAIN(TestResultTable)
#include "tst_ResultTable.moc"
