#pragma once

#include "PrintDialogSeam.h"

#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// While alive, takes the place of the print dialog and of the default
// printer: counts the dialogs and either cancels (and there is no default
// printer) or sends the job to a PDF file at the given resolution with no
// page margins, so that device units map straight onto the page.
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
    DefaultPrinterHandler m_PreviousDefault;

    bool setUp(QPrinter &printer) const;
};

// A word of a PDF page with its box in device units of the resolution the
// page was printed at.
struct PdfWord {
    QString text;
    QRectF box;
    int page = 1; // counted from 1
};

// The words of every page (pdftotext -bbox); pages counts the pages. An empty
// list and error set when the file cannot be read.
QList<PdfWord> ReadPdfWords(const QString &path, int resolution, int *pages, QString *error);

// The document title of a PDF file (pdfinfo).
QString PdfTitle(const QString &path);
