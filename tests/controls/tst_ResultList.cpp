/*
 * Tests ResultList, a table that shows a ResultTable of texts with a numeric id per row, sorts
 * when a header section is clicked, and draws rows through ListRowDelegate. WaybillList builds one
 * from a ColumnTable giving each column's field name, caption, width, alignment and kind. It
 * appends rows with ids 1, 2, 3, ... and copies each id into the Id column, so a test can tell
 * from the texts whether an id stayed with its row. The helpers read columns back through
 * Result(), click header sections, and inspect grabbed pixels. From those pixels the tests check
 * the sort arrow, row colours, selection drawing and shortened text.
 */
#include "ListRowDelegate.h"
#include "ResultList.h"
#include "ResultListHeader.h"
#include "TestMain.h"

#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

namespace {

// Column indexes, in the order of the ColumnTable that Columns returns.
enum Column { Name, Amount, Date, Id };

struct Waybill {
    QString name;
    QString amount;
    QString date;
};

// The list as the result windows set it up: centred columns, grid lines,
// full-row selection, 20-pixel rows.
class WaybillList : public ResultList
{
public:
    // Each id comes from the running row count, so the first waybill has id 1 and Id column text
    // "1".
    explicit WaybillList(const QList<Waybill> &rows)
    {
        SetColumns(Columns());
        SetExtendedStyle(GridLines | FullRowSelect);
        SetRowHeight(20);
        ResultTable result(Columns());
        for (const Waybill &waybill : rows) {
            const int id = result.RowCount() + 1;
            result.Append(id, {waybill.name, waybill.amount, waybill.date, QString::number(id)});
        }
        SetResult(std::move(result));
        resize(400, 200);
    }

    static ColumnTable Columns()
    {
        // The Amount, Date and Count kinds are the columns the tests expect to sort as numbers or
        // dates; the Text column sorts as text.
        return {{QStringLiteral("SHR"), QStringLiteral("收货人"), 90, Qt::AlignLeft, ColumnKind::Text},
                {QStringLiteral("YF"), QStringLiteral("运费"), 80, Qt::AlignRight, ColumnKind::Amount},
                {QStringLiteral("WDATE"), QStringLiteral("日期"), 100, Qt::AlignCenter, ColumnKind::Date},
                {QStringLiteral("ID"), QStringLiteral("ID"), 50, Qt::AlignCenter, ColumnKind::Count}};
    }

    QStringList column(int column) const
    {
        QStringList cells;
        // Reads texts in displayed order, so after a sort the list shows the new row order.
        for (int row = 0; row < RowCount(); ++row)
            cells << Result().Text(row, column);
        return cells;
    }

    void clickHeader(int column)
    {
        // Clicks the middle of the section in header viewport coordinates, so a scrolled header
        // still hits the intended section.
        const int x = Header()->sectionViewportPosition(column) + Header()->sectionSize(column) / 2;
        QTest::mouseClick(Header()->viewport(), Qt::LeftButton, {}, QPoint(x, Header()->height() / 2));
    }

    QPoint rowCentre(int row) const
    {
        return visualRect(model()->index(row, Name)).center();
    }

    QImage shown()
    {
        return grab().toImage();
    }

    // How many pixels of the arrow's place in a column's header section are
    // darker than the header's own background.
    int arrowPixels(int column)
    {
        // Counts pixels darker than grey level 160 inside the arrow's rectangle; 0 means no arrow
        // is drawn for that column.
        const QImage header = Header()->grab().toImage();
        const QRect section(Header()->sectionViewportPosition(column), 0, Header()->sectionSize(column),
                            Header()->height());
        const QRect arrow = ResultListHeader::ArrowRect(section);
        int dark = 0;
        for (int y = arrow.top(); y <= arrow.bottom(); ++y) {
            for (int x = arrow.left(); x <= arrow.right(); ++x)
                dark += qGray(header.pixel(x, y)) < 160;
        }
        return dark;
    }

