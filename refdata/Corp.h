#pragma once

#include "Company.h"
#include "CorpForm.h"
#include "DatabaseConnection.h"

#include <QDialog>

// The company window (公司资料): shows and saves the depot's own name,
// telephone and address. Saving keeps the window open.
class CCorp : public QDialog
{
    Q_OBJECT

public:
    explicit CCorp(QWidget *parent = nullptr);

    // Shows the first company row; with none the fields keep their texts.
    void LoadCompany();
    void OnSave();

private:
    CompanyEntry formEntry() const;

    CorpForm m_Form;
    DatabaseConnection m_Conn;
};
