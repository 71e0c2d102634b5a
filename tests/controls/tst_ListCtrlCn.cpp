/*
 * Puts CListCtrlCn through a WaybillList helper that builds four columns and its rows, and that
 * reads back a column, clicks headers and inspects painted pixels. The tests cover header clicks
 * that sort and flip the arrow, and row colours and selection that move with their rows. They also
 * cover SetItemText change signals, inserting and deleting rows and columns, click signals, Tab
 * focus and eliding long text. Pixel checks grab the widget and compare it with palette colours or
 * with text drawn through the same font and margins.
 */
#include "HeaderCtrlCn.h"
#include "ListCtrlCn.h"
#include "ListRowDelegate.h"
#include "TestMain.h"

#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

namespace {

// The values 0 to 3 are used directly as column indices.
enum Column { Name, Amount, Date, Id };

struct Waybill {
    QString name;
    QString amount;
    QString date;
};

// The list as the result windows set it up: centred columns, grid lines,
// full-row selection, 20-pixel rows.
class WaybillList : public CListCtrlCn
{
public:
    // The Id column holds the row's first position, 1 to 4, so each row can still be told apart
    // after sorting.
    explicit WaybillList(const QList<Waybill> &rows)
    {
        InsertColumn(Name, QStringLiteral("收货人"), Qt::AlignLeft, 90);
        InsertColumn(Amount, QStringLiteral("运费"), Qt::AlignRight, 80);
        InsertColumn(Date, QStringLiteral("日期"), Qt::AlignCenter, 100);
        InsertColumn(Id, QStringLiteral("ID"), Qt::AlignCenter, 50);
        SetExtendedStyle(GridLines | FullRowSelect);
        SetRowHeight(20);
        for (const Waybill &waybill : rows) {
            // Inserting at GetItemCount appends a row, and the index returned is where its cells
            // go.
            const int row = InsertItem(GetItemCount(), QString());
            SetItemText(row, Name, waybill.name);
            SetItemText(row, Amount, waybill.amount);
            SetItemText(row, Date, waybill.date);
            SetItemText(row, Id, QString::number(row + 1));
        }
        resize(400, 200);
    }

    // Reads the texts in the order currently shown, which is the order after any sort.
    QStringList column(int column) const
    {
        QStringList cells;
        for (int row = 0; row < GetItemCount(); ++row)
            cells << GetItemText(row, column);
        return cells;
    }

    void clickHeader(int column)
    {
        // Clicks the middle of the section in the header viewport's coordinates, which is what
        // QTest::mouseClick on the viewport expects.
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
        const QImage header = Header()->grab().toImage();
        const QRect section(Header()->sectionViewportPosition(column), 0, Header()->sectionSize(column),
                            Header()->height());
        const QRect arrow = CHeaderCtrlCn::ArrowRect(section);
        // A pixel counts as dark below grey level 160, which separates the arrow from the header
        // background. A section with no arrow gives 0.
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
        const QRect arrow = CHeaderCtrlCn::ArrowRect(section);
        const auto darkIn = [&](int y) {
            int dark = 0;
            for (int x = arrow.left(); x <= arrow.right(); ++x)
                dark += qGray(header.pixel(x, y)) < 160;
            return dark;
        };
        // A triangle that points up has its broad base on the bottom row, so the bottom row holds
        // more dark pixels than the top row.
        return darkIn(arrow.bottom()) > darkIn(arrow.top());
    }
};

// Text order and value order differ here: as text "10" comes before "9", and "01/04/2012" before
// "31/12/2011". The empty amount shows how empty cells sort.
const QList<Waybill> Waybills{
    {QStringLiteral("张三"), QStringLiteral("10"), QStringLiteral("01/04/2012")},
    {QStringLiteral("李四"), QStringLiteral("9"), QStringLiteral("05/03/2012")},
    {QStringLiteral("王五"), QString(), QStringLiteral("31/12/2011")},
    {QStringLiteral("赵六"), QStringLiteral("0.50"), QStringLiteral("02/04/2012")},
};

} // namespace

class TestListCtrlCn : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void headerClicksSortAndMoveTheArrow();
    void sortsByDateAndText_data();
    void sortsByDateAndText();
    void rowsFollowTheirCellsColoursAndSelection();
    void sameTextLeavesTheCellUntouched();
    void insertsAndDeletesRows();
    void columnInsertedLaterShiftsTheCells();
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