    // Whether the arrow stands at the bottom (up arrow's base) or the top.
    bool arrowPointsUp(int column)
    {
        const QImage header = Header()->grab().toImage();
        const QRect section(Header()->sectionViewportPosition(column), 0, Header()->sectionSize(column),
                            Header()->height());
        const QRect arrow = ResultListHeader::ArrowRect(section);
        const auto darkIn = [&](int y) {
            int dark = 0;
            for (int x = arrow.left(); x <= arrow.right(); ++x)
                dark += qGray(header.pixel(x, y)) < 160;
            return dark;
        };
        // An up arrow is widest at its base, so its bottom row holds more dark pixels than its top
        // row; a down arrow is the reverse.
        return darkIn(arrow.bottom()) > darkIn(arrow.top());
    }
};

// Sorted by amount the ids run 3 (empty), 4 (0.50), 2 (9), 1 (10); sorted by date they run 3, 2,
// 1, 4.
const QList<Waybill> Waybills{
    {QStringLiteral("张三"), QStringLiteral("10"), QStringLiteral("01/04/2012")},
    {QStringLiteral("李四"), QStringLiteral("9"), QStringLiteral("05/03/2012")},
    {QStringLiteral("王五"), QString(), QStringLiteral("31/12/2011")},
    {QStringLiteral("赵六"), QStringLiteral("0.50"), QStringLiteral("02/04/2012")},
};

} // namespace

class TestResultList : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void headerClicksSortAndMoveTheArrow();
    void sortsByDateAndText_data();
    void sortsByDateAndText();
    void rowsFollowTheirCellsColoursAndSelection();
    void sameTextLeavesTheCellUntouched();
    void insertsAndDeletesRows();
    void columnsComeFromTheColumnTable();
    void resultKeepsEachIdWithItsRow_data();
    void resultKeepsEachIdWithItsRow();
    void selectedIdFollowsTheRow();
    void newListKeepsTheArrowButNotTheOrder();
    void drawsSelectedRowWhiteOnHighlight();
    void drawsRowsInTheirOwnColours();
    void reportsClickedRows();
    void firstColumnOnlyWithoutFullRowSelection();
    void tabLeavesTheList();
    void longTextsEndInAnEllipsis_data();
    void longTextsEndInAnEllipsis();
    void longTextInACentredColumnShowsItsBeginning();
};

void TestResultList::headerClicksSortAndMoveTheArrow()
{
    WaybillList list(Waybills);
    list.show();
    // Before any click, no section shows an arrow.
    QCOMPARE(list.arrowPixels(Amount), 0);

    list.clickHeader(Amount);
    QCOMPARE(list.column(Amount), (QStringList{"", "0.50", "9", "10"}));
    QCOMPARE(list.column(Name), (QStringList{"王五", "赵六", "李四", "张三"}));
    QCOMPARE(list.Header()->SortColumn(), int(Amount));
    QVERIFY(list.Header()->SortAscending());
    QVERIFY(list.arrowPixels(Amount) > 0);
    QVERIFY(list.arrowPointsUp(Amount));

    // A second click on the same section reverses the order and flips the arrow.
    list.clickHeader(Amount);
    QCOMPARE(list.column(Amount), (QStringList{"10", "9", "0.50", ""}));
    QVERIFY(!list.Header()->SortAscending());
    QVERIFY(list.arrowPixels(Amount) > 0);
    QVERIFY(!list.arrowPointsUp(Amount));

    // Another column starts ascending again, and the previous column loses its arrow.
    list.clickHeader(Date);
    QCOMPARE(list.column(Date), (QStringList{"31/12/2011", "05/03/2012", "01/04/2012", "02/04/2012"}));
    QCOMPARE(list.Header()->SortColumn(), int(Date));
    QVERIFY(list.Header()->SortAscending());
    QCOMPARE(list.arrowPixels(Amount), 0);
    QVERIFY(list.arrowPixels(Date) > 0);
    QVERIFY(list.arrowPointsUp(Date));
}

