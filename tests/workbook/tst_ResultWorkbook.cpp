/*
 * Checks WriteResultWorkbook, which fills the goods list template from a ResultTable. Each
 * column's kind decides whether a cell is written as an inline string or as a number with a number
 * format. ReadSheetCells, NumberFormatOf and UnzipPart read the written file back. init gives
 * every test row a fresh temporary directory and output path. One test requires byte-equal sheet
 * and style parts from MakeWorkbookFromTemplate given explicit number columns. Another requires
 * that stopping, or a missing template, leaves no file and reports the outcome without showing
 * anything.
 */
#include "CoreTestMain.h"
#include "ListedNumbers.h"
#include "NumberStyles.h"
#include "ResultTable.h"
#include "ResultWorkbook.h"
#include "WorkbookCells.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// The templates as the program carries them, read without a depot.
const QString ListTemplate = QStringLiteral(":/templates/Listtemplate.xltx");
// The first sheet's part inside the zip, read raw to compare XML or search it for text.
const QString SheetPart = QStringLiteral("xl/worksheets/sheet1.xml");

// A number cell has no t attribute.
const QString NumberCell;
// The t attribute of a text cell, as ReadSheetCells reports it in SheetCell::type.
const QString TextCell = QStringLiteral("inlineStr");

ResultColumn column(const QString &heading, ColumnKind kind)
{
    // The first field is left blank, with width 80 and left alignment.
    return {QString(), heading, 80, Qt::AlignLeft, kind};
}

// The goods list's columns: 件数 a count, 运费, 代收货款 and 垫付货款 amounts.
ColumnTable goodsListColumns()
{
    return {column(QStringLiteral("单位/姓名"), ColumnKind::Text), column(QStringLiteral("货物名称"), ColumnKind::Text),
            column(QStringLiteral("编号"), ColumnKind::Text),      column(QStringLiteral("件数"), ColumnKind::Count),
            column(QStringLiteral("运费"), ColumnKind::Amount),    column(QStringLiteral("付款方式"), ColumnKind::Text),
            column(QStringLiteral("代收货款"), ColumnKind::Amount), column(QStringLiteral("垫付货款"), ColumnKind::Amount),
            column(QStringLiteral("备注"), ColumnKind::Text)};
}

// Rows a busy day might list, awkward ones among them.
ResultTable goodsListRows()
{
    ResultTable result(goodsListColumns());
    // The awkward values include quotes and markup, a formula-like text, Plane-2 Han, a count with
    // a unit, an amount that does not read, a control character, an escape look-alike, full-width
    // digits and a line break.
    result.Append(11, {"李'四\"", "<电器&>", "202603020800001", "3", "1,500", "现付", "12.50", "", " 易碎 "});
    result.Append(12, {"=SUM(A1)", "𠀀𠀁", "N-2", "3件", "待定", "到付", "0", "7元", "a\u0001b"});
    result.Append(13, {"", "_x0041_", "N-3", "１２", "-3.5", "", "", "", "第一行\n第二行"});
    return result;
}

// Today's explicit number columns of the goods list export.
SheetExtras explicitGoodsListExtras()
{
    SheetExtras extras;
    // Column 3 (件数) is a whole-number count, and columns 4, 6 and 7 (运费, 代收货款, 垫付货款) are
    // two-decimal amounts. This matches the kinds in goodsListColumns.
    extras.numberColumns[3] = {ListedCount, NumberStyles::WholeNumber};
    for (const int amount : {4, 6, 7})
        extras.numberColumns[amount] = {ListedAmount, NumberStyles::TwoDecimals};
    return extras;
}

QList<QStringList> rowsOf(const ResultTable &result)
{
    QList<QStringList> rows;
    for (int row = 0; row < result.RowCount(); ++row)
        rows << result.RowTexts(row);
    return rows;
}

QString cellName(int row, int column)
{
    // Single letters only, so this holds just for columns 0 to 25.
    return QString(QChar(u'A' + column)) + QString::number(row);
}

} // namespace

