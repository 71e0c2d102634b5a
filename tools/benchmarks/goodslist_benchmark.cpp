// Measures the goods list on a filled depot (see fill-depot): the query of
// the busiest destination for one month from the button press to the shown
// list and totals, the same SELECT in the sqlite3 program, the memory the
// listed rows take, and the export of 10,000 rows to a finished workbook.
//
//   goodslist-benchmark DIR [YYYY-MM]

#include "DatabaseSession.h"
#include "ExportListToTemplate.h"
#include "GoodsListExport.h"
#include "GoodsListForm.h"
#include "GoodsListQuery.h"
#include "GoodsListWindow.h"
#include "MessageSeam.h"
#include "OrderRecord.h"
#include "ResidentMemory.h"
#include "ResultList.h"
#include "ResultTable.h"
#include "SpreadsheetOpener.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextStream>

#include <algorithm>
#include <ctime>
#include <functional>

namespace {

// Each step runs Runs times: the first run is reported alone, plus the median of the other six.
constexpr int Runs = 7;
constexpr int ExportRows = 10000;

QTextStream &out()
{
    // One stream on stdout, shared by every report line.
    static QTextStream stream(stdout);
    return stream;
}

// Wall-clock and processor time of one step. On a machine shared with other
// work the wall clock also counts the waits for a processor; the processor
// time is what the step costs.
struct Timing {
    double wallMs = 0;
    double cpuMs = 0;
};

Timing measure(const std::function<void()> &step)
{
    QElapsedTimer timer;
    const std::clock_t cpuStart = std::clock();
    timer.start();
    step();
    // The wall time comes from nanoseconds and the processor time from std::clock ticks, both
    // converted to milliseconds.
    return {timer.nsecsElapsed() / 1e6, (std::clock() - cpuStart) * 1000.0 / CLOCKS_PER_SEC};
}

// The first run alone, and the median of the others.
std::pair<Timing, Timing> firstAndMedian(const std::function<void()> &step)
{
    const Timing first = measure(step);
    std::vector<Timing> times;
    for (int i = 1; i < Runs; ++i)
        times.push_back(measure(step));
    // Sorted by wall time only, so the median keeps the processor time of the same run. With six
    // later runs, index 3 is the fourth fastest.
    std::sort(times.begin(), times.end(), [](const Timing &a, const Timing &b) { return a.wallMs < b.wallMs; });
    return {first, times[times.size() / 2]};
}

void report(const QString &what, double value, const char *unit)
{
    // The label is padded to 58 columns so the values line up, with one decimal.
    out() << what.leftJustified(58) << QString::number(value, 'f', 1) << ' ' << unit << '\n';
}

void report(const QString &what, const Timing &timing)
{
    out() << what.leftJustified(58) << QString::number(timing.wallMs, 'f', 1) << " ms (processor "
          << QString::number(timing.cpuMs, 'f', 1) << " ms)\n";
}

QString busiestDestination()
{
    // Counts orders per destination, largest first. Returns an empty string when there are no
    // orders.
    DatabaseConnection conn;
    QList<QStringList> rows;
    const QString destination = OrderColumn(OrderField::Destination);
    QueryRows(conn, QStringLiteral("SELECT %1, COUNT(*) AS N FROM TX_Order GROUP BY %1 ORDER BY N DESC").arg(destination),
              {destination, QStringLiteral("N")}, &rows);
    return rows.isEmpty() ? QString() : rows.first().first();
}

// The statement with its values written in as literals, for the sqlite3
// program (the statements measured hold no ? of their own).
QString withLiterals(const SqlStatement &sql)
{
    // Each ? is replaced in turn by the next value, as a quoted string with its single quotes
    // doubled. For example, O'Neil becomes 'O''Neil'. A ? beyond the last value is kept as it is.
    QString text;
    qsizetype next = 0;
    for (const QChar c : sql.Text()) {
        if (c != QLatin1Char('?') || next >= sql.Values().size()) {
            text += c;
            continue;
        }
        QString value = sql.Values().at(next++).toString();
        value.replace(QLatin1Char('\''), QLatin1String("''"));
        text += QLatin1Char('\'') + value + QLatin1Char('\'');
    }
    return text;
}

// The sqlite3 program's own time for the statement (".timer on"), the best
// of three by the wall clock.
Timing sqlite3Timing(const QString &databasePath, const QString &sql)
{
    static const QRegularExpression runTime(QStringLiteral("Run Time: real ([0-9.]+) user ([0-9.]+) sys ([0-9.]+)"));
    // -1 marks "no timed run". It stays that way if no output matches, and the function returns
    // early on a 60 s timeout with the best found so far.
    Timing best{-1, -1};
    for (int i = 0; i < 3; ++i) {
        QProcess sqlite;
        sqlite.start(QStringLiteral("sqlite3"), {QStringLiteral("-cmd"), QStringLiteral(".timer on"), databasePath});
        // The statement goes in on stdin. Closing the channel makes sqlite3 exit after it.
        sqlite.write((sql + QStringLiteral(";\n")).toUtf8());
        sqlite.closeWriteChannel();
        if (!sqlite.waitForFinished(60000))
            return best;
        const QRegularExpressionMatch match = runTime.match(QString::fromUtf8(sqlite.readAllStandardOutput()));
        // Seconds become milliseconds, with user plus system time counted as processor time. The
        // timing is used only when the match succeeded.
        const Timing timing{match.captured(1).toDouble() * 1000,
                            (match.captured(2).toDouble() + match.captured(3).toDouble()) * 1000};
        if (match.hasMatch() && (best.wallMs < 0 || timing.wallMs < best.wallMs))
            best = timing;
    }
    return best;
}

void measureQuery(const QString &destination, const QDate &first, const QDate &last)
{
    using enum GoodsListForm::Id;
    GoodsListWindow window;
    window.show();
    // Lets the window show itself before the memory baseline is taken.
    QApplication::processEvents();
    // The form's widgets are found by an object name equal to their numeric id.
    window.findChild<QDateEdit *>(QString::number(FirstDayEdit))->setDate(first);
    window.findChild<QDateEdit *>(QString::number(LastDayEdit))->setDate(last);
    window.findChild<QComboBox *>(QString::number(DestinationBox))->setEditText(destination);
    auto *query = window.findChild<QPushButton *>(QString::number(QueryButton));
    const auto *list = window.findChild<::ResultList *>(QString::number(ResultList));

    // Resident memory before the first query, the baseline for the rows' memory.
    const qint64 emptyWindow = ResidentKilobytes();
    const auto [cold, warm] = firstAndMedian([&] {
        query->click();
        // Processing events inside the timed step counts the list and totals being shown.
        QApplication::processEvents();
    });
    const qint64 filledWindow = ResidentKilobytes();
    out() << "goods list of " << destination << ", " << first.toString(Qt::ISODate) << " to "
          << last.toString(Qt::ISODate) << ": " << list->RowCount() << " rows\n";
    report(QStringLiteral("button press to list and totals, first run"), cold);
    report(QStringLiteral("button press to list and totals, median of later runs"), warm);
    // Kilobytes over 1024 give megabytes.
    report(QStringLiteral("memory of the listed rows above the empty window"), (filledWindow - emptyWindow) / 1024.0,
           "MB");

    DatabaseConnection conn;
    ResultTable rows;
    const auto [queryCold, queryWarm] =
        firstAndMedian([&] { QueryGoodsList(conn, destination, first, last, &rows); });
    report(QStringLiteral("the query alone (connect, select, read, close), median"), queryWarm);
    // Building and destroying a session measures connecting and closing alone.
    const auto [connectCold, connectWarm] = firstAndMedian([&] { DatabaseSession session(conn); });
    report(QStringLiteral("of which connecting and closing, median"), connectWarm);
    const QString database = QDir::current().filePath(QStringLiteral("Data/Tovix.db"));
    // The sqlite3 comparison runs only when the depot's database file exists.
    if (!QFileInfo::exists(database))
        return;
    const Timing sqlite = sqlite3Timing(database, withLiterals(GoodsListSql(destination, first, last)));
    report(QStringLiteral("the same SELECT in sqlite3 (its .timer, best of 3)"), sqlite);
    out() << QStringLiteral("press to list and totals against sqlite3, processor").leftJustified(58)
          << QString::number(warm.cpuMs / sqlite.cpuMs, 'f', 2) << " x\n";
}

void measureExport(const QString &destination, const QDate &first)
{
    DatabaseConnection conn;
    ResultTable rows;
    // Three months are queried so there are enough rows, and the end is then trimmed to
    // ExportRows.
    QueryGoodsList(conn, destination, first, first.addMonths(3), &rows);
    while (rows.RowCount() > ExportRows)
        rows.Remove(rows.RowCount() - 1);
    QString workbook;
    // The opener is replaced so no program starts. It records the workbook's path for removal.
    SetSpreadsheetOpener([&workbook](const QString &path) {
        workbook = path;
        return true;
    });
    QWidget owner;
    const auto [cold, warm] = firstAndMedian([&] {
        ExportListToTemplate(&owner, rows, GoodsListExport(destination, first, first.addMonths(3), QString()));
        // Each run removes its workbook, so the next run writes a new one.
        QFile::remove(workbook);
    });
    out() << "export of " << rows.RowCount() << " rows x " << GoodsListColumn::Count << " columns\n";
    report(QStringLiteral("to a finished .xlsx, first run"), cold);
    report(QStringLiteral("to a finished .xlsx, median of later runs"), warm);
}

} // namespace

int main(int argc, char *argv[])
{
    // The offscreen platform is set before QApplication so the benchmark needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList arguments = QApplication::arguments();
    // The depot folder becomes the current folder, so relative paths such as Data/Tovix.db resolve
    // inside it.
    if (arguments.size() < 2 || !QDir::setCurrent(arguments.at(1))) {
        out() << "usage: goodslist-benchmark DEPOT_DIR [YYYY-MM]\n";
        return 2;
    }
    // Every message is printed and answered No, so no dialog waits for input.
    SetMessageHandler([](const MessageRequest &request) {
        out() << "message: " << request.text << '\n';
        return MessageAnswer::No;
    });
    // The month argument is given its first day. A fixed month is used when none is given.
    const QDate month = QDate::fromString(arguments.value(2, QStringLiteral("2026-06")) + QStringLiteral("-01"),
                                          Qt::ISODate);
    const QString destination = busiestDestination();
    // The last day is the first of the next month minus one day.
    measureQuery(destination, month, month.addMonths(1).addDays(-1));
    measureExport(destination, month);
    return 0;
}