void TestResultList::sortsByDateAndText_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<QStringList>("ids");

    QTest::newRow("date ascending") << int(Date) << 1 << QStringList{"3", "2", "1", "4"};
    QTest::newRow("date descending") << int(Date) << 2 << QStringList{"4", "1", "2", "3"};
    // Names sort by pinyin: li (id 2), wang (3), zhang (1), zhao (4).
    QTest::newRow("names in pinyin order") << int(Name) << 1 << QStringList{"2", "3", "1", "4"};
    // Two clicks sort descending; the Id column is of kind Count and compares as numbers.
    QTest::newRow("ids as numbers") << int(Id) << 2 << QStringList{"4", "3", "2", "1"};
}

void TestResultList::sortsByDateAndText()
{
    QFETCH(int, column);
    QFETCH(int, clicks);
    QFETCH(QStringList, ids);
    WaybillList list(Waybills);
    list.show();
    for (int click = 0; click < clicks; ++click)
        list.clickHeader(column);
    QCOMPARE(list.column(Id), ids);
}

void TestResultList::rowsFollowTheirCellsColoursAndSelection()
{
    WaybillList list(Waybills);
    const RowColors overdue{qRgb(255, 230, 230), qRgb(160, 0, 0)};
    list.SetRowColors(0, overdue); // 张三, 10
    list.selectRow(1);              // 李四, 9
    // OnColumnClick sorts as a header click does, without the list on screen. By amount, row 0's
    // texts move to row 3 together with its colours, and the selected row (id 2) moves to row 2.
    list.OnColumnClick(Amount);

    QCOMPARE(list.Result().Text(3, Name), QStringLiteral("张三"));
    QCOMPARE(list.ColorsOf(3), overdue);
    QCOMPARE(list.ColorsOf(0), RowColors{});
    QCOMPARE(list.SelectedRow(), 2);
    QCOMPARE(list.Result().Text(list.SelectedRow(), Id), QStringLiteral("2"));

    // A cell changed after the sort is the one at the sorted position.
    QVERIFY(list.SetText(0, Amount, QStringLiteral("1.00")));
    // Row 0 after the sort holds the row with the empty amount (id 3).
    QCOMPARE(list.Result().Text(0, Name), QStringLiteral("王五"));
    QCOMPARE(list.Result().Text(0, Amount), QStringLiteral("1.00"));
}

void TestResultList::sameTextLeavesTheCellUntouched()
{
    WaybillList list(Waybills);
    QSignalSpy changes(list.model(), &QAbstractItemModel::dataChanged);

    // Setting the same text still succeeds but emits no dataChanged; a real change emits exactly
    // one, for that cell's index.
    QVERIFY(list.SetText(0, Name, QStringLiteral("张三")));
    QCOMPARE(changes.count(), 0);

    QVERIFY(list.SetText(0, Name, QStringLiteral("张三丰")));
    QCOMPARE(changes.count(), 1);
    QCOMPARE(changes.first().at(0).value<QModelIndex>(), list.model()->index(0, Name));
    QCOMPARE(list.Result().Text(0, Name), QStringLiteral("张三丰"));

    // Case counts: a text differing only in case is a change.
    QVERIFY(list.SetText(1, Amount, QStringLiteral("9")));
    QVERIFY(list.SetText(2, Name, QStringLiteral("王五")));
    QCOMPARE(changes.count(), 1);
    // Row 3's name is not "abc", and "ABC" differs from "abc" only by case, so each call emits one
    // change, raising the count from 1 to 3.
    list.SetText(3, Name, QStringLiteral("abc"));
    list.SetText(3, Name, QStringLiteral("ABC"));
    QCOMPARE(changes.count(), 3);

    // Row 4 and column 4 are one past the end of the 4x4 table, and -1 lies before it; all three
    // are refused, and reading outside the table gives an empty string.
    QVERIFY(!list.SetText(4, Name, QStringLiteral("x")));
    QVERIFY(!list.SetText(0, 4, QStringLiteral("x")));
    QVERIFY(!list.SetText(-1, Name, QStringLiteral("x")));
    QCOMPARE(list.Result().Text(4, Name), QString());
    QCOMPARE(list.Result().Text(0, 4), QString());
}

