#pragma once

#include "WaybillCells.h"

#include <QFile>
#include <QList>
#include <QString>

// One save as the driver sent it: its id, its save time and its rows.
struct LoggedSave {
    QString id;      // "W<worker>-<save>", the start of every row's number
    QString savedAt; // OrderField::SavedAt
    QList<WaybillRow> rows;
    bool failed = false; // the save reported a failure
};

// The log of one driver process: a line per save it was told had
// succeeded (or had failed), written right after the answer, so that a
// process killed at any moment leaves only whole lines behind (a line cut
// by the kill is ignored).
class StressLog
{
public:
    explicit StressLog(const QString &path);
    bool IsOpen() const { return m_File.isOpen(); }
    void Append(const LoggedSave &save);

    // Every whole line of the logs.
    static QList<LoggedSave> Read(const QStringList &paths);

private:
    QFile m_File;
};
