#pragma once

#include <QObject>
#include <QString>

// What the whole program shares in memory: the names filled after the login,
// the company name again whenever 公司资料 saves a new one.
class TovixApp : public QObject
{
    Q_OBJECT

public:
    // The name of the user who logged in: status bar and issuer of new waybills.
    QString m_CurrentUser;
    // The account the user logged in with: who made a waybill's changes.
    QString m_CurrentAccount;
    // The company name (of the first TX_Corp row): status bar, report headings.
    QString m_CorpName;

    // Keeps the company name read from or saved into the database and tells
    // the windows that show it.
    void SetCorpName(const QString &name);

Q_SIGNALS:
    void CorpNameChanged(const QString &name);
};

TovixApp &TheApp();