class TestResultWorkbook : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cellsAsTheirColumnsKindSays_data();
    void cellsAsTheirColumnsKindSays();
    void headingAndRowsInTheirPlaces();
    void sameWorkbookAsFromTheRowsWithTheirNumberColumns();
    void endsWithoutAWorkbook_data();
    void endsWithoutAWorkbook();

private:
    std::unique_ptr<QTemporaryDir> m_Dir;
    QString m_Output;
};

void TestResultWorkbook::init()
{
    // init runs before each test row, so every row writes to an empty directory.
    m_Dir = std::make_unique<QTemporaryDir>();
    m_Output = m_Dir->filePath(QStringLiteral("result.xlsx"));
}

void TestResultWorkbook::cellsAsTheirColumnsKindSays_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("numberFormat");

    const int text = int(ColumnKind::Text);
    const int amount = int(ColumnKind::Amount);
    const int count = int(ColumnKind::Count);
    const int date = int(ColumnKind::Date);
    // -1 marks rows whose cell must keep the text cell's style instead of a number format.
    const int none = -1;
    QTest::newRow("text: quotes and markup") << text << "O'Brien \"<&>\" ]]>" << TextCell << "O'Brien \"<&>\" ]]>" << none;
    QTest::newRow("text: wildcards") << text << "%_[a]" << TextCell << "%_[a]" << none;
    QTest::newRow("text: Plane-2 Han") << text << "𠀀𪚥" << TextCell << "𠀀𪚥" << none;
    // A NUL is stored as _x0000_.
    QTest::newRow("text: NUL") << text << QStringLiteral("a") + QChar(0) + QStringLiteral("b") << TextCell
                               << "a_x0000_b" << none;
    // The underscore of a literal escape look-alike is itself escaped as _x005F_, so a reader does
    // not take the text for an escape.
    QTest::newRow("text: escape look-alike") << text << "_x0041_" << TextCell << "_x005F_x0041_" << none;
    QTest::newRow("text: blanks and lines") << text << " a\tb\nc " << TextCell << " a\tb\nc " << none;
    QTest::newRow("text: a formula stays a text") << text << "=1+1" << TextCell << "=1+1" << none;
    QTest::newRow("text: digits stay a text") << text << "12.50" << TextCell << "12.50" << none;
    // Amounts are stored as plain numbers, without thousands commas, trailing zeros or 元, and
    // shown through the two-decimal format.
    QTest::newRow("amount: thousands") << amount << "1,500" << NumberCell << "1500" << int(NumberStyles::TwoDecimals);
    QTest::newRow("amount: decimals") << amount << "12.50" << NumberCell << "12.5" << int(NumberStyles::TwoDecimals);
    QTest::newRow("amount: negative") << amount << "-3.5" << NumberCell << "-3.5" << int(NumberStyles::TwoDecimals);
    QTest::newRow("amount: 元") << amount << "7元" << NumberCell << "7" << int(NumberStyles::TwoDecimals);
    // An amount that does not read, or a blank one, falls back to a text cell.
    QTest::newRow("amount: no amount") << amount << "待定" << TextCell << "待定" << none;
    QTest::newRow("amount: blank") << amount << "" << TextCell << "" << none;
    QTest::newRow("count: digits") << count << "3" << NumberCell << "3" << int(NumberStyles::WholeNumber);
    QTest::newRow("count: full-width") << count << "１２" << NumberCell << "12" << int(NumberStyles::WholeNumber);
    // A count must be whole digits, so a unit or a fraction keeps the cell as text.
    QTest::newRow("count: with a unit") << count << "3件" << TextCell << "3件" << none;
    QTest::newRow("count: a fraction") << count << "1.5" << TextCell << "1.5" << none;
    QTest::newRow("date: stays a text") << date << "2026-03-02" << TextCell << "2026-03-02" << none;
    // Date columns are always text, even when the digits would read as a number.
    QTest::newRow("date: even when it reads as a number") << date << "20260302" << TextCell << "20260302" << none;
}

