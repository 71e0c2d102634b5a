/*
 * Holds a report, derives its page count from the row count, and drives the page view. Every page
 * action ends in showPage, which sets the four navigation buttons and tells the view which page to
 * draw. SetReport must come before exec, because LoadContents hands the stored record to the view
 * and stops at once for a report with no rows.
 */
#include "PrintPreviewWindow.h"

#include "GoToPageDialog.h"
#include "PageView.h"
#include "PreviewPaging.h"

#include <QAction>
#include <QKeyEvent>

namespace {

const QColor FrameColour(60, 70, 120);

Qt::WindowFlags previewWindowFlags()
{
    // CustomizeWindowHint turns off the default decorations, so only the title, system menu,
    // minimise/maximise and close buttons listed here appear.
    return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
           | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;
}

} // namespace

PrintPreviewWindow::PrintPreviewWindow(QWidget *parent)
    : QDialog(parent, previewWindowFlags())
{
    setWindowTitle(QStringLiteral("打印预览"));
    QPalette frame = palette();
    frame.setColor(QPalette::Window, FrameColour);
    setPalette(frame);
    setAutoFillBackground(true);
    m_Form.Build(this);
    connect(m_Form.first, &QAction::triggered, this, &PrintPreviewWindow::OnFirstPage);
    connect(m_Form.previous, &QAction::triggered, this, &PrintPreviewWindow::OnPreviousPage);
    connect(m_Form.goTo, &QAction::triggered, this, &PrintPreviewWindow::OnGoToPage);
    connect(m_Form.next, &QAction::triggered, this, &PrintPreviewWindow::OnNextPage);
    connect(m_Form.last, &QAction::triggered, this, &PrintPreviewWindow::OnLastPage);
    connect(m_Form.close, &QAction::triggered, this, &QWidget::close);
    connect(m_Form.print, &QAction::triggered, this, &PrintPreviewWindow::OnPrint);
}

void PrintPreviewWindow::SetReport(DrawPage draw, PreviewRecord record)
{
    m_DrawPage = std::move(draw);
    m_Record = record;
    m_RowCount = record.nRowCount;
    // For example, 61 rows give 3 pages; the record's nPageCount is overwritten so the report
    // draws with the preview's count.
    m_PageCount = ::PageCount(m_RowCount);
    m_Record.nPageCount = m_PageCount;
}

bool PrintPreviewWindow::LoadContents()
{
    if (m_RowCount < 1)
        return false;
    // The window is set maximised before QDialog::exec shows it.
    setWindowState(windowState() | Qt::WindowMaximized);
    m_Form.view->SetReport(m_DrawPage, m_Record);
    // Go-to is enabled only when there is more than one page; it stays that way for the whole run.
    m_Form.goTo->setEnabled(CanGoToPage(m_PageCount));
    showPage(1);
    return true;
}

int PrintPreviewWindow::exec()
{
    if (!LoadContents())
        return 0;
    return QDialog::exec();
}

void PrintPreviewWindow::showPage(int page)
{
    m_Page = page;
    const PageButtons buttons = ButtonsForPage(m_Page, m_PageCount);
    m_Form.first->setEnabled(buttons.first);
    m_Form.previous->setEnabled(buttons.previous);
    m_Form.next->setEnabled(buttons.next);
    m_Form.last->setEnabled(buttons.last);
    m_Form.view->SetPage(m_PageCount, m_Page);
    m_Form.view->viewport()->update();
}

void PrintPreviewWindow::OnFirstPage()
{
    showPage(1);
}

void PrintPreviewWindow::OnPreviousPage()
{
    // ClampPage keeps the page within 1 to the page count, so from page 1 this stays on page 1.
    showPage(ClampPage(m_Page - 1, m_PageCount));
}

void PrintPreviewWindow::OnNextPage()
{
    showPage(ClampPage(m_Page + 1, m_PageCount));
}

void PrintPreviewWindow::OnLastPage()
{
    showPage(m_PageCount);
}

void PrintPreviewWindow::OnGoToPage()
{
    GoToPageDialog dialog(this, m_PageCount, m_Page);
    // A result of 1 is an accepted dialog; on cancel the view is only repainted.
    if (dialog.exec() == 1)
        showPage(dialog.ChosenPage());
    else
        m_Form.view->viewport()->update();
}

void PrintPreviewWindow::OnPrint()
{
    m_Form.view->PrintReport();
}

void PrintPreviewWindow::keyPressEvent(QKeyEvent *event)
{
    // Enter and Esc neither press a button nor close the preview.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        // Accepting these keys stops QDialog from pressing a default button or rejecting the
        // dialog.
        event->accept();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

void PrintPreviewWindow::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    // Place gets the size of the whole dialog, after the base class has handled the resize.
    m_Form.Place(size());
}
