#pragma once

#include "PreviewRecord.h"

#include <QAbstractScrollArea>

// The page view of the print preview: one page of the report as a true-size
// A4 sheet at the screen's resolution on a grey background, scrolled with
// the scroll bars and the mouse wheel; it prints the report on the printer
// chosen in the print dialog. The report draws every page itself, afresh on
// each paint.
class PageView : public QAbstractScrollArea
{
    Q_OBJECT

public:
    explicit PageView(QWidget *parent = nullptr);

    // The page count and the current page come from the record.
    void SetReport(DrawPage draw, PreviewRecord record);
    void SetPage(int pageCount, int page);
    // The report on A4 portrait paper, after the print dialog (printer,
    // copies, pages); nothing when the dialog is cancelled.
    void PrintReport();

    int CurrentPage() const { return m_Page; }
    // The page image of the current page, as a paint draws it.
    QImage RenderPage();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void updateScrollBars();
    // The report record for drawing the current page (print 0) or printing
    // every page (print 1).
    PreviewRecord recordFor(int print);

    DrawPage m_DrawPage;
    PreviewRecord m_Record;
    int m_PageCount = 0;
    int m_Page = 1;
    int m_WheelStep = 0;
    int m_WheelDelta = 0;
};
