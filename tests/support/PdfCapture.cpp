/*
 * Captures printing into a PDF file in a temporary folder by replacing the print dialog and
 * default printer handlers, and reads such files back with the pdftotext and pdfinfo tools. The
 * constructor installs both handlers and the destructor reinstates the previous ones. Either
 * handler configures the printer through setUp, which also records the paint rectangle and
 * printable corner for the test. ReadPdfWords scales word boxes from PDF points to the capture's
 * resolution, and UnifyRadicals maps radicals back to the ideographs that share their glyphs.
 */
#include "PdfCapture.h"

#include "DialogFont.h"

#include <QHash>
#include <QPrinter>
#include <QProcess>
#include <QRawFont>
#include <QRegularExpression>
#include <QXmlStreamReader>

PdfPrintCapture::PdfPrintCapture(int resolution, bool accept, Page page)
    : m_Resolution(resolution)
    , m_Accept(accept)
    , m_Page(page)
{
    // Only the dialog handler counts, so dialogs() stays at zero for jobs sent straight to the
    // default printer.
    m_Previous = SetPrintDialogHandler([this](QPrinter &printer, QWidget *) {
        ++m_Dialogs;
        return setUp(printer);
    });
    m_PreviousDefault = SetDefaultPrinterHandler([this](QPrinter &printer) { return setUp(printer); });
}

PdfPrintCapture::~PdfPrintCapture()
{
    SetPrintDialogHandler(m_Previous);
    SetDefaultPrinterHandler(m_PreviousDefault);
}

bool PdfPrintCapture::setUp(QPrinter &printer)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdfPath());
    printer.setResolution(m_Resolution);
    // ProgramPage matches neither branch and leaves the page layout as the program set it.
    if (m_Page == Page::WholePage) {
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setFullPage(true);
        printer.setPageMargins(QMarginsF(0, 0, 0, 0));
    } else if (m_Page == Page::PrinterPaper) {
        printer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                                          QPageLayout::Point));
    }
    // Read after the page settings above, so the rectangle reflects the page and margins chosen
    // for this mode.
    m_PaintRectMm = printer.pageRect(QPrinter::Millimeter);
    QPageLayout layout = printer.pageLayout();
    layout.setUnits(QPageLayout::Millimeter);
    // The minimum margins are converted to millimetres on a copy of the layout, leaving the
    // printer's own layout in its units.
    m_PrintableCornerMm = QPointF(layout.minimumMargins().left(), layout.minimumMargins().top());
    // The printer is set up even when the job is refused.
    return m_Accept;
}

namespace {

// The CJK Radicals Supplement and Kangxi Radicals blocks, then the CJK Unified Ideographs block.
constexpr char16_t FirstRadical = 0x2E80;
constexpr char16_t LastRadical = 0x2FDF;
constexpr char16_t FirstIdeograph = 0x4E00;
constexpr char16_t LastIdeograph = 0x9FFF;

// The ideograph drawn with the same glyph as each radical of the printed face.
QHash<char16_t, QChar> radicalIdeographs()
{
    const QRawFont font = QRawFont::fromFont(DialogFont(8));
    QString ideographs;
    for (char16_t c = FirstIdeograph; c <= LastIdeograph; ++c)
        ideographs += QChar(c);
    const QList<quint32> ideographGlyphs = font.glyphIndexesForString(ideographs);
    QHash<quint32, QChar> byGlyph;
    // Walking backwards lets a lower ideograph overwrite a higher one with the same glyph, so each
    // glyph ends up named by the lowest ideograph mapped to it; glyph 0 means the font lacks the
    // character and is skipped.
    for (qsizetype i = ideographGlyphs.size() - 1; i >= 0; --i) {
        if (ideographGlyphs.at(i) != 0)
            byGlyph.insert(ideographGlyphs.at(i), ideographs.at(i));
    }
    QHash<char16_t, QChar> radicals;
    for (char16_t r = FirstRadical; r <= LastRadical; ++r) {
        const QList<quint32> glyph = font.glyphIndexesForString(QString(QChar(r)));
        // A radical whose glyph no ideograph shares is left out of the table and passes through
        // UnifyRadicals unchanged.
        if (!glyph.isEmpty() && byGlyph.contains(glyph.first()))
            radicals.insert(r, byGlyph.value(glyph.first()));
    }
    return radicals;
}

// pdftotext names a glyph by the lowest character the font maps to it, which
// for many ideographs is a radical: name it by the ideograph again.
QString UnifyRadicals(QString text)
{
    // Built once, on first call, since building it scans the 20,992 code points from U+4E00 to
    // U+9FFF.
    static const QHash<char16_t, QChar> radicals = radicalIdeographs();
    // Replaced in place one UTF-16 unit at a time; a surrogate half never matches, since the table
    // holds only radicals from the Basic Multilingual Plane.
    for (QChar &c : text) {
        const auto ideograph = radicals.constFind(c.unicode());
        if (ideograph != radicals.constEnd())
            c = *ideograph;
    }
    return text;
}

double attribute(const QXmlStreamReader &xml, const char *name)
{
    // A missing or malformed attribute reads as 0.
    return xml.attributes().value(QLatin1String(name)).toDouble();
}

} // namespace

