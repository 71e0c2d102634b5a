/*
 * Runs ExportListToTemplate end to end in a temporary depot. Each test fills a ResultList, exports
 * it into a template, and then checks the recorded messages, the workbook's cells, its name and
 * folder, the note on the owner window, and the paths the spreadsheet opener was given.
 * ExportScene builds its members in declaration order, so the depot exists before the list is
 * filled. On teardown the FakeSpreadsheet is destroyed first, putting the previous opener back.
 * Other tests cover the file-name rules of ExportFolder::WorkbookStem, a very deep current folder,
 * and the progress dialog of a long export.
 */
#include "ExportFolder.h"
#include "ExportListToTemplate.h"
#include "ExportNote.h"
#include "ResultList.h"
#include "MessageRecorder.h"
#include "SpreadsheetOpener.h"
#include "TempDepot.h"
#include "TestMain.h"
#include "WorkbookCells.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QMessageBox>
#include <QProgressDialog>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

// Stands in for the spreadsheet program: records what it was asked to open
// and answers whether a program could be started.
class FakeSpreadsheet
{
public:
    explicit FakeSpreadsheet(bool starts)
    {
        // The global opener is swapped for a lambda that captures this. The one it replaces is
        // kept so the destructor can restore it. Because of that capture, the object must stay
        // where it was built while it is installed.
        m_Previous = SetSpreadsheetOpener([this, starts](const QString &path) {
            opened << path;
            return starts;
        });
    }
    ~FakeSpreadsheet() { SetSpreadsheetOpener(m_Previous); }

    // Every path handed to the opener, in call order, whether or not a program was said to start.
    QStringList opened;

private:
    SpreadsheetOpener m_Previous;
};

// Columns are headed "0" to "n-1", and each cell holds "row-column" with a row id of row+1. For
// example, with the first sheet row at 4, row 2 column 8 is written as "2-8" in I6, the ninth
// column of row 6.
void fill(class ResultList *list, int rows, int columns)
{
    ColumnTable table;
    for (int c = 0; c < columns; ++c)
        table << ResultColumn{QString(), QString::number(c), 80, Qt::AlignLeft, ColumnKind::Text};
    ResultTable result(table);
    for (int r = 0; r < rows; ++r) {
        QStringList texts;
        for (int c = 0; c < columns; ++c)
            texts << QStringLiteral("%1-%2").arg(r).arg(c);
        result.Append(r + 1, texts);
    }
    // The columns are set on the list before the table is moved into it.
    list->SetColumns(table);
    list->SetResult(std::move(result));
}

// A depot, an owner window and a list, with the messages recorded and the
// spreadsheet program stood in for.
struct ExportScene {
    explicit ExportScene(int rows, int columns = 9, bool spreadsheetStarts = true)
        : spreadsheet(spreadsheetStarts)
    {
        fill(&list, rows, columns);
    }
    void exportList(const QString &templateName = ListTemplateName, int firstSheetRow = 4, int columns = 9)
    {
        // The template name, the first sheet row, the column count and the scene's stem are
        // passed, with the last field left empty.
        ExportListToTemplate(owner.get(), &list, {templateName, firstSheetRow, columns, stem, {}});
    }

    TempDepot depot;
    std::unique_ptr<QWidget> owner = std::make_unique<QWidget>();
    QString stem = QStringLiteral("货物清单-北京-20261201-20261231");
    class ResultList list;
    MessageRecorder messages;
    FakeSpreadsheet spreadsheet;
};

QString exportFolder(const TempDepot &depot)
{
    return depot.filePath(QStringLiteral("Export"));
}

QStringList workbooksLeft(const TempDepot &depot)
{
    // Only files are listed, sorted by name, so comparisons with fixed lists do not depend on
    // directory order.
    return QDir(exportFolder(depot)).entryList(QDir::Files, QDir::Name);
}

// The text of the owner's note on the exported workbook, empty without one.
QString noteText(QWidget *owner)
{
    const auto *note = owner->findChild<QMessageBox *>(ExportNoteName);
    // A note counts only while it is visible, so a hidden or missing note reads as empty.
    return note && note->isVisible() ? note->text() : QString();
}

} // namespace

