#pragma once

#include "LookupListDialog.h"

// The destinations the waybills are sent to (template 148).
class CSite : public CLookupListDialog
{
    Q_OBJECT

public:
    explicit CSite(QWidget *parent = nullptr)
        : CLookupListDialog({Destinations, "发往地点", LookupListForm::SiteBox, 140, false}, parent)
    {
    }
};
