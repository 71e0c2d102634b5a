/*
 * Runs the go-to-page dialog. The page box and its up-down control start at the current page.
 * readPageBox tidies whatever is typed each time editing finishes. OnOK reads the box once more
 * before storing the page, so a number typed just before 确定 still counts.
 */
#include "GoToPageDialog.h"

#include "MessageSeam.h"
#include "MessageTitles.h"
#include "PageNumberText.h"
#include "PreviewPaging.h"
#include "UpDownControl.h"
#include "WindowSetup.h"

#include <QLineEdit>
#include <QPushButton>

GoToPageDialog::GoToPageDialog(QWidget *parent, int pageCount, int currentPage)
    : QDialog(parent, DialogWindowFlags(false))
    , m_PageCount(pageCount)
    , m_CurrentPage(currentPage)
    , m_Number(currentPage)
{
    m_Form.Build(this);
    SetUpDialog(this, QStringLiteral("转到页面"), parent, WindowPlace::OverParent);
    m_Form.upDown->SetRange(1, m_PageCount);
    m_Form.upDown->SetPos(m_CurrentPage);
    m_Form.page->setText(QString::number(m_CurrentPage));
    connect(m_Form.page, &QLineEdit::editingFinished, this, &GoToPageDialog::readPageBox);
    connect(m_Form.okButton, &QPushButton::clicked, this, &GoToPageDialog::OnOK);
    connect(m_Form.cancelButton, &QPushButton::clicked, this, &GoToPageDialog::OnCancel);
}

// Left empty on purpose: it replaces QDialog's closing, so only done() from the buttons ends the
// dialog.
void GoToPageDialog::reject()
{
    // Esc and the close box: the dialog ends only through its buttons.
}

void GoToPageDialog::OnOK()
{
    readPageBox();
    // readPageBox has just clamped m_Number to the page range, so the conversion to int keeps its
    // value.
    m_ChosenPage = int(m_Number);
    done(1);
}

void GoToPageDialog::OnCancel()
{
    done(0);
}

void GoToPageDialog::readPageBox()
{
    const PageNumberText typed = ReadPageNumber(m_Form.page->text());
    const QString title = MessageTitle::Notice();
    if (!typed.isNumber) {
        ShowMessage(this, QStringLiteral("请输入一个整数。"), title, MessageIcon::Warning);
    } else {
        if (!typed.inRange)
            ShowMessage(this,
                        QStringLiteral("请输入一个介于 %1 和 %2 之间的整数。").arg(LowestTypedPage).arg(HighestTypedPage),
                        title, MessageIcon::Warning);
        // An out-of-range number is still kept after the warning, so the clamp below raises 0 to 1
        // and lowers 5000000 to the page count. Text that is not a number leaves the previous
        // value in place.
        m_Number = typed.value;
    }
    m_Number = ClampPage(m_Number, m_PageCount);
    m_Form.page->setText(QString::number(m_Number));
}
