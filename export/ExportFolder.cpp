/*
 * Turns a list name, a destination and a period into a workbook name, and claims a file of that
 * name in the Export folder under the current directory. Path makes the folder, WorkbookStem joins
 * the cleaned parts, and ReserveWorkbook creates the empty file.
 */
#include "ExportFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace ExportFolder {

namespace {

// Long destinations are cut, so that the name stays within what file
// systems allow.
constexpr qsizetype LongestPart = 60;
constexpr int MostCopies = 10000;

bool allowedInFileName(QChar c)
{
    static const QString reserved = QStringLiteral("\\/:*?\"<>|");
    return c.unicode() >= 0x20 && c.unicode() != 0x7F && !reserved.contains(c);
}

// A part of a file name: reserved characters replaced, no blanks or dots at
// its ends (Windows drops trailing ones), at most LongestPart characters.
QString fileNamePart(const QString &text)
{
    // The cut comes before dots and blanks are stripped, so a part can end up shorter than
    // LongestPart; " a:b. " becomes "a_b".
    QString part = text.trimmed().left(LongestPart);
    for (QChar &c : part) {
        if (!allowedInFileName(c))
            c = QLatin1Char('_');
    }
    while (!part.isEmpty() && (part.back() == QLatin1Char('.') || part.back().isSpace()))
        part.chop(1);
    while (!part.isEmpty() && (part.front() == QLatin1Char('.') || part.front().isSpace()))
        part.remove(0, 1);
    return part;
}

QString copyName(const QString &stem, int copy)
{
    // Copy 1 is stem.xlsx, copy 3 is stem-3.xlsx.
    return copy == 1 ? stem + QStringLiteral(".xlsx") : QStringLiteral("%1-%2.xlsx").arg(stem).arg(copy);
}

} // namespace

QString Path(QString *error)
{
    const QString folder = QDir::current().absoluteFilePath(FolderName);
    // mkpath also succeeds when the folder already exists.
    if (QDir().mkpath(folder) && QFileInfo(folder).isDir())
        return folder;
    *error = QStringLiteral("无法建立文件夹 %1").arg(QDir::toNativeSeparators(folder));
    return {};
}

QString WorkbookStem(const QString &listName, const QString &destination, QDate firstDay, QDate lastDay)
{
    QStringList parts{fileNamePart(listName), fileNamePart(destination), firstDay.toString(QStringLiteral("yyyyMMdd")),
                      lastDay.toString(QStringLiteral("yyyyMMdd"))};
    // Drops the parts that came out empty, such as a blank destination, so no doubled dash
    // remains.
    parts.removeAll(QString());
    return parts.join(QLatin1Char('-'));
}

QString ReserveWorkbook(const QString &folder, const QString &stem, QString *error)
{
    for (int copy = 1; copy <= MostCopies; ++copy) {
        QFile file(QDir(folder).filePath(copyName(stem, copy)));
        // NewOnly refuses a name that exists, so a file another export has just made is not opened
        // again.
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return file.fileName();
        // An open that failed on a free name is a real error, not a taken name, and ends the
        // search.
        if (!file.exists()) {
            *error = QStringLiteral("无法在 %1 中建立工作簿：%2").arg(QDir::toNativeSeparators(folder), file.errorString());
            return {};
        }
    }
    *error = QStringLiteral("%1 中同名的工作簿太多，请整理该文件夹").arg(QDir::toNativeSeparators(folder));
    return {};
}

} // namespace ExportFolder
