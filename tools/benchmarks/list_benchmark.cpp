// Fills a result list with 100,000 rows of 15 columns and sorts it by a
// number, a date and a text column, printing the seconds each step takes and
// the memory the filled list holds: list-benchmark

#include "ResidentMemory.h"
#include "ResultList.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTextStream>

#include <functional>

namespace {

constexpr int Rows = 100000;
constexpr int Columns = 15;
constexpr int NumberColumn = 5;
constexpr int DateColumn = 12;
constexpr int TextColumn = 0;

const char *const ColumnHeadings[Columns] = {"收货人", "电话", "规格名称", "编号", "件数", "运费", "实收运费", "付款方式",
                                       "代收货款", "实收代收", "垫付货款", "实收垫付", "日期", "备注", "ID"};

// The cells of one waybill row, made up as a query would deliver them.
QString cellText(QRandomGenerator &random, int row, int column)
{
    static const QString surnames = QStringLiteral("王李张刘陈杨黄赵吴周徐孙马朱胡郭何高林罗");
    static const QString given = QStringLiteral("伟芳娜敏静丽强磊军洋勇艳杰娟涛明超秀霞平");
    static const QStringList goods = {QStringLiteral("电器"), QStringLiteral("布匹"), QStringLiteral("五金"),
                                      QStringLiteral("配件"), QStringLiteral("日用品"), QStringLiteral("食品")};
    static const QStringList payments = {QStringLiteral("现付"), QStringLiteral("提付"), QStringLiteral("回单付"),
                                         QStringLiteral("代扣")};
    const auto amount = [&random] { return QString::number(random.bounded(1, 200000) / 100.0, 'f', 2); };
    switch (column) {
    case 0:
        return QString(surnames[random.bounded(int(surnames.size()))]) + given[random.bounded(int(given.size()))] +
               given[random.bounded(int(given.size()))];
    case 1:
        return QStringLiteral("13%1").arg(random.bounded(100000000, 999999999));
    case 2:
        return goods[random.bounded(int(goods.size()))];
    case 3:
        return QStringLiteral("2024%1%2").arg(random.bounded(101, 1231)).arg(random.bounded(1000000, 9999999));
    case 4:
        return QString::number(random.bounded(1, 50));
    case 7:
        return payments[random.bounded(int(payments.size()))];
    case 12:
        return QStringLiteral("%1/%2/%3")
            .arg(random.bounded(1, 29), 2, 10, QLatin1Char('0'))
            .arg(random.bounded(1, 13), 2, 10, QLatin1Char('0'))
            .arg(random.bounded(2010, 2025));
    case 13:
        return random.bounded(4) == 0 ? QStringLiteral("易碎，轻放") : QString();
    case 14:
        return QString::number(row + 1);
    default:
        return amount();
    }
}

// The same texts made and dropped, to tell their making from the list's work.
qsizetype makeTextsOnly()
{
    QRandomGenerator random(20240315);
    qsizetype characters = 0;
    for (int row = 0; row < Rows; ++row) {
        for (int column = 0; column < Columns; ++column)
            characters += cellText(random, row, column).size();
    }
    return characters;
}

QStringList rowTexts(QRandomGenerator &random, int row)
{
    QStringList texts;
    texts.reserve(Columns);
    for (int column = 0; column < Columns; ++column)
        texts << cellText(random, row, column);
    return texts;
}

// The rows appended to a result value, which the list then shows, as the
// result windows fill their lists.
void fill(ResultList &list)
{
    QRandomGenerator random(20240315);
    ResultTable rows(list.Result().Columns());
    for (int row = 0; row < Rows; ++row)
        rows.Append(row + 1, rowTexts(random, row));
    list.SetResult(std::move(rows));
}

// Each row put in at the top of the list itself, as the entry list takes
// the waybills typed.
void fillAtTop(ResultList &list)
{
    QRandomGenerator random(20240315);
    for (int row = 0; row < Rows; ++row)
        list.InsertRow(0, row + 1, rowTexts(random, row));
}

// Includes the repaint the step causes.
double seconds(const std::function<void()> &step)
{
    QElapsedTimer timer;
    timer.start();
    step();
    QApplication::processEvents();
    return timer.nsecsElapsed() / 1e9;
}

void report(QTextStream &out, const char *what, double value, const char *unit)
{
    out << QString::fromUtf8(what).leftJustified(44) << QString::number(value, 'f', value < 1000 ? 3 : 0) << ' '
        << unit << '\n';
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTextStream out(stdout);
    out << Rows << " rows x " << Columns << " columns\n";

    ResultList list;
    ColumnTable columns;
    for (const char *heading : ColumnHeadings)
        columns << ResultColumn{QString(), QString::fromUtf8(heading), 80, Qt::AlignCenter, ColumnKind::Text};
    list.SetColumns(columns);
    list.SetExtendedStyle(ResultList::GridLines | ResultList::FullRowSelect);
    list.SetRowHeight(20);
    list.resize(1100, 500);
    list.show();
    QApplication::processEvents();

    qsizetype characters = 0;
    report(out, "making the cell texts alone", seconds([&] { characters = makeTextsOnly(); }), "s");
    report(out, "characters in the cells", characters, "");
    const qint64 before = ResidentKilobytes();
    report(out, "fill, rows appended (texts made on the way)", seconds([&] { fill(list); }), "s");
    report(out, "memory added by the filled list", (ResidentKilobytes() - before) / 1024.0, "MB");
    report(out, "sort by a number column (freight)", seconds([&] { list.OnColumnClick(NumberColumn); }), "s");
    report(out, "sort by a date column (dd/mm/yyyy)", seconds([&] { list.OnColumnClick(DateColumn); }), "s");
    report(out, "sort by a text column (receiver names)", seconds([&] { list.OnColumnClick(TextColumn); }), "s");
    report(out, "the same column again, descending", seconds([&] { list.OnColumnClick(TextColumn); }), "s");
    report(out, "delete all rows", seconds([&] { list.RemoveAllRows(); }), "s");
    report(out, "fill, each row inserted on top", seconds([&] { fillAtTop(list); }), "s");
    return 0;
}