QList<PdfWord> ReadPdfWords(const QString &path, int resolution, int *pages, QString *error)
{
    *pages = 0;
    QProcess pdftotext;
    // The argument "-" sends the bounding-box HTML to standard output, which is read in full after
    // the process ends.
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    // Waits at most 30 seconds; a timeout, a failed start or a non-zero exit all give an empty
    // list and an error made of stderr and the process error text.
    if (!pdftotext.waitForFinished(30000) || pdftotext.exitCode() != 0) {
        *error = QStringLiteral("pdftotext (poppler-utils) could not read %1: %2")
                     .arg(path, QString::fromLocal8Bit(pdftotext.readAllStandardError()) + pdftotext.errorString());
        return {};
    }
    // pdftotext reports boxes in PDF points, 72 to the inch; at 300 dpi the factor is 300 / 72 ≈
    // 4.17, and at TenthsOfMillimetre (254) one point becomes about 3.53 tenths, that is 0.353 mm.
    const double scale = resolution / 72.0;
    QList<PdfWord> words;
    QXmlStreamReader xml(pdftotext.readAllStandardOutput());
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        // Each word takes the number of the latest page element seen, so the words of the first
        // page get 1.
        if (xml.name() == QLatin1String("page")) {
            ++*pages;
        } else if (xml.name() == QLatin1String("word")) {
            const QRectF box(QPointF(attribute(xml, "xMin") * scale, attribute(xml, "yMin") * scale),
                             QPointF(attribute(xml, "xMax") * scale, attribute(xml, "yMax") * scale));
            // readElementText leaves the reader on the word's end element, so the next readNext
            // goes on from there.
            words.append({UnifyRadicals(xml.readElementText()), box, *pages});
        }
    }
    // An XML error keeps the words read before it and also sets the error.
    if (xml.hasError())
        *error = xml.errorString();
    return words;
}

QString DescribeWords(const QList<PdfWord> &words)
{
    QStringList parts;
    for (const PdfWord &word : words)
        parts << QStringLiteral("%1@(%2,%3)").arg(word.text).arg(word.box.left(), 0, 'f', 1).arg(word.box.top(), 0, 'f', 1);
    return parts.join(QLatin1Char(' '));
}

QSizeF PdfPageSizeMm(const QString &path)
{
    QProcess pdfinfo;
    pdfinfo.start(QStringLiteral("pdfinfo"), {path});
    if (!pdfinfo.waitForFinished(30000))
        return {};
    // Matches a line such as "Page size: 595.276 x 841.89 pts (A4)", and 595.276 × 25.4 / 72 gives
    // 210.0 mm; output without such a line gives an empty size.
    static const QRegularExpression size(QStringLiteral("^Page size:\\s+([0-9.]+) x ([0-9.]+) pts"),
                                         QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = size.match(QString::fromUtf8(pdfinfo.readAllStandardOutput()));
    if (!match.hasMatch())
        return {};
    constexpr double MmPerPoint = 25.4 / 72;
    return QSizeF(match.captured(1).toDouble() * MmPerPoint, match.captured(2).toDouble() * MmPerPoint);
}

QString PdfTitle(const QString &path)
{
    QProcess pdfinfo;
    pdfinfo.start(QStringLiteral("pdfinfo"), {path});
    if (!pdfinfo.waitForFinished(30000))
        return {};
    const QStringList lines = QString::fromUtf8(pdfinfo.readAllStandardOutput()).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        // Takes the first Title line, drops the label's six characters and trims the rest; with no
        // such line the title is empty.
        if (line.startsWith(QLatin1String("Title:")))
            return line.mid(6).trimmed();
    }
    return {};
}