// Column A a text, column B of the kind, in the first row below the
// goods list template's heading.
void TestResultWorkbook::cellsAsTheirColumnsKindSays()
{
    QFETCH(int, kind);
    QFETCH(QString, text);
    QFETCH(QString, type);
    QFETCH(QString, stored);
    QFETCH(int, numberFormat);
    ResultTable result({column(QStringLiteral("名称"), ColumnKind::Text), column(QStringLiteral("值"), ColumnKind(kind))});
    result.Append(1, {QStringLiteral("甲"), text});

    // Sheet row 4 and two columns, with no fixed cells.
    const WorkbookOutcome outcome = WriteResultWorkbook(result, {ListTemplate, 4, 2, {}}, m_Output);
    QVERIFY2(outcome.Made(), qPrintable(outcome.error));
    QCOMPARE(outcome.error, QString());
    const QMap<QString, SheetCell> cells = ReadSheetCells(m_Output);
    QCOMPARE(cells.value(QStringLiteral("A4")).type, TextCell);
    QCOMPARE(cells.value(QStringLiteral("A4")).text, QStringLiteral("甲"));
    const SheetCell cell = cells.value(QStringLiteral("B4"));
    QCOMPARE(cell.type, type);
    QCOMPARE(cell.text, stored);
    // Number cells carry their format through their style, while text cells share A4's style.
    if (numberFormat >= 0)
        QCOMPARE(NumberFormatOf(m_Output, cell.style), numberFormat);
    else
        QCOMPARE(cell.style, cells.value(QStringLiteral("A4")).style);
}

// The heading's values beside their labels; the template's heading row as it
// was; the rows from row 4, the columns past those asked for and the rows'
// ids nowhere.
void TestResultWorkbook::headingAndRowsInTheirPlaces()
{
    // An ID column is added as the tenth column. Only nine are asked for, so it must not appear.
    ResultTable result(goodsListColumns() << column(QStringLiteral("ID"), ColumnKind::Count));
    for (int row = 0; row < 3; ++row) {
        QStringList texts;
        for (int c = 0; c < 10; ++c)
            texts << QStringLiteral("%1-%2").arg(row).arg(c);
        // The row ids start at 4711 and are checked later to be absent from the sheet.
        result.Append(4711 + row, texts);
    }
    const QMap<QString, QString> heading{{QStringLiteral("B2"), QStringLiteral("<北京&'\">")},
                                         {QStringLiteral("E2"), QStringLiteral("2026-03-01 至 2026-03-31")},
                                         {QStringLiteral("H2"), QStringLiteral("李制表")}};
    const WorkbookOutcome outcome = WriteResultWorkbook(result, {ListTemplate, 4, 9, heading}, m_Output);
    QVERIFY2(outcome.Made(), qPrintable(outcome.error));

    const QMap<QString, SheetCell> cells = ReadSheetCells(m_Output);
    for (auto value = heading.cbegin(); value != heading.cend(); ++value)
        QCOMPARE(cells.value(value.key()).text, value.value());
    // The template's own labels in rows 2 and 3 survive the fill.
    QCOMPARE(cells.value(QStringLiteral("A2")).text, QStringLiteral("发往："));
    QCOMPARE(cells.value(QStringLiteral("A3")).text, QStringLiteral("单位/姓名"));
    QCOMPARE(cells.value(QStringLiteral("I3")).text, QStringLiteral("备注"));
    for (int row = 0; row < 3; ++row) {
        for (int c = 0; c < 9; ++c)
            QCOMPARE(cells.value(cellName(4 + row, c)).text, QStringLiteral("%1-%2").arg(row).arg(c));
        // Column J, index 9, stays empty on every row.
        QVERIFY(!cells.contains(cellName(4 + row, 9)));
    }
    QVERIFY(!cells.contains(QStringLiteral("A7")));
    QVERIFY(!UnzipPart(m_Output, SheetPart).contains("4711"));
    // The content types must name the workbook main part, so the output is saved as a workbook and
    // not as a template.
    QVERIFY(UnzipPart(m_Output, QStringLiteral("[Content_Types].xml")).contains("spreadsheetml.sheet.main+xml"));
}

