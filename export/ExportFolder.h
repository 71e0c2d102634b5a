#pragma once

#include <QDate>
#include <QString>

// The folder the finished workbooks are written to: Export in the depot
// folder (the current one), made when missing. The workbooks stay there
// after the program ends, for the clerk to open, print or send again.
namespace ExportFolder {

inline const QString FolderName = QStringLiteral("Export");

// The folder's absolute path, made when missing; empty, with the reason in
// error, when it cannot be made.
QString Path(QString *error);

// A workbook's name without its suffix: the list's name, the destination and
// the period's first and last day, as "货物清单-北京-20261201-20261231". A
// blank destination is left out; characters a file name cannot hold on the
// desktops the depot may be shared with become "_".
QString WorkbookStem(const QString &listName, const QString &destination, QDate firstDay, QDate lastDay);

// Makes an empty file stem.xlsx in folder, or stem-2.xlsx, stem-3.xlsx, …
// when the name is taken, so that no other export takes it too. Its path,
// or empty with the reason in error when no file can be made.
QString ReserveWorkbook(const QString &folder, const QString &stem, QString *error);

} // namespace ExportFolder
