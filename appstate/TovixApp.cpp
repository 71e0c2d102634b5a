/*
 * Holds the one program-wide TovixApp and the setter that announces a new company name.
 */
#include "TovixApp.h"

TovixApp &TheApp()
{
    static TovixApp app;
    return app;
}

void TovixApp::SetCorpName(const QString &name)
{
    m_CorpName = name;
    Q_EMIT CorpNameChanged(name);
}
