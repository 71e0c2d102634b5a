/*
 * Runs an export of a shown list. It checks that the list has rows and that the template file
 * exists, reserves a workbook path, fills the workbook under a progress dialog that can be
 * cancelled, and then hands it over. Each failing step shows a message to the owner window and
 * ends the export, and a reserved file that was not made into a workbook is removed. One
 * process-wide delay is shared by every export.
 */
#include "ExportListToTemplate.h"

#include "ExportFolder.h"
#include "ExportNote.h"
#include "MessageSeam.h"
#include "MessageTitles.h"
#include "ResultList.h"
#include "SpreadsheetOpener.h"
#include "TemplateWorkbook.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProgressDialog>

#include <utility>

namespace {


// A single static value, read when each progress dialog is made; SetExportProgressDelay swaps it.
int &progressDelay()
{
    static int milliseconds = 400;
    return milliseconds;
}

QString applicationTitle()
{
    return QCoreApplication::applicationName();
}

// Takes the first columns texts of each row in the list's order; columns is a count, not an index.
QList<QStringList> listRows(const ResultTable &listed, int columns)
{
    QList<QStringList> rows;
    rows.reserve(listed.RowCount());
    for (int row = 0; row < listed.RowCount(); ++row) {
        QStringList cells;
        cells.reserve(columns);
        for (int column = 0; column < columns; ++column)
            cells << listed.Text(row, column);
        rows << cells;
    }
    return rows;
}

void showFailure(QWidget *owner, const QString &text)
{
    ShowMessage(owner, text, applicationTitle(), MessageIcon::Error);
}

WorkbookResult makeWorkbook(QWidget *owner, const QString &templatePath, const ResultList *list,
                            const ListExport &what, const QString &workbookPath)
{
    const QList<QStringList> rows = listRows(list->Result(), what.columns);
    // The maximum is the row count, so setValue(rowsWritten) fills the bar. The dialog shows only
    // if the export looks to take longer than the delay.
    QProgressDialog progress(QStringLiteral("正在导出到Excel..."), QStringLiteral("取消"), 0, int(rows.size()), owner);
    progress.setWindowTitle(applicationTitle());
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(progressDelay());
    // Handed to the writer as its progress callback; returning false after Cancel ends the export
    // as Stopped.
    const auto step = [&progress](int rowsWritten) {
        progress.setValue(rowsWritten);
        return !progress.wasCanceled();
    };
    QString error;
    const WorkbookResult result =
        MakeWorkbookFromTemplate(templatePath, rows, what.firstSheetRow, workbookPath, &error, step, what.extras);
    // Closes the dialog before any error message is shown.
    progress.reset();
    if (result == WorkbookResult::Failed)
        showFailure(owner, error);
    return result;
}

// A new, empty file in the Export folder for the workbook; empty after
// telling the clerk why there is none.
QString reserveWorkbook(QWidget *owner, const QString &stem)
{
    QString error;
    const QString folder = ExportFolder::Path(&error);
    const QString path = folder.isEmpty() ? QString() : ExportFolder::ReserveWorkbook(folder, stem, &error);
    if (path.isEmpty())
        showFailure(owner, QStringLiteral("无法保存导出的工作簿：%1").arg(error));
    return path;
}

// The clerk is told where the workbook is every time: a spreadsheet program
// that starts may still fail to show it, and nothing here can see that.
void handOver(QWidget *owner, const QString &workbookPath)
{
    const QString path = QDir::toNativeSeparators(workbookPath);
    if (OpenInSpreadsheet(workbookPath)) {
        ShowExportNote(owner, QStringLiteral("工作簿已保存在：\n%1\n\n电子表格程序正在打开它；若没有打开，请到这里找到它。")
                                  .arg(path));
        return;
    }
    ShowMessage(owner,
                QStringLiteral("创建Excel服务失败!\n\n没有能打开工作簿的电子表格程序。工作簿已保存在：\n%1").arg(path),
                MessageTitle::Info(), MessageIcon::Warning);
}

} // namespace

void ExportListToTemplate(QWidget *owner, const ResultList *list, const ListExport &what)
{
    // An empty list makes no workbook and only warns.
    if (list->RowCount() == 0) {
        ShowMessage(owner, QStringLiteral("没有数据可供导出..."), MessageTitle::Info(), MessageIcon::Warning);
        return;
    }
    // Resolved against the current folder, so the result depends on the working directory at
    // export time.
    const QString templatePath = QDir::current().absoluteFilePath(what.templateName);
    if (!QFileInfo(templatePath).isFile()) {
        showFailure(owner, QStringLiteral("EXCEL模板打开失败，请检查文件是否存在!\n\n%1")
                               .arg(QDir::toNativeSeparators(templatePath)));
        return;
    }
    const QString workbookPath = reserveWorkbook(owner, what.workbookStem);
    if (workbookPath.isEmpty())
        return;
    // Stopped and Failed both remove the reserved file, so no empty or partial workbook stays
    // behind.
    if (makeWorkbook(owner, templatePath, list, what, workbookPath) != WorkbookResult::Made) {
        QFile::remove(workbookPath);
        return;
    }
    handOver(owner, workbookPath);
}

int SetExportProgressDelay(int milliseconds)
{
    // Stores the new delay and returns the old one, so a caller can put it back.
    return std::exchange(progressDelay(), milliseconds);
}