void TestResultList::insertsAndDeletesRows()
{
    WaybillList list({});
    // InsertRow returns the row it used. Inserting at 0 pushes earlier rows down, and a position
    // past the end (7 with two rows) appends at 2. A negative position inserts nothing and returns
    // -1.
    QCOMPARE(list.InsertRow(0, 0, {QStringLiteral("X")}), 0);
    QCOMPARE(list.InsertRow(0, 0, {QStringLiteral("Z")}), 0);
    QCOMPARE(list.InsertRow(7, 0, {QStringLiteral("end")}), 2);
    QCOMPARE(list.InsertRow(1, 0, {QStringLiteral("Y")}), 1);
    QCOMPARE(list.InsertRow(-1, 0, {QStringLiteral("nowhere")}), -1);
    QCOMPARE(list.column(Name), (QStringList{"Z", "Y", "X", "end"}));
    // Texts not given, here the amount, are empty.
    QCOMPARE(list.Result().Text(1, Amount), QString());

    QVERIFY(list.RemoveRow(1));
    // Only three rows remain after the removal, so row 3 is out of range.
    QVERIFY(!list.RemoveRow(3));
    QCOMPARE(list.column(Name), (QStringList{"Z", "X", "end"}));
    QCOMPARE(list.RowCount(), 3);

    list.selectRow(2);
    list.RemoveAllRows();
    QCOMPARE(list.RowCount(), 0);
    // Clearing the list also clears the selection, so SelectedRow reports -1.
    QCOMPARE(list.SelectedRow(), -1);
}

void TestResultList::columnsComeFromTheColumnTable()
{
    WaybillList list(Waybills.mid(0, 2));
    ColumnTable columns = WaybillList::Columns();
    // A new column at index 1 with width 0 shifts the amount column to index 2 and the date to
    // index 3, whose width then becomes 120.
    columns.insert(1, {QStringLiteral("SHRDH"), QStringLiteral("电话"), 0, Qt::AlignLeft, ColumnKind::Text});
    columns[3].width = 120;
    list.SetColumns(columns);
    // Replacing the columns drops the rows already shown.
    QCOMPARE(list.RowCount(), 0);
    QCOMPARE(list.model()->columnCount(), 5);
    QCOMPARE(list.model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("运费"));
    // Header and cell alignment combine the column's horizontal alignment with vertical centring.
    QCOMPARE(list.model()->headerData(2, Qt::Horizontal, Qt::TextAlignmentRole).toInt(),
             int(Qt::AlignRight | Qt::AlignVCenter));
    QCOMPARE(list.Header()->sectionSize(3), 120);
    // Width 0 hides the column rather than drawing an empty strip.
    QVERIFY(list.isColumnHidden(1));
    QVERIFY(!list.isColumnHidden(2));

    // A column of width 0 holds its cells out of sight.
    ResultTable result(columns);
    // Only three texts are given for five columns: name, the hidden phone column and the amount;
    // the rest stay empty.
    result.Append(7, {QStringLiteral("张三"), QStringLiteral("13800000000"), QStringLiteral("10")});
    list.SetResult(result);
    QCOMPARE(list.Result().Text(0, 1), QStringLiteral("13800000000"));
    QCOMPARE(list.model()->index(0, 2).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignRight | Qt::AlignVCenter));
    QVERIFY(list.isColumnHidden(1));
}

void TestResultList::resultKeepsEachIdWithItsRow_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<QList<qint64>>("ids");

    QTest::newRow("as given") << int(Name) << 0 << QList<qint64>{1, 2, 3, 4};
    QTest::newRow("by amount") << int(Amount) << 1 << QList<qint64>{3, 4, 2, 1};
    QTest::newRow("by amount, descending") << int(Amount) << 2 << QList<qint64>{1, 2, 4, 3};
    QTest::newRow("by date") << int(Date) << 1 << QList<qint64>{3, 2, 1, 4};
}

