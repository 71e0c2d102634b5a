#pragma once

#include "Company.h"
#include "CompanyForm.h"
#include "DatabaseConnection.h"

#include <QDialog>

// The company window (公司资料): shows and saves the depot's own name,
// telephone and address. Saving keeps the window open.
class CompanyDialog : public QDialog
{
    Q_OBJECT

public:
    explicit CompanyDialog(QWidget *parent = nullptr);

private:
    // Shows the first company row; with none the fields keep their texts.
    void loadContents();
    void OnSave();

    CompanyEntry formEntry() const;

    CompanyForm m_Form;
    DatabaseConnection m_Conn;
};