// The kinds give the very workbook the explicit number columns give.
void TestResultWorkbook::sameWorkbookAsFromTheRowsWithTheirNumberColumns()
{
    const ResultTable result = goodsListRows();
    SheetExtras extras = explicitGoodsListExtras();
    extras.fixedCells = {{QStringLiteral("B2"), QStringLiteral("北京")}};
    const QString fromRows = m_Dir->filePath(QStringLiteral("rows.xlsx"));
    QString error;
    // Gets the same rows as plain texts, sheet row 4, an empty argument, and the explicit number
    // columns.
    QCOMPARE(MakeWorkbookFromTemplate(ListTemplate, rowsOf(result), 4, fromRows, &error, {}, extras),
             WorkbookResult::Made);
    QVERIFY(WriteResultWorkbook(result, {ListTemplate, 4, 9, extras.fixedCells}, m_Output).Made());

    // The sheet XML and the styles must match byte for byte. Both parts must be present, or the
    // comparison would prove nothing.
    for (const QString &part : {SheetPart, QStringLiteral("xl/styles.xml")}) {
        const QByteArray expected = UnzipPart(fromRows, part);
        QVERIFY(!expected.isEmpty());
        QCOMPARE(UnzipPart(m_Output, part), expected);
    }
    // "1,500" is stored as 1500, and "待定" in the next row stays text.
    QCOMPARE(ReadSheetCells(m_Output).value(QStringLiteral("E4")).text, QStringLiteral("1500"));
    QCOMPARE(ReadSheetCells(m_Output).value(QStringLiteral("E5")).type, TextCell);
}

void TestResultWorkbook::endsWithoutAWorkbook_data()
{
    QTest::addColumn<QString>("templatePath");
    QTest::addColumn<bool>("stopAtOnce");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("errorNames");

    const QString missing = QStringLiteral("/nonexistent/模板.xltx");
    QTest::newRow("stopped") << ListTemplate << true << int(WorkbookResult::Stopped) << QString();
    QTest::newRow("no template") << missing << false << int(WorkbookResult::Failed) << QDir::toNativeSeparators(missing);
}

// Nothing is shown: the outcome says what happened, and no file is left.
void TestResultWorkbook::endsWithoutAWorkbook()
{
    QFETCH(QString, templatePath);
    QFETCH(bool, stopAtOnce);
    QFETCH(int, result);
    QFETCH(QString, errorNames);
    QList<int> progress;
    // Each call records the rows written so far, and returning false asks the writer to stop.
    const auto step = [&progress, stopAtOnce](int rowsWritten) {
        progress << rowsWritten;
        return !stopAtOnce;
    };
    const WorkbookOutcome outcome = WriteResultWorkbook(goodsListRows(), {templatePath, 4, 9, {}}, m_Output, step);
    QCOMPARE(int(outcome.result), result);
    QVERIFY(!outcome.Made());
    if (errorNames.isEmpty())
        QCOMPARE(outcome.error, QString());
    else
        QVERIFY2(outcome.error.contains(errorNames), qPrintable(outcome.error));
    // When stopping, the step is called once with 0 before any row. With no template it is never
    // called.
    QCOMPARE(progress, stopAtOnce ? QList<int>{0} : QList<int>());
    // Whether the writer stopped or failed, the output path must not exist afterwards.
    QVERIFY(!QFile::exists(m_Output));
}

TOVIX_CORE_TEST_MAIN(TestResultWorkbook)
#include "tst_ResultWorkbook.moc"
