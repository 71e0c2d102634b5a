#pragma once

#include <QString>

class QWidget;

// The note that tells the clerk where an exported workbook is kept. It waits
// for no answer, so the clerk goes on working; a window has one note, which
// says the latest.
inline const QString ExportNoteName = QStringLiteral("exportNote");

void ShowExportNote(QWidget *owner, const QString &text);
