#include "ExportFolder.h"
#include "ExportListToTemplate.h"
#include "ListCtrlCn.h"
#include "MessageRecorder.h"
#include "SpreadsheetOpener.h"
#include "TempDepot.h"
#include "TestMain.h"
#include "WorkbookCells.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QProgressDialog>
#include <QTest>
#include <QTimer>

namespace {

// Stands in for the spreadsheet program: records what it was asked to open
// and answers whether a program could be started.
class FakeSpreadsheet
{
public:
    explicit FakeSpreadsheet(bool starts)
    {
        m_Previous = SetSpreadsheetOpener([this, starts](const QString &path) {
            opened << path;
            return starts;
        });
    }
    ~FakeSpreadsheet() { SetSpreadsheetOpener(m_Previous); }

    QStringList opened;

private:
    SpreadsheetOpener m_Previous;
};

void fill(CListCtrlCn *list, int rows, int columns)
{
    for (int c = 0; c < columns; ++c)
        list->InsertColumn(c, QString::number(c));
    for (int r = 0; r < rows; ++r) {
        list->InsertItem(r, QString());
        for (int c = 0; c < columns; ++c)
            list->SetItemText(r, c, QStringLiteral("%1-%2").arg(r).arg(c));
    }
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
        ExportListToTemplate(&owner, templateName, &list, firstSheetRow, columns);
    }

    TempDepot depot;
    QWidget owner;
    CListCtrlCn list;
    MessageRecorder messages;
    FakeSpreadsheet spreadsheet;
};

QStringList workbooksLeft()
{
    return QDir(ExportFolder::Path()).entryList(QDir::Files);
}

// Answers the next file dialog with the path, or cancels it when empty.
void answerFileDialog(const QString &path)
{
    QTimer::singleShot(0, [path] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog) {
            answerFileDialog(path);
            return;
        }
        if (path.isEmpty()) {
            dialog->reject();
            return;
        }
        dialog->selectFile(path);
        static_cast<QDialog *>(dialog)->accept();
    });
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
    void withoutSpreadsheetProgramOffersToSave_data();
    void withoutSpreadsheetProgramOffersToSave();
    void templateFolderPathHasNoLengthLimit();
    void longExportShowsItsProgress();
};

void TestExportList::emptyListStartsNothing()
{
    ExportScene scene(0);
    scene.exportList();
    QCOMPARE(scene.messages.count(), 1);
    const MessageRequest message = scene.messages.last();
    QCOMPARE(message.text, QStringLiteral("没有数据可供导出..."));
    QCOMPARE(message.title, QStringLiteral("提示:"));
    QCOMPARE(message.icon, MessageIcon::Warning);
    QCOMPARE(message.owner, &scene.owner);
    QVERIFY(scene.spreadsheet.opened.isEmpty());
    QCOMPARE(workbooksLeft(), QStringList());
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
    QVERIFY(QFile::remove(scene.depot.filePath(ListTemplateName)));
    if (legacyTemplateLeft) {
        QFile legacy(scene.depot.filePath(QStringLiteral("Template/Listtemplate.xlt")));
        QVERIFY(legacy.open(QIODevice::WriteOnly));
        legacy.write(QByteArray::fromHex("d0cf11e0a1b11ae1"));
    }
    scene.exportList();
    QCOMPARE(scene.messages.count(), 1);
    const MessageRequest message = scene.messages.last();
    QVERIFY(message.text.startsWith(QStringLiteral("EXCEL模板打开失败，请检查文件是否存在!")));
    QVERIFY2(message.text.contains(QDir::toNativeSeparators(scene.depot.filePath(ListTemplateName))),
             qPrintable(message.text));
    QCOMPARE(message.title, QCoreApplication::applicationName());
    QCOMPARE(message.icon, MessageIcon::Error);
    QVERIFY(scene.spreadsheet.opened.isEmpty());
    QCOMPARE(workbooksLeft(), QStringList());
}

void TestExportList::opensTheFilledWorkbook()
{
    ExportScene scene(3, 15);
    scene.exportList(TakeTemplateName, 3, 14);
    QVERIFY2(scene.messages.count() == 0, qPrintable(scene.messages.texts().join(QLatin1Char('|'))));
    QCOMPARE(scene.spreadsheet.opened.size(), 1);
    const QString workbook = scene.spreadsheet.opened.first();
    QCOMPARE(QFileInfo(workbook).absolutePath(), QFileInfo(ExportFolder::Path()).absoluteFilePath());
    QVERIFY(workbook.endsWith(QStringLiteral(".xlsx")));
    const QMap<QString, SheetCell> cells = ReadSheetCells(workbook);
    QCOMPARE(cells.value(QStringLiteral("A3")).text, QStringLiteral("0-0"));
    QCOMPARE(cells.value(QStringLiteral("N5")).text, QStringLiteral("2-13"));
    QVERIFY(!cells.contains(QStringLiteral("O3")));
    QVERIFY(!cells.contains(QStringLiteral("A6")));
    // Nothing is written into the depot.
    QCOMPARE(QDir(scene.depot.path()).entryList({QStringLiteral("*.xlsx")}, QDir::Files), QStringList());
    QVERIFY(QFile::remove(workbook));
}