void TestListCtrlCn::headerClicksSortAndMoveTheArrow()
{
    WaybillList list(Waybills);
    list.show();
    QCOMPARE(list.arrowPixels(Amount), 0);

    list.clickHeader(Amount);
    // Amounts sort as numbers with the empty cell first: "", 0.50, 9, 10. The names confirm that
    // whole rows moved.
    QCOMPARE(list.column(Amount), (QStringList{"", "0.50", "9", "10"}));
    QCOMPARE(list.column(Name), (QStringList{"王五", "赵六", "李四", "张三"}));
    QCOMPARE(list.Header()->SortColumn(), int(Amount));
    QVERIFY(list.Header()->SortAscending());
    QVERIFY(list.arrowPixels(Amount) > 0);
    QVERIFY(list.arrowPointsUp(Amount));

    list.clickHeader(Amount);
    QCOMPARE(list.column(Amount), (QStringList{"10", "9", "0.50", ""}));
    QVERIFY(!list.Header()->SortAscending());
    QVERIFY(list.arrowPixels(Amount) > 0);
    QVERIFY(!list.arrowPointsUp(Amount));

    list.clickHeader(Date);
    QCOMPARE(list.column(Date), (QStringList{"31/12/2011", "05/03/2012", "01/04/2012", "02/04/2012"}));
    QCOMPARE(list.Header()->SortColumn(), int(Date));
    QVERIFY(list.Header()->SortAscending());
    // Sorting by another column takes the arrow away from the one sorted before.
    QCOMPARE(list.arrowPixels(Amount), 0);
    QVERIFY(list.arrowPixels(Date) > 0);
    QVERIFY(list.arrowPointsUp(Date));
}

void TestListCtrlCn::sortsByDateAndText_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<QStringList>("ids");

    // By date: 31/12/2011 (id 3), 05/03/2012 (2), 01/04/2012 (1), 02/04/2012 (4), which differs
    // from the text order 1, 4, 2, 3.
    QTest::newRow("date ascending") << int(Date) << 1 << QStringList{"3", "2", "1", "4"};
    QTest::newRow("date descending") << int(Date) << 2 << QStringList{"4", "1", "2", "3"};
    // Pinyin order is li, wang, zhang, zhao, which gives ids 2, 3, 1, 4.
    QTest::newRow("names in pinyin order") << int(Name) << 1 << QStringList{"2", "3", "1", "4"};
    QTest::newRow("ids as numbers") << int(Id) << 2 << QStringList{"4", "3", "2", "1"};
}

void TestListCtrlCn::sortsByDateAndText()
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

void TestListCtrlCn::rowsFollowTheirCellsColoursAndSelection()
{
    WaybillList list(Waybills);
    const RowColors overdue{qRgb(255, 230, 230), qRgb(160, 0, 0)};
    // Ascending by amount the rows become 王五 (""), 赵六 (0.50), 李四 (9), 张三 (10). The colours of 张三
    // therefore move to row 3 and the selection of 李四 to row 2.
    list.SetItemColors(0, overdue); // 张三, 10
    list.selectRow(1);              // 李四, 9
    list.OnColumnClick(Amount);

    QCOMPARE(list.GetItemText(3, Name), QStringLiteral("张三"));
    QCOMPARE(list.GetItemColors(3), overdue);
    QCOMPARE(list.GetItemColors(0), RowColors{});
    QCOMPARE(list.GetFirstSelectedItem(), 2);
    QCOMPARE(list.GetItemText(list.GetFirstSelectedItem(), Id), QStringLiteral("2"));

    // A cell changed after the sort is the one at the sorted position.
    QVERIFY(list.SetItemText(0, Amount, QStringLiteral("1.00")));
    QCOMPARE(list.GetItemText(0, Name), QStringLiteral("王五"));
    QCOMPARE(list.GetItemText(0, Amount), QStringLiteral("1.00"));
}

