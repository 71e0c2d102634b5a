#pragma once

#include "PrintDialogSeam.h"

#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// While alive, takes the place of the print dialog: counts the calls and
// either cancels or sends the job to a PDF file at the given resolution with
// no page margins, so that device units map straight onto the page.
class PdfPrintCapture
{
public:
    explicit PdfPrintCapture(int resolution = 300, bool accept = true);
    ~PdfPrintCapture();
    PdfPrintCapture(const PdfPrintCapture &) = delete;
    PdfPrintCapture &operator=(const PdfPrintCapture &) = delete;

    int dialogs() const { return m_Dialogs; }
    int resolution() const { return m_Resolution; }
    QString pdfPath() const { return m_Dir.filePath(QStringLiteral("waybill.pdf")); }
    QString documentName() const { return m_DocumentName; }

private:
    QTemporaryDir m_Dir;
    int m_Resolution;
    bool m_Accept;
    int m_Dialogs = 0;
    QString m_DocumentName;
    PrintDialogHandler m_Previous;
};

// A word of a PDF page with its box in device units of the resolution the
// page was printed at.
struct PdfWord {
    QString text;
    QRectF box;
};

// The words of every page (pdftotext -bbox); pages counts the pages. An empty
// list and error set when the file cannot be read.
QList<PdfWord> ReadPdfWords(const QString &path, int resolution, int *pages, QString *error);

// The document title of a PDF file (pdfinfo).
QString PdfTitle(const QString &path);
