/*
 * Keeps one temporary folder for the process and names new workbooks in it after a stem and the
 * clock, adding a counter when that name is already taken.
 */
#include "ExportFolder.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <memory>

namespace ExportFolder {

QString Path()
{
    // The folder is made once, on the first call. When it cannot be made, null is kept, so every
    // later call returns empty.
    static const std::unique_ptr<QTemporaryDir> folder = [] {
        auto made = std::make_unique<QTemporaryDir>(QDir::temp().filePath(QStringLiteral("tovix-export-XXXXXX")));
        return made->isValid() ? std::move(made) : nullptr;
    }();
    return folder ? folder->path() : QString();
}

QString NewWorkbookPath(const QString &stem)
{
    const QString folder = Path();
    if (folder.isEmpty())
        return {};
    const QString name = stem + QDateTime::currentDateTime().toString(QStringLiteral("-yyyyMMdd-HHmmss"));
    QString path = QDir(folder).filePath(name + QStringLiteral(".xlsx"));
    // A second workbook in the same second gets "-2", then "-3", until no file has the name.
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = QDir(folder).filePath(QStringLiteral("%1-%2.xlsx").arg(name).arg(n));
    return path;
}

} // namespace ExportFolder