void TestListCtrlCn::sameTextLeavesTheCellUntouched()
{
    WaybillList list(Waybills);
    QSignalSpy changes(list.model(), &QAbstractItemModel::dataChanged);

    // Setting the same text still succeeds but emits no dataChanged.
    QVERIFY(list.SetItemText(0, Name, QStringLiteral("张三")));
    QCOMPARE(changes.count(), 0);

    QVERIFY(list.SetItemText(0, Name, QStringLiteral("张三丰")));
    QCOMPARE(changes.count(), 1);
    QCOMPARE(changes.first().at(0).value<QModelIndex>(), list.model()->index(0, Name));
    QCOMPARE(list.GetItemText(0, Name), QStringLiteral("张三丰"));

    // Case counts: a text differing only in case is a change.
    QVERIFY(list.SetItemText(1, Amount, QStringLiteral("9")));
    QVERIFY(list.SetItemText(2, Name, QStringLiteral("王五")));
    QCOMPARE(changes.count(), 1);
    list.SetItemText(3, Name, QStringLiteral("abc"));
    // "abc" to "ABC" counts as a change, so the two calls raise the count from 1 to 3.
    list.SetItemText(3, Name, QStringLiteral("ABC"));
    QCOMPARE(changes.count(), 3);

    // With four rows and four columns, row 4, column 4 and row -1 are out of range: setting fails
    // and reading gives an empty text.
    QVERIFY(!list.SetItemText(4, Name, QStringLiteral("x")));
    QVERIFY(!list.SetItemText(0, 4, QStringLiteral("x")));
    QVERIFY(!list.SetItemText(-1, Name, QStringLiteral("x")));
    QCOMPARE(list.GetItemText(4, Name), QString());
    QCOMPARE(list.GetItemText(0, 4), QString());
}

void TestListCtrlCn::insertsAndDeletesRows()
{
    WaybillList list({});
    QCOMPARE(list.InsertItem(0, QStringLiteral("X")), 0);
    QCOMPARE(list.InsertItem(0, QStringLiteral("Z")), 0);
    // An index past the end appends, so 7 becomes 2. A negative index inserts nothing and returns
    // -1.
    QCOMPARE(list.InsertItem(7, QStringLiteral("end")), 2);
    QCOMPARE(list.InsertItem(1, QStringLiteral("Y")), 1);
    QCOMPARE(list.InsertItem(-1, QStringLiteral("nowhere")), -1);
    QCOMPARE(list.column(Name), (QStringList{"Z", "Y", "X", "end"}));
    QCOMPARE(list.GetItemText(1, Amount), QString());

    QVERIFY(list.DeleteItem(1));
    // After one deletion three rows remain, 0 to 2, so row 3 does not exist.
    QVERIFY(!list.DeleteItem(3));
    QCOMPARE(list.column(Name), (QStringList{"Z", "X", "end"}));
    QCOMPARE(list.GetItemCount(), 3);

    list.selectRow(2);
    QVERIFY(list.DeleteAllItems());
    QCOMPARE(list.GetItemCount(), 0);
    // Clearing the list also clears the selection.
    QCOMPARE(list.GetFirstSelectedItem(), -1);
}

void TestListCtrlCn::columnInsertedLaterShiftsTheCells()
{
    WaybillList list(Waybills.mid(0, 2));
    // Inserting at 1 moves the later cells, header texts and widths one place right, so the amount
    // 10 and its width of 80 are now in column 2.
    QCOMPARE(list.InsertColumn(1, QStringLiteral("电话")), 1);
    QCOMPARE(list.GetItemText(0, 0), QStringLiteral("张三"));
    QCOMPARE(list.GetItemText(0, 1), QString());
    QCOMPARE(list.GetItemText(0, 2), QStringLiteral("10"));
    QCOMPARE(list.model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("运费"));
    QCOMPARE(list.Header()->sectionSize(2), 80);
}

void TestListCtrlCn::newListKeepsTheArrowButNotTheOrder()
{
    WaybillList list(Waybills);
    list.OnColumnClick(Amount);
    list.DeleteAllItems();
    for (const QString amount : {"3", "1", "2"})
        list.SetItemText(list.InsertItem(list.GetItemCount(), QString()), Amount, amount);
    // The header still marks Amount as the sort column, but rows added after DeleteAllItems are
    // not sorted.
    QCOMPARE(list.column(Amount), (QStringList{"3", "1", "2"}));
    QCOMPARE(list.Header()->SortColumn(), int(Amount));
    list.OnColumnClick(Amount);
    // The header was ascending, so the next click sorts descending: 3, 2, 1.
    QCOMPARE(list.column(Amount), (QStringList{"3", "2", "1"}));
}