void TestResultList::resultKeepsEachIdWithItsRow()
{
    QFETCH(int, column);
    QFETCH(int, clicks);
    QFETCH(QList<qint64>, ids);
    WaybillList list(Waybills);
    list.show();
    for (int click = 0; click < clicks; ++click)
        list.clickHeader(column);

    const ResultTable &result = list.Result();
    QList<qint64> sortedIds;
    for (int row = 0; row < result.RowCount(); ++row) {
        sortedIds << result.Id(row);
        // The id travels with the row's own texts, whatever the order.
        const int given = int(result.Id(row)) - 1;
        QCOMPARE(result.Text(row, Name), Waybills.at(given).name);
        QCOMPARE(result.Text(row, Amount), Waybills.at(given).amount);
        QCOMPARE(result.Text(row, Id), QString::number(result.Id(row)));
    }
    QCOMPARE(sortedIds, ids);

    // The value handed back shows again as it was.
    WaybillList copy({});
    // SetResult on another list shows the rows in the result's order without sorting them again,
    // and keeps each id with its row.
    copy.SetResult(result);
    QCOMPARE(copy.column(Name), list.column(Name));
    QCOMPARE(copy.Result().Id(2), ids.at(2));
}

void TestResultList::selectedIdFollowsTheRow()
{
    WaybillList list(Waybills);
    list.show();
    // With nothing selected, the id is 0.
    QCOMPARE(list.SelectedId(), qint64(0));

    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.rowCentre(1)); // 李四, id 2
    QCOMPARE(list.SelectedId(), qint64(2));
    list.clickHeader(Amount); // "", 0.50, 9, 10: 李四 moves to row 2
    QCOMPARE(list.SelectedRow(), 2);
    QCOMPARE(list.SelectedId(), qint64(2));

    QVERIFY(list.RemoveRow(0)); // 王五 goes; 李四 moves up
    QCOMPARE(list.SelectedRow(), 1);
    QCOMPARE(list.SelectedId(), qint64(2));
    // The removed row's id is no longer found.
    QCOMPARE(list.Result().RowOfId(3), -1);

    QVERIFY(list.SelectId(4));
    QCOMPARE(list.SelectedId(), qint64(4));
    QCOMPARE(list.Result().Text(list.SelectedRow(), Name), QStringLiteral("赵六"));
    // Id 3 belonged to the removed row, so selecting it fails.
    QVERIFY(!list.SelectId(3));

    list.RemoveRow(list.SelectedRow());
    // Removing the selected row leaves no selection, so the id falls back to 0.
    QCOMPARE(list.SelectedId(), qint64(0));
}

void TestResultList::newListKeepsTheArrowButNotTheOrder()
{
    WaybillList list(Waybills);
    list.OnColumnClick(Amount);
    // Clearing the rows keeps the header's sort state, but rows added afterwards are not sorted
    // into place.
    list.RemoveAllRows();
    // Each new row is appended with one empty text, then its amount is set on the row InsertRow
    // returned.
    for (const QString amount : {"3", "1", "2"})
        list.SetText(list.InsertRow(list.RowCount(), 0, {QString()}), Amount, amount);
    QCOMPARE(list.column(Amount), (QStringList{"3", "1", "2"}));
    QCOMPARE(list.Header()->SortColumn(), int(Amount));
    // The header still holds Amount ascending from the first click, so this click sorts
    // descending.
    list.OnColumnClick(Amount);
    QCOMPARE(list.column(Amount), (QStringList{"3", "2", "1"}));
}