class TestExportList : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void emptyListStartsNothing();
    void missingTemplateStartsNothing_data();
    void missingTemplateStartsNothing();
    void opensTheFilledWorkbook();
    void unusableTemplateLeavesNoWorkbook();
    void keepsEachWorkbookInTheExportFolder();
    void withoutSpreadsheetProgramSaysWhereTheWorkbookIs();
    void namesTheWorkbookByListDestinationAndPeriod_data();
    void namesTheWorkbookByListDestinationAndPeriod();
    void templateFolderPathHasNoLengthLimit();
    void longExportShowsItsProgress();
};

void TestExportList::emptyListStartsNothing()
{
    ExportScene scene(0);
    scene.exportList();
    // An empty list gives one warning to the owner and opens nothing, so no workbook is created.
    QCOMPARE(scene.messages.count(), 1);
    const MessageRequest message = scene.messages.last();
    QCOMPARE(message.text, QStringLiteral("没有数据可供导出..."));
    QCOMPARE(message.title, QStringLiteral("提示:"));
    QCOMPARE(message.icon, MessageIcon::Warning);
    QCOMPARE(message.owner, scene.owner.get());
    QVERIFY(scene.spreadsheet.opened.isEmpty());
    QCOMPARE(workbooksLeft(scene.depot), QStringList());
}

void TestExportList::missingTemplateStartsNothing_data()
{
    QTest::addColumn<bool>("legacyTemplateLeft");
    QTest::newRow("no template") << false;
    QTest::newRow("only the old .xlt") << true;
}

void TestExportList::missingTemplateStartsNothing()
{
    QFETCH(bool, legacyTemplateLeft);
    ExportScene scene(3);
    // The QVERIFY also proves the depot held the template before this row removed it.
    QVERIFY(QFile::remove(scene.depot.filePath(ListTemplateName)));
    if (legacyTemplateLeft) {
        // A file left only under the .xlt name must not be used in place of the missing template.
        QFile legacy(scene.depot.filePath(QStringLiteral("Template/Listtemplate.xlt")));
        QVERIFY(legacy.open(QIODevice::WriteOnly));
        legacy.write(QByteArray::fromHex("d0cf11e0a1b11ae1"));
    }
    scene.exportList();
    QCOMPARE(scene.messages.count(), 1);
    const MessageRequest message = scene.messages.last();
    QVERIFY(message.text.startsWith(QStringLiteral("EXCEL模板打开失败，请检查文件是否存在!")));
    // The error message names the expected template path in native separators.
    QVERIFY2(message.text.contains(QDir::toNativeSeparators(scene.depot.filePath(ListTemplateName))),
             qPrintable(message.text));
    QCOMPARE(message.title, QCoreApplication::applicationName());
    QCOMPARE(message.icon, MessageIcon::Error);
    QVERIFY(scene.spreadsheet.opened.isEmpty());
    QCOMPARE(workbooksLeft(scene.depot), QStringList());
}

void TestExportList::opensTheFilledWorkbook()
{
    ExportScene scene(3, 15);
    // The list has 15 columns, but only 14 are asked for from sheet row 3. So A3 holds "0-0" and
    // N5, the 14th column of the third row, holds "2-13". O3 and A6 stay empty.
    scene.exportList(TakeTemplateName, 3, 14);
    QVERIFY2(scene.messages.count() == 0, qPrintable(scene.messages.texts().join(QLatin1Char('|'))));
    QCOMPARE(scene.spreadsheet.opened.size(), 1);
    const QString workbook = scene.spreadsheet.opened.first();
    QCOMPARE(workbook, QDir(exportFolder(scene.depot)).filePath(scene.stem + QStringLiteral(".xlsx")));
    const QMap<QString, SheetCell> cells = ReadSheetCells(workbook);
    QCOMPARE(cells.value(QStringLiteral("A3")).text, QStringLiteral("0-0"));
    QCOMPARE(cells.value(QStringLiteral("N5")).text, QStringLiteral("2-13"));
    QVERIFY(!cells.contains(QStringLiteral("O3")));
    QVERIFY(!cells.contains(QStringLiteral("A6")));
    // No workbook may be written beside the templates in the depot's root.
    QCOMPARE(QDir(scene.depot.path()).entryList({QStringLiteral("*.xlsx")}, QDir::Files), QStringList());
}

