/*
 * Writes and reads the writers' logs as one compact JSON object per line, holding a save's id,
 * save time, failure flag and rows as arrays of strings.
 */
#include "StressLog.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

QJsonArray toJson(const WaybillRow &row)
{
    QJsonArray cells;
    for (const QString &cell : row)
        cells.append(cell);
    return cells;
}

WaybillRow fromJson(const QJsonArray &cells)
{
    WaybillRow row;
    // Cells that are not JSON strings become empty strings.
    for (const QJsonValue &cell : cells)
        row << cell.toString();
    return row;
}

} // namespace

StressLog::StressLog(const QString &path)
    : m_File(path)
{
    // Unbuffered sends each write straight to the file instead of holding lines in memory that a
    // kill would lose; a failed open shows through IsOpen().
    m_File.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered);
}

void StressLog::Append(const LoggedSave &save)
{
    QJsonArray rows;
    for (const WaybillRow &row : save.rows)
        rows.append(toJson(row));
    const QJsonObject line{{QStringLiteral("id"), save.id},
                           {QStringLiteral("savedAt"), save.savedAt},
                           {QStringLiteral("failed"), save.failed},
                           {QStringLiteral("rows"), rows}};
    // One write call per line: a kill leaves the line whole or cut, never mixed.
    m_File.write(QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n');
}

QList<LoggedSave> StressLog::Read(const QStringList &paths)
{
    QList<LoggedSave> saves;
    for (const QString &path : paths) {
        QFile file(path);
        // Unreadable files are skipped without a message.
        if (!file.open(QIODevice::ReadOnly))
            continue;
        // The split also yields an empty piece after the final newline.
        for (const QByteArray &line : file.readAll().split('\n')) {
            const QJsonObject object = QJsonDocument::fromJson(line).object();
            // An empty, cut or malformed line parses to no object and is skipped; a missing
            // "failed" reads as false.
            if (object.isEmpty())
                continue;
            LoggedSave save{object.value(QStringLiteral("id")).toString(),
                            object.value(QStringLiteral("savedAt")).toString(),
                            {},
                            object.value(QStringLiteral("failed")).toBool()};
            for (const QJsonValue &row : object.value(QStringLiteral("rows")).toArray())
                save.rows << fromJson(row.toArray());
            saves << save;
        }
    }
    return saves;
}