void TestResultList::drawsSelectedRowWhiteOnHighlight()
{
    WaybillList list(Waybills);
    list.SetRowColors(1, {qRgb(255, 255, 0), qRgb(0, 0, 255)});
    // Filled squares give solid glyph pixels to look for along the cell's middle line.
    list.SetText(1, Name, QStringLiteral("■■■■■■■■"));
    list.show();
    list.selectRow(1);
    // Without focus, the selected row must still use the active highlight colour.
    list.clearFocus();

    const QImage image = list.shown();
    const QRect cell = list.visualRect(list.model()->index(1, Name)).translated(list.viewport()->pos());
    const QColor highlight = list.palette().color(QPalette::Active, QPalette::Highlight);
    // Near the right edge, past the text, the cell shows the highlight rather than the row's own
    // yellow.
    QCOMPARE(image.pixelColor(cell.right() - 1, cell.top() + 2), highlight);
    // The glyphs start 6 pixels in and are white; nothing yellow or blue remains.
    bool white = false;
    for (int x = cell.left(); x < cell.right(); ++x) {
        const QColor pixel = image.pixelColor(x, cell.center().y());
        QVERIFY2(pixel != QColor(255, 255, 0) && pixel != QColor(0, 0, 255), qPrintable(pixel.name()));
        if (pixel == Qt::white) {
            white = true;
            QVERIFY(x >= cell.left() + 6);
        }
    }
    QVERIFY(white);
}

void TestResultList::drawsRowsInTheirOwnColours()
{
    WaybillList list(Waybills);
    // Rows already present keep white; only the row inserted after SetBkColor takes its colour,
    // and row 0 shows its own yellow.
    list.SetBkColor(qRgb(230, 240, 255));
    const int added = list.InsertRow(list.RowCount(), 0, {QStringLiteral("新行")});
    list.SetRowColors(0, {qRgb(255, 255, 0), qRgb(0, 0, 255)});
    list.show();

    const QImage image = list.shown();
    const auto cornerOf = [&](int row) {
        const QRect cell = list.visualRect(list.model()->index(row, Amount)).translated(list.viewport()->pos());
        // Two pixels in from the cell's top-left corner keeps the sample off the grid lines.
        return image.pixelColor(cell.left() + 2, cell.top() + 2);
    };
    QCOMPARE(cornerOf(0), QColor(255, 255, 0));
    QCOMPARE(cornerOf(1), QColor(Qt::white));
    QCOMPARE(cornerOf(added), QColor(230, 240, 255));
    // Row height is the 20 pixels set in the constructor.
    QCOMPARE(list.rowHeight(0), 20);
}

void TestResultList::reportsClickedRows()
{
    WaybillList list(Waybills);
    list.show();
    // Each signal carries the row index as its first argument.
    QSignalSpy clicks(&list, &ResultList::ItemClicked);
    QSignalSpy doubleClicks(&list, &ResultList::ItemDoubleClicked);
    QSignalSpy rightClicks(&list, &ResultList::ItemRightClicked);

    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.rowCentre(2));
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(clicks.last().at(0).toInt(), 2);
    QCOMPARE(list.SelectedRow(), 2);

    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, list.rowCentre(1));
    QCOMPARE(doubleClicks.last().at(0).toInt(), 1);

    QTest::mouseClick(list.viewport(), Qt::RightButton, {}, list.rowCentre(3));
    QCOMPARE(rightClicks.count(), 1);
    QCOMPARE(rightClicks.last().at(0).toInt(), 3);

    // Below the last row: no row, and the selection is gone.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, QPoint(20, list.viewport()->height() - 5));
    QCOMPARE(clicks.last().at(0).toInt(), -1);
    QCOMPARE(list.SelectedRow(), -1);
}

void TestResultList::firstColumnOnlyWithoutFullRowSelection()
{
    WaybillList list(Waybills);
    // Grid lines without FullRowSelect: only cells of the first column hit a row.
    list.SetExtendedStyle(ResultList::GridLines);
    list.show();
    QSignalSpy clicks(&list, &ResultList::ItemClicked);

    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.rowCentre(1));
    QCOMPARE(list.SelectedRow(), 1);
    const QPoint amountCell = list.visualRect(list.model()->index(2, Amount)).center();
    // A click on row 2's amount cell counts as a click on no row and clears the selection made
    // before it.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, amountCell);
    QCOMPARE(clicks.last().at(0).toInt(), -1);
    QCOMPARE(list.SelectedRow(), -1);
}

