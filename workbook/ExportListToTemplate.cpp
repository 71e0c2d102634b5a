#include "ExportListToTemplate.h"

#include "ExportFolder.h"
#include "ListCtrlCn.h"
#include "MessageSeam.h"
#include "SpreadsheetOpener.h"
#include "TemplateWorkbook.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QProgressDialog>

#include <utility>

namespace {

const QString InfoTitle = QStringLiteral("提示:");
int &progressDelay()
{
    static int milliseconds = 400;
    return milliseconds;
}

QString applicationTitle()
{
    return QCoreApplication::applicationName();
}

QList<QStringList> listRows(const CListCtrlCn *list, int columns)
{
    QList<QStringList> rows;
    rows.reserve(list->GetItemCount());
    for (int row = 0; row < list->GetItemCount(); ++row) {
        QStringList cells;
        cells.reserve(columns);
        for (int column = 0; column < columns; ++column)
            cells << list->GetItemText(row, column);
        rows << cells;
    }
    return rows;
}

void showFailure(QWidget *owner, const QString &text)
{
    ShowMessage(owner, text, applicationTitle(), MessageIcon::Error);
}

WorkbookResult makeWorkbook(QWidget *owner, const QString &templatePath, const QList<QStringList> &rows,
                            int firstSheetRow, const QString &workbookPath)
{
    QProgressDialog progress(QStringLiteral("正在导出到Excel..."), QStringLiteral("取消"), 0, int(rows.size()), owner);
    progress.setWindowTitle(applicationTitle());
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(progressDelay());
    const auto step = [&progress](int rowsWritten) {
        progress.setValue(rowsWritten);
        return !progress.wasCanceled();
    };
    QString error;
    const WorkbookResult result = MakeWorkbookFromTemplate(templatePath, rows, firstSheetRow, workbookPath, &error, step);
    progress.reset();
    if (result == WorkbookResult::Failed)
        showFailure(owner, error);
    return result;
}

// Without a spreadsheet program the finished workbook would be lost: the
// user may keep a copy.
void offerToSave(QWidget *owner, const QString &workbookPath)
{
    const MessageAnswer answer =
        ShowMessage(owner, QStringLiteral("创建Excel服务失败!\n\n没有能打开工作簿的电子表格程序。要把做好的工作簿另存下来吗？"),
                    InfoTitle, MessageIcon::Warning, MessageButtons::YesNo);
    if (answer != MessageAnswer::Yes)
        return;
    QString target = QFileDialog::getSaveFileName(owner, QStringLiteral("另存工作簿"),
                                                  QDir::home().filePath(QFileInfo(workbookPath).fileName()),
                                                  QStringLiteral("Excel 工作簿 (*.xlsx)"));
    if (target.isEmpty())
        return;
    if (QFileInfo(target).suffix().compare(QLatin1String("xlsx"), Qt::CaseInsensitive) != 0)
        target += QStringLiteral(".xlsx");
    QFile::remove(target);
    if (!QFile::copy(workbookPath, target))
        showFailure(owner, QStringLiteral("无法保存工作簿 %1").arg(QDir::toNativeSeparators(target)));
}

} // namespace

void ExportListToTemplate(QWidget *owner, const QString &templateName, const CListCtrlCn *list, int firstSheetRow,
                          int columns)
{
    if (list->GetItemCount() == 0) {
        ShowMessage(owner, QStringLiteral("没有数据可供导出..."), InfoTitle, MessageIcon::Warning);
        return;
    }
    const QString templatePath = QDir::current().absoluteFilePath(templateName);
    if (!QFileInfo(templatePath).isFile()) {
        showFailure(owner, QStringLiteral("EXCEL模板打开失败，请检查文件是否存在!\n\n%1")
                               .arg(QDir::toNativeSeparators(templatePath)));
        return;
    }
    const QString workbookPath = ExportFolder::NewWorkbookPath(QFileInfo(templateName).completeBaseName());
    if (workbookPath.isEmpty()) {
        showFailure(owner, QStringLiteral("无法在 %1 中建立临时文件夹").arg(QDir::toNativeSeparators(QDir::tempPath())));
        return;
    }
    if (makeWorkbook(owner, templatePath, listRows(list, columns), firstSheetRow, workbookPath) != WorkbookResult::Made)
        return;
    if (OpenInSpreadsheet(workbookPath))
        return;
    offerToSave(owner, workbookPath);
    QFile::remove(workbookPath);
}

int SetExportProgressDelay(int milliseconds)
{
    return std::exchange(progressDelay(), milliseconds);
}