void TestExportList::unusableTemplateLeavesNoWorkbook()
{
    ExportScene scene(3);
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
    QCOMPARE(workbooksLeft(), QStringList());
}

void TestExportList::withoutSpreadsheetProgramOffersToSave_data()
{
    QTest::addColumn<MessageAnswer>("answer");
    QTest::addColumn<QString>("savedName");

    QTest::newRow("saved") << MessageAnswer::Yes << QStringLiteral("清单.xlsx");
    QTest::newRow("saved, named without .xlsx") << MessageAnswer::Yes << QStringLiteral("清单");
    QTest::newRow("declined") << MessageAnswer::No << QString();
    QTest::newRow("file dialog cancelled") << MessageAnswer::Yes << QString();
}

void TestExportList::withoutSpreadsheetProgramOffersToSave()
{
    QFETCH(MessageAnswer, answer);
    QFETCH(QString, savedName);
    ExportScene scene(3, 9, false);
    QTemporaryDir elsewhere;
    scene.messages.queueAnswer(answer);
    const QString savedPath = savedName.isEmpty() ? QString() : elsewhere.filePath(savedName);
    if (answer == MessageAnswer::Yes)
        answerFileDialog(savedPath);
    scene.exportList();

    QCOMPARE(scene.spreadsheet.opened.size(), 1);
    QCOMPARE(scene.messages.count(), 1);
    QVERIFY(scene.messages.last().text.startsWith(QStringLiteral("创建Excel服务失败!")));
    QCOMPARE(scene.messages.last().title, QStringLiteral("提示:"));
    QCOMPARE(scene.messages.last().buttons, MessageButtons::YesNo);
    if (!savedPath.isEmpty()) {
        const QString workbook = savedPath.endsWith(QStringLiteral(".xlsx")) ? savedPath : savedPath + QStringLiteral(".xlsx");
        QCOMPARE(ReadSheetCells(workbook).value(QStringLiteral("I6")).text, QStringLiteral("2-8"));
    }
    QCOMPARE(QDir(elsewhere.path()).entryList(QDir::Files).size(), savedPath.isEmpty() ? 0 : 1);
    QCOMPARE(workbooksLeft(), QStringList());
}

void TestExportList::templateFolderPathHasNoLengthLimit()
{
    ExportScene scene(3);
    QString deep = scene.depot.path();
    while (deep.size() < 400)
        deep = QDir(deep).filePath(QStringLiteral("很长的文件夹名称-long-folder-name"));
    QVERIFY(QDir().mkpath(QDir(deep).filePath(QStringLiteral("Template"))));
    QVERIFY(QFile::copy(scene.depot.filePath(ListTemplateName), QDir(deep).filePath(ListTemplateName)));
    QVERIFY(QDir::setCurrent(deep));
    scene.exportList();
    QVERIFY2(scene.messages.count() == 0, qPrintable(scene.messages.texts().join(QLatin1Char('|'))));
    QCOMPARE(scene.spreadsheet.opened.size(), 1);
    QCOMPARE(ReadSheetCells(scene.spreadsheet.opened.first()).value(QStringLiteral("I6")).text,
             QStringLiteral("2-8"));
    QVERIFY(QFile::remove(scene.spreadsheet.opened.first()));
}

void TestExportList::longExportShowsItsProgress()
{
    ExportScene scene(60000);
    scene.owner.show();
    // On a fast machine the export may end before the dialog's delay.
    const int delay = SetExportProgressDelay(0);
    bool progressCounting = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&progressCounting, &scene] {
        for (const QProgressDialog *progress : scene.owner.findChildren<QProgressDialog *>())
            progressCounting = progressCounting
                || (progress->isVisible() && progress->value() > 0 && progress->value() < progress->maximum());
    });
    watch.start(10);
    scene.exportList();
    SetExportProgressDelay(delay);
    QVERIFY(progressCounting);
    QCOMPARE(scene.spreadsheet.opened.size(), 1);
    QCOMPARE(ReadSheetCells(scene.spreadsheet.opened.first()).value(QStringLiteral("I60003")).text,
             QStringLiteral("59999-8"));
    QVERIFY(QFile::remove(scene.spreadsheet.opened.first()));
}

TOVIX_TEST_MAIN(TestExportList)
#include "tst_ExportList.moc"
