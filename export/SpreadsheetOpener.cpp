/*
 * Hands a workbook to the installed opener, or to the platform's way when there is none. The
 * opener lives in one function-local static; SetSpreadsheetOpener swaps it in and returns the old
 * one, and an empty function means OpenWithDesktop is used.
 */
#include "SpreadsheetOpener.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace {

SpreadsheetOpener &currentOpener()
{
    static SpreadsheetOpener opener;
    return opener;
}

#if !defined(Q_OS_WIN) && !defined(Q_OS_MACOS)
const char WorkbookMimeType[] = "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet";

// Whether the desktop names a program for workbooks (xdg-mime answers with
// its .desktop file).
bool desktopNamesSpreadsheetProgram()
{
    if (QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty())
        return false;
    QProcess query;
    query.start(QStringLiteral("xdg-mime"),
                {QStringLiteral("query"), QStringLiteral("default"), QString::fromLatin1(WorkbookMimeType)});
    // Waits at most five seconds; a failed, slow or empty answer counts as no program named.
    return query.waitForFinished(5000) && query.exitCode() == 0 && !query.readAllStandardOutput().trimmed().isEmpty();
}

bool startLibreOffice(const QString &workbookPath)
{
    // The first of these names that is found and starts is used.
    for (const char *program : {"libreoffice", "soffice", "localc"}) {
        const QString path = QStandardPaths::findExecutable(QString::fromLatin1(program));
        if (!path.isEmpty() && QProcess::startDetached(path, {workbookPath}))
            return true;
    }
    return false;
}
#endif

} // namespace

bool OpenInSpreadsheet(const QString &workbookPath)
{
    const SpreadsheetOpener &opener = currentOpener();
    return opener ? opener(workbookPath) : OpenWithDesktop(workbookPath);
}

SpreadsheetOpener SetSpreadsheetOpener(SpreadsheetOpener opener)
{
    return std::exchange(currentOpener(), std::move(opener));
}

bool OpenWithDesktop(const QString &workbookPath)
{
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
    return QDesktopServices::openUrl(QUrl::fromLocalFile(workbookPath));
#else
    // startDetached leaves the program running on its own; true means a program was started, not
    // that the workbook opened.
    if (desktopNamesSpreadsheetProgram() && QProcess::startDetached(QStringLiteral("xdg-open"), {workbookPath}))
        return true;
    return startLibreOffice(workbookPath);
#endif
}
