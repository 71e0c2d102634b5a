#include "TovixApp.h"

CTovixApp &TheApp()
{
    static CTovixApp app;
    return app;
}

void CTovixApp::SetCorpName(const QString &name)
{
    m_CorpName = name;
    Q_EMIT CorpNameChanged(name);
}