void TestExportList::unusableTemplateLeavesNoWorkbook()
{
    ExportScene scene(3);
    // The template is overwritten with a short text that is not a workbook, so opening it fails
    // after the file is found.
    QFile broken(scene.depot.filePath(ListTemplateName));
    QVERIFY(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
    broken.write("PK but no workbook");
    broken.close();
    scene.exportList();
    QCOMPARE(scene.messages.count(), 1);
    QVERIFY2(scene.messages.last().text.contains(QDir::toNativeSeparators(broken.fileName())),
             qPrintable(scene.messages.last().text));
    QCOMPARE(scene.messages.last().icon, MessageIcon::Error);
    QVERIFY(scene.spreadsheet.opened.isEmpty());
    QCOMPARE(workbooksLeft(scene.depot), QStringList());
}

void TestExportList::keepsEachWorkbookInTheExportFolder()
{
    ExportScene scene(3);
    // A depot made before exports were kept has no Export folder yet.
    QVERIFY(QDir(exportFolder(scene.depot)).removeRecursively());
    scene.exportList();
    QCOMPARE(noteText(scene.owner.get()), QStringLiteral("工作簿已保存在：\n%1\n\n电子表格程序正在打开它；若没有打开，请到这里找到它。")
                                              .arg(QDir::toNativeSeparators(scene.spreadsheet.opened.value(0))));
    scene.exportList();
    QVERIFY2(scene.messages.count() == 0, qPrintable(scene.messages.texts().join(QLatin1Char('|'))));
    // A second export with the same stem gets "-2". It sorts first because '-' comes before '.'.
    const QStringList names{scene.stem + QStringLiteral("-2.xlsx"), scene.stem + QStringLiteral(".xlsx")};
    QCOMPARE(workbooksLeft(scene.depot), names);
    // The plain name was opened first and the "-2" workbook second.
    QCOMPARE(scene.spreadsheet.opened, QStringList({QDir(exportFolder(scene.depot)).filePath(names.at(1)),
                                                    QDir(exportFolder(scene.depot)).filePath(names.at(0))}));
    // One note, telling of the latest workbook.
    QCOMPARE(scene.owner->findChildren<QMessageBox *>(ExportNoteName).size(), 1);
    QVERIFY(noteText(scene.owner.get()).contains(QDir::toNativeSeparators(scene.spreadsheet.opened.at(1))));

    // Nothing removes them when the window goes.
    scene.owner.reset();
    // Destroying the owner and flushing deferred deletes lets any cleanup tied to the window run
    // before the files are counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(workbooksLeft(scene.depot), names);
    QCOMPARE(ReadSheetCells(scene.spreadsheet.opened.at(1)).value(QStringLiteral("I6")).text, QStringLiteral("2-8"));
}

void TestExportList::withoutSpreadsheetProgramSaysWhereTheWorkbookIs()
{
    // The opener reports that no program started.
    ExportScene scene(3, 9, false);
    scene.exportList();

    // The opener is still asked once, so the workbook is already written. The warning then carries
    // its path instead of a note.
    QCOMPARE(scene.spreadsheet.opened.size(), 1);
    const QString workbook = scene.spreadsheet.opened.first();
    QCOMPARE(scene.messages.count(), 1);
    QCOMPARE(scene.messages.last().text, QStringLiteral("创建Excel服务失败!\n\n没有能打开工作簿的电子表格程序。工作簿已保存在：\n%1")
                                             .arg(QDir::toNativeSeparators(workbook)));
    QCOMPARE(scene.messages.last().title, QStringLiteral("提示:"));
    QCOMPARE(scene.messages.last().icon, MessageIcon::Warning);
    QCOMPARE(noteText(scene.owner.get()), QString());
    QCOMPARE(workbooksLeft(scene.depot), QStringList{QFileInfo(workbook).fileName()});
    QCOMPARE(ReadSheetCells(workbook).value(QStringLiteral("I6")).text, QStringLiteral("2-8"));
}

void TestExportList::namesTheWorkbookByListDestinationAndPeriod_data()
{
    QTest::addColumn<QString>("destination");
    QTest::addColumn<QString>("stem");

    QTest::newRow("plain") << QStringLiteral("北京") << QStringLiteral("货物清单-北京-20261201-20261231");
    QTest::newRow("characters no file name holds")
        << QStringLiteral("上海\t/浦东:\"A\"*?<>|\\") << QStringLiteral("货物清单-上海__浦东__A_______-20261201-20261231");
    // Blanks and dots are trimmed from both ends of the destination.
    QTest::newRow("dots and blanks at the ends") << QStringLiteral(" ..北京. ") << QStringLiteral("货物清单-北京-20261201-20261231");
    // A blank destination drops its part of the name along with its dash.
    QTest::newRow("blank destination") << QStringLiteral("  ") << QStringLiteral("货物清单-20261201-20261231");
    // A long destination is cut to 60 characters.
    QTest::newRow("long destination cut") << QString(100, QChar(u'京'))
                                          << QStringLiteral("货物清单-%1-20261201-20261231").arg(QString(60, QChar(u'京')));
}

void TestExportList::namesTheWorkbookByListDestinationAndPeriod()
{
    QFETCH(QString, destination);
    QFETCH(QString, stem);
    // The period's dates appear as yyyyMMdd, joined to the list name and destination with dashes.
    QCOMPARE(ExportFolder::WorkbookStem(QStringLiteral("货物清单"), destination, QDate(2026, 12, 1), QDate(2026, 12, 31)),
             stem);
}

void TestExportList::templateFolderPathHasNoLengthLimit()
{
    ExportScene scene(3);
    QString deep = scene.depot.path();
    // Nested folders are added until the path is at least 400 characters long.
    while (deep.size() < 400)
        deep = QDir(deep).filePath(QStringLiteral("很长的文件夹名称-long-folder-name"));
    QVERIFY(QDir().mkpath(QDir(deep).filePath(QStringLiteral("Template"))));
    // The template is copied under the deep folder, which is made current. The last check expects
    // the workbook in that folder's Export directory.
    QVERIFY(QFile::copy(scene.depot.filePath(ListTemplateName), QDir(deep).filePath(ListTemplateName)));
    QVERIFY(QDir::setCurrent(deep));
    scene.exportList();
    QVERIFY2(scene.messages.count() == 0, qPrintable(scene.messages.texts().join(QLatin1Char('|'))));
    QCOMPARE(scene.spreadsheet.opened.size(), 1);
    QCOMPARE(ReadSheetCells(scene.spreadsheet.opened.first()).value(QStringLiteral("I6")).text,
             QStringLiteral("2-8"));
    QVERIFY(scene.spreadsheet.opened.first().startsWith(QDir(deep).filePath(QStringLiteral("Export/"))));
}

void TestExportList::longExportShowsItsProgress()
{
    // 60000 rows make the export last long enough for the timer to poll during it.
    ExportScene scene(60000);
    scene.owner->show();
    // On a fast machine the export may end before the dialog's delay.
    const int delay = SetExportProgressDelay(0);
    bool progressCounting = false;
    QTimer watch;
    // The timer can only fire if the export processes events while it runs. Every 10 ms it looks
    // for a visible progress dialog between zero and its maximum.
    QObject::connect(&watch, &QTimer::timeout, [&progressCounting, &scene] {
        for (const QProgressDialog *progress : scene.owner->findChildren<QProgressDialog *>())
            progressCounting = progressCounting
                || (progress->isVisible() && progress->value() > 0 && progress->value() < progress->maximum());
    });
    watch.start(10);
    scene.exportList();
    SetExportProgressDelay(delay);
    QVERIFY(progressCounting);
    QCOMPARE(scene.spreadsheet.opened.size(), 1);
    // The last row, 59999, lands on sheet row 4+59999 = 60003, with column 8 in I.
    QCOMPARE(ReadSheetCells(scene.spreadsheet.opened.first()).value(QStringLiteral("I60003")).text,
             QStringLiteral("59999-8"));
}

TOVIX_TEST_MAIN(TestExportList)
#include "tst_ExportList.moc"
