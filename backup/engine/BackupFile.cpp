/*
 * Creates an empty backup file with a name no other file holds, trying numbered variants of the
 * name until one can be created exclusively. The loop stops at the first success, at the first
 * failure that is not a taken name, or after MaxNameTries names.
 */
#include "BackupFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

constexpr int MaxNameTries = 1000;

QString numberedName(const QString &name, int number)
{
    // The first try uses the name unchanged. Later tries put "-number" before the last dot, so
    // "20120305090507.db" with 2 gives "20120305090507-2.db"; a name without a dot just gets the
    // suffix.
    if (number == 1)
        return name;
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    const QString stem = dot < 0 ? name : name.left(dot);
    const QString extension = dot < 0 ? QString() : name.mid(dot);
    return stem + QLatin1Char('-') + QString::number(number) + extension;
}

} // namespace

bool CreateBackupFile(const QString &directory, const QString &name, QString *path, QString *error)
{
    const QDir dir(directory);
    if (!dir.exists()) {
        *error = QStringLiteral("备份目录 %1 不存在").arg(QDir::toNativeSeparators(dir.absolutePath()));
        return false;
    }
    for (int number = 1; number <= MaxNameTries; ++number) {
        QFile file(dir.absoluteFilePath(numberedName(name, number)));
        // NewOnly fails when the name exists, even if another program takes
        // it at this very moment.
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            *path = file.fileName();
            return true;
        }
        // The open failed and no file has that name, so the cause is something other than a clash,
        // such as missing rights, and further numbers would fail the same way.
        if (!file.exists()) {
            *error = QStringLiteral("无法创建备份文件 %1：%2")
                         .arg(QDir::toNativeSeparators(file.fileName()), file.errorString());
            return false;
        }
    }
    *error = QStringLiteral("备份目录 %1 中同名文件过多").arg(QDir::toNativeSeparators(dir.absolutePath()));
    return false;
}
