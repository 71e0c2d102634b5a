#pragma once

#include "PreviewRecord.h"
#include "PrintPreviewForm.h"

#include <QDialog>

// 打印预览: shows a report one page at a time in its page view, moves between
// pages with the toolbar and the go-to dialog, and prints the report. Run it
// modally after SetReport; with no rows it ends at once without showing.
class PrintPreviewWindow : public QDialog
{
    Q_OBJECT

public:
    explicit PrintPreviewWindow(QWidget *parent = nullptr);

    // Takes the report; the record's page count is computed here.
    void SetReport(DrawPage draw, PreviewRecord record);
    // Hands the report to the page view and sets the buttons; false (and
    // nothing shown) when the report has no rows.
    bool LoadContents();
    // 0 at once without rows; otherwise shows the window maximised until closed.
    int exec() override;

    int CurrentPage() const { return m_Page; }
    int PageCount() const { return m_PageCount; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void OnFirstPage();
    void OnPreviousPage();
    void OnNextPage();
    void OnLastPage();
    void OnGoToPage();
    void OnPrint();

    void showPage(int page);

    PrintPreviewForm m_Form;
    DrawPage m_DrawPage;
    PreviewRecord m_Record;
    int m_RowCount = 0;
    int m_Page = 1;
    int m_PageCount = 0;
};