void TestListCtrlCn::drawsSelectedRowWhiteOnHighlight()
{
    WaybillList list(Waybills);
    list.SetItemColors(1, {qRgb(255, 255, 0), qRgb(0, 0, 255)});
    // Solid square glyphs give runs of fully white pixels to look for.
    list.SetItemText(1, Name, QStringLiteral("■■■■■■■■"));
    list.show();
    list.selectRow(1);
    // Without focus the row must still be drawn in the palette's Active highlight colour.
    list.clearFocus();

    const QImage image = list.shown();
    // Cell rectangles are in viewport coordinates; moving them by the viewport's position makes
    // them match the grabbed widget image.
    const QRect cell = list.visualRect(list.model()->index(1, Name)).translated(list.viewport()->pos());
    const QColor highlight = list.palette().color(QPalette::Active, QPalette::Highlight);
    QCOMPARE(image.pixelColor(cell.right() - 1, cell.top() + 2), highlight);
    // The glyphs start 6 pixels in and are white; nothing yellow or blue remains.
    bool white = false;
    for (int x = cell.left(); x < cell.right(); ++x) {
        const QColor pixel = image.pixelColor(x, cell.center().y());
        // The row's own yellow and blue must not show through the selection.
        QVERIFY2(pixel != QColor(255, 255, 0) && pixel != QColor(0, 0, 255), qPrintable(pixel.name()));
        if (pixel == Qt::white) {
            white = true;
            QVERIFY(x >= cell.left() + 6);
        }
    }
    QVERIFY(white);
}

void TestListCtrlCn::drawsRowsInTheirOwnColours()
{
    WaybillList list(Waybills);
    list.SetBkColor(qRgb(230, 240, 255));
    const int added = list.InsertItem(list.GetItemCount(), QStringLiteral("新行"));
    list.SetItemColors(0, {qRgb(255, 255, 0), qRgb(0, 0, 255)});
    list.show();

    const QImage image = list.shown();
    const auto cornerOf = [&](int row) {
        const QRect cell = list.visualRect(list.model()->index(row, Amount)).translated(list.viewport()->pos());
        return image.pixelColor(cell.left() + 2, cell.top() + 2);
    };
    // Row 0 shows its own colours, row 1 (inserted before SetBkColor) is white, and the row added
    // after SetBkColor has the new background.
    QCOMPARE(cornerOf(0), QColor(255, 255, 0));
    QCOMPARE(cornerOf(1), QColor(Qt::white));
    QCOMPARE(cornerOf(added), QColor(230, 240, 255));
    QCOMPARE(list.rowHeight(0), 20);
}

void TestListCtrlCn::reportsClickedRows()
{
    WaybillList list(Waybills);
    list.show();
    QSignalSpy clicks(&list, &CListCtrlCn::ItemClicked);
    QSignalSpy doubleClicks(&list, &CListCtrlCn::ItemDoubleClicked);
    QSignalSpy rightClicks(&list, &CListCtrlCn::ItemRightClicked);

    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.rowCentre(2));
    QCOMPARE(clicks.count(), 1);
    // Click signals carry the row index as their first argument.
    QCOMPARE(clicks.last().at(0).toInt(), 2);
    QCOMPARE(list.GetFirstSelectedItem(), 2);

    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, list.rowCentre(1));
    QCOMPARE(doubleClicks.last().at(0).toInt(), 1);

    QTest::mouseClick(list.viewport(), Qt::RightButton, {}, list.rowCentre(3));
    QCOMPARE(rightClicks.count(), 1);
    QCOMPARE(rightClicks.last().at(0).toInt(), 3);

    // Below the last row: no row, and the selection is gone.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, QPoint(20, list.viewport()->height() - 5));
    // A click below the last row reports -1 and clears the selection.
    QCOMPARE(clicks.last().at(0).toInt(), -1);
    QCOMPARE(list.GetFirstSelectedItem(), -1);
}