void TestResultList::tabLeavesTheList()
{
    QWidget window;
    auto *before = new QLineEdit;
    auto *list = new WaybillList(Waybills);
    auto *after = new QLineEdit;
    auto *layout = new QVBoxLayout(&window);
    for (QWidget *control : QList<QWidget *>{before, list, after})
        layout->addWidget(control);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    list->setFocus(Qt::TabFocusReason);
    list->selectRow(1);

    // A plain QTableView would move the current cell on Tab; here Tab and Backtab must leave the
    // list and keep its selected row.
    QTest::keyClick(list, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), after);
    list->setFocus(Qt::TabFocusReason);
    QTest::keyClick(list, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), before);
    QCOMPARE(list->SelectedRow(), 1);
}

void TestResultList::longTextsEndInAnEllipsis_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("columnWidth");
    QTest::addColumn<bool>("whole");
    const QString number = QStringLiteral("202612130956371234");
    // The width a number column gets for 18 characters; the 18-digit number must fit it whole, and
    // 4 pixels less must force an ellipsis.
    const int numberWidth = WaybillList({}).NumberColumnWidth(18);
    QTest::newRow("short name") << QStringLiteral("张三") << 90 << true;
    QTest::newRow("long name") << QStringLiteral("北京市朝阳区建国路八十八号现代城物流有限公司") << 90 << false;
    QTest::newRow("long remark") << QStringLiteral("易碎物品，轻拿轻放，到站后请先电话联系收货人再送货") << 150 << false;
    QTest::newRow("18 digits in a number column") << number << numberWidth << true;
    QTest::newRow("18 digits in a narrower column") << number << numberWidth - 4 << false;
}

void TestResultList::longTextsEndInAnEllipsis()
{
    QFETCH(QString, text);
    QFETCH(int, columnWidth);
    QFETCH(bool, whole);
    WaybillList list({{text, QString(), QString()}});
    list.Header()->resizeSection(Name, columnWidth);
    const QFontMetrics metrics(list.RowFont());
    // The cell width comes from visualRect after the section is resized, so it is the width the
    // delegate actually gets.
    const int cellWidth = list.visualRect(list.model()->index(0, Name)).width();

    const QString shown = ListRowDelegate::ShownText(metrics, text, cellWidth);
    if (whole) {
        QCOMPARE(shown, text);
    } else {
        QVERIFY2(shown.endsWith(QStringLiteral("…")), qPrintable(shown));
        // The shortened text is a prefix of the original followed by one "…".
        QVERIFY(text.startsWith(shown.chopped(1)));
    }
    // Whatever is shown, its width plus the delegate's left and right margins fits within the
    // cell.
    QVERIFY(metrics.horizontalAdvance(shown) + ListRowDelegate::LeftMargin + ListRowDelegate::RightMargin <= cellWidth);
}

void TestResultList::longTextInACentredColumnShowsItsBeginning()
{
    const QString name = QStringLiteral("北京市朝阳区建国路八十八号现代城物流有限公司");
    WaybillList list(Waybills);
    list.SetText(1, Date, name);
    list.show();
    const QRect cell = list.visualRect(list.model()->index(1, Date)).translated(list.viewport()->pos());
    // Only the cell is cut from the grab; row 1 is unselected and has no colours of its own.
    const QImage shown = list.shown().copy(cell);

    // The name's beginning and "…", black on white, within the cell's margins.
    QImage expected(cell.size(), shown.format());
    expected.fill(Qt::white);
    QPainter painter(&expected);
    painter.setFont(list.RowFont());
    const QRect room = expected.rect().adjusted(ListRowDelegate::LeftMargin, 0, -ListRowDelegate::RightMargin, 0);
    // Shortened to the room between the margins, the text nearly fills it, so centring it still
    // shows the name's beginning rather than its middle.
    const QString beginning = painter.fontMetrics().elidedText(name, Qt::ElideRight, room.width());
    QVERIFY(beginning.endsWith(QStringLiteral("…")));
    painter.drawText(room, Qt::AlignCenter | Qt::TextSingleLine, beginning);
    painter.end();
    // The comparison is pixel for pixel, so the delegate must draw with the same font, margins and
    // shortening as this painter.
    QCOMPARE(shown, expected);
}

TOVIX_TEST_MAIN(TestResultList)
#include "tst_ResultList.moc"
