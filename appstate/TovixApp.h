#pragma once

#include <QString>

// What the whole program shares in memory, filled once after the login.
class CTovixApp
{
public:
    // The name of the user who logged in: status bar and issuer of new waybills.
    QString m_CurrentUser;
    // The company name (GSMC of the first TX_Corp row): report headings.
    QString m_CorpName;
};

CTovixApp &TheApp();
