#pragma once

#include "PrintDialogSeam.h"

#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// While alive, takes the place of the print dialog and of the default
// printer: counts the dialogs and either cancels (and there is no default
// printer) or sends the job to a PDF file at the given resolution.
// WholePage also makes the page A4 without margins, so that device units map
// straight onto the page; ProgramPage keeps the page as the program set it
// up, as a printer chosen in the dialog would; PrinterPaper hands back the
// printer's own first paper, US Letter portrait with 10-point margins, as the
// platform's print dialog does whatever paper the program asked for.
class PdfPrintCapture
{
public:
    enum class Page { WholePage, ProgramPage, PrinterPaper };

    explicit PdfPrintCapture(int resolution = 300, bool accept = true, Page page = Page::WholePage);
    ~PdfPrintCapture();
    PdfPrintCapture(const PdfPrintCapture &) = delete;
    PdfPrintCapture &operator=(const PdfPrintCapture &) = delete;

    int dialogs() const { return m_Dialogs; }
    int resolution() const { return m_Resolution; }
    QString pdfPath() const { return m_Dir.filePath(QStringLiteral("waybill.pdf")); }
    // The page's area inside its margins in millimetres, as the dialog left it.
    QRectF paintRectMm() const { return m_PaintRectMm; }
    // The corner of the area the printer can print on, inside the hardware
    // margins its driver reports, in millimetres from the sheet's corner.
    QPointF printableCornerMm() const { return m_PrintableCornerMm; }

private:
    QTemporaryDir m_Dir;
    int m_Resolution;
    bool m_Accept;
    Page m_Page;
    int m_Dialogs = 0;
    QRectF m_PaintRectMm;
    QPointF m_PrintableCornerMm;
    PrintDialogHandler m_Previous;
    DefaultPrinterHandler m_PreviousDefault;

    bool setUp(QPrinter &printer);
};

// A word of a PDF page with its box in device units of the resolution the
// page was printed at.
struct PdfWord {
    QString text;
    QRectF box;
    int page = 1; // counted from 1
};

// The words of every page (pdftotext -bbox), their boxes in units of
// 1/resolution inch; pages counts the pages. An empty list and error set
// when the file cannot be read.
QList<PdfWord> ReadPdfWords(const QString &path, int resolution, int *pages, QString *error);

// "text@(left,top)" for every word, for a failing test's message.
QString DescribeWords(const QList<PdfWord> &words);

// The resolution at which ReadPdfWords gives boxes in tenths of a millimetre.
inline constexpr int TenthsOfMillimetre = 254;

// The size of a PDF file's first page in millimetres, as shown (pdfinfo);
// empty when it cannot be read.
QSizeF PdfPageSizeMm(const QString &path);

// The document title of a PDF file (pdfinfo).
QString PdfTitle(const QString &path);
