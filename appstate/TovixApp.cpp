#include "TovixApp.h"

CTovixApp &TheApp()
{
    static CTovixApp app;
    return app;
}
