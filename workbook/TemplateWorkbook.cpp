/*
 * Builds a workbook from a template package in memory. It reads the template zip, finds the
 * worksheet to fill and the styles part, writes the rows and number styles back as parts, retypes
 * the package from template to workbook and saves it through QSaveFile. Failures carry a message
 * naming the file; a stop asked for by progress becomes Stopped with no message.
 */
#include "TemplateWorkbook.h"

#include "NumberStyles.h"
#include "WorkbookParts.h"
#include "ZipPackage.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace {

QString nativePath(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

bool readTemplate(const QString &path, ZipPackage *package, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("无法读取工作簿模板 %1：%2").arg(nativePath(path), file.errorString());
        return false;
    }
    QString reason;
    if (!package->Read(file.readAll(), &reason)) {
        *error = QStringLiteral("%1 不是工作簿模板：%2").arg(nativePath(path), reason);
        return false;
    }
    return true;
}

bool writeWorkbook(const QString &path, const ZipPackage &package, QString *error)
{
    QByteArray bytes;
    QString reason;
    if (!package.Write(&bytes, &reason)) {
        *error = QStringLiteral("无法生成工作簿 %1：%2").arg(nativePath(path), reason);
        return false;
    }
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and replaces path only on commit, so a short write or a
    // failed commit leaves any old file as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        *error = QStringLiteral("无法写入工作簿 %1：%2").arg(nativePath(path), file.errorString());
        return false;
    }
    return true;
}

// Writes the rows into the package's worksheet, and the number formats they
// take into its styles.
bool fillSheet(ZipPackage *package, const QString &sheetPart, const QList<QStringList> &rows, int firstRow,
               const SheetExtras &extras, const RowProgress &progress, QString *reason)
{
    const QString stylesPart = StylesPart(*package);
    NumberStyles styles;
    // Without a styles part or cellXfs, null goes to WriteSheetCells, and number cells keep their
    // own style.
    const bool hasStyles = !stylesPart.isEmpty() && styles.Read(package->Part(stylesPart));
    QByteArray sheet = package->Part(sheetPart);
    if (!WriteSheetCells(&sheet, rows, firstRow, extras, hasStyles ? &styles : nullptr, progress, reason))
        return false;
    package->SetPart(sheetPart, sheet);
    if (styles.Changed())
        package->SetPart(stylesPart, styles.Bytes());
    return true;
}

} // namespace

WorkbookResult MakeWorkbookFromTemplate(const QString &templatePath, const QList<QStringList> &rows, int firstRow,
                                        const QString &outputPath, QString *error, const RowProgress &progress,
                                        const SheetExtras &extras)
{
    ZipPackage package;
    if (!readTemplate(templatePath, &package, error))
        return WorkbookResult::Failed;
    QString reason;
    const QString sheetPart = WorksheetPart(package, FilledSheetName, &reason);
    if (sheetPart.isEmpty()) {
        *error = QStringLiteral("工作簿模板 %1 不能使用：%2").arg(nativePath(templatePath), reason);
        return WorkbookResult::Failed;
    }
    if (!fillSheet(&package, sheetPart, rows, firstRow, extras, progress, &reason)) {
        // An empty reason means progress stopped the write, not that anything failed.
        if (reason.isEmpty())
            return WorkbookResult::Stopped;
        *error = QStringLiteral("工作簿模板 %1 不能使用：%2").arg(nativePath(templatePath), reason);
        return WorkbookResult::Failed;
    }
    // Without this step the saved .xlsx would still declare the template content type.
    MarkAsWorkbook(package);
    return writeWorkbook(outputPath, package, error) ? WorkbookResult::Made : WorkbookResult::Failed;
}
