#pragma once

#include "GoToPageForm.h"

#include <QDialog>

// 转到页面: asks for a page between 1 and the page count, starting at the
// current page. Accepted (result 1) only through 确定, also reached with
// Enter; 取消 gives 0; Esc and the close box do nothing.
class GoToPageDialog : public QDialog
{
    Q_OBJECT

public:
    explicit GoToPageDialog(QWidget *parent = nullptr, int pageCount = 1, int currentPage = 1);

    // The page chosen with 确定.
    int ChosenPage() const { return m_ChosenPage; }

public Q_SLOTS:
    void reject() override;

private:
    void OnOK();
    void OnCancel();
    // Reads the box as a page number, complaining as dialog boxes do, then
    // writes it back within 1 … page count.
    void readPageBox();

    GoToPageForm m_Form;
    int m_PageCount = 1;
    int m_ChosenPage = 1;
    int m_CurrentPage = 1;
    long long m_Number = 1;
};