void TestListCtrlCn::firstColumnOnlyWithoutFullRowSelection()
{
    WaybillList list(Waybills);
    // Without FullRowSelect only the first column hits a row.
    list.SetExtendedStyle(CListCtrlCn::GridLines);
    list.show();
    QSignalSpy clicks(&list, &CListCtrlCn::ItemClicked);

    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.rowCentre(1));
    QCOMPARE(list.GetFirstSelectedItem(), 1);
    const QPoint amountCell = list.visualRect(list.model()->index(2, Amount)).center();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, amountCell);
    // The amount cell is not in the first column, so the click reports -1 and clears the selection
    // made above.
    QCOMPARE(clicks.last().at(0).toInt(), -1);
    QCOMPARE(list.GetFirstSelectedItem(), -1);
}

void TestListCtrlCn::tabLeavesTheList()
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

    // Tab and Shift+Tab leave the list for the next or previous control instead of moving inside
    // it, and the selected row stays selected.
    QTest::keyClick(list, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), after);
    list->setFocus(Qt::TabFocusReason);
    QTest::keyClick(list, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), before);
    QCOMPARE(list->GetFirstSelectedItem(), 1);
}

void TestListCtrlCn::longTextsEndInAnEllipsis_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("columnWidth");
    QTest::addColumn<bool>("whole");
    const QString number = QStringLiteral("202612130956371234");
    // A width that fits exactly 18 digits; 4 pixels less in the row below forces an ellipsis.
    const int numberWidth = WaybillList({}).NumberColumnWidth(18);
    QTest::newRow("short name") << QStringLiteral("张三") << 90 << true;
    QTest::newRow("long name") << QStringLiteral("北京市朝阳区建国路八十八号现代城物流有限公司") << 90 << false;
    QTest::newRow("long remark") << QStringLiteral("易碎物品，轻拿轻放，到站后请先电话联系收货人再送货") << 150 << false;
    QTest::newRow("18 digits in a number column") << number << numberWidth << true;
    QTest::newRow("18 digits in a narrower column") << number << numberWidth - 4 << false;
}

void TestListCtrlCn::longTextsEndInAnEllipsis()
{
    QFETCH(QString, text);
    QFETCH(int, columnWidth);
    QFETCH(bool, whole);
    WaybillList list({{text, QString(), QString()}});
    list.Header()->resizeSection(Name, columnWidth);
    const QFontMetrics metrics(list.RowFont());
    const int cellWidth = list.visualRect(list.model()->index(0, Name)).width();

    // ShownText returns the whole text when it fits, otherwise a leading part followed by "…".
    const QString shown = ListRowDelegate::ShownText(metrics, text, cellWidth);
    if (whole) {
        QCOMPARE(shown, text);
    } else {
        QVERIFY2(shown.endsWith(QStringLiteral("…")), qPrintable(shown));
        // chopped(1) removes the ellipsis, and what is left must be the start of the text.
        QVERIFY(text.startsWith(shown.chopped(1)));
    }
    // Whole or cut, the text must fit in the cell after both margins are taken off.
    QVERIFY(metrics.horizontalAdvance(shown) + ListRowDelegate::LeftMargin + ListRowDelegate::RightMargin <= cellWidth);
}

void TestListCtrlCn::longTextInACentredColumnShowsItsBeginning()
{
    const QString name = QStringLiteral("北京市朝阳区建国路八十八号现代城物流有限公司");
    WaybillList list(Waybills);
    list.SetItemText(1, Date, name);
    list.show();
    const QRect cell = list.visualRect(list.model()->index(1, Date)).translated(list.viewport()->pos());
    const QImage shown = list.shown().copy(cell);

    // The name's beginning and "…", black on white, within the cell's margins.
    QImage expected(cell.size(), shown.format());
    expected.fill(Qt::white);
    QPainter painter(&expected);
    painter.setFont(list.RowFont());
    const QRect room = expected.rect().adjusted(ListRowDelegate::LeftMargin, 0, -ListRowDelegate::RightMargin, 0);
    const QString beginning = painter.fontMetrics().elidedText(name, Qt::ElideRight, room.width());
    QVERIFY(beginning.endsWith(QStringLiteral("…")));
    painter.drawText(room, Qt::AlignCenter | Qt::TextSingleLine, beginning);
    painter.end();
    QCOMPARE(shown, expected);
}

TOVIX_TEST_MAIN(TestListCtrlCn)
#include "tst_ListCtrlCn.moc"
