#pragma once

#include "LookupListDialog.h"

// The destinations the waybills are sent to (template 148).
class DestinationsDialog : public LookupListDialog
{
    Q_OBJECT

public:
    explicit DestinationsDialog(QWidget *parent = nullptr)
        : LookupListDialog({Destinations, "发往地点", LookupListForm::SiteBox, 140, false}, parent)
    {
    }
};
