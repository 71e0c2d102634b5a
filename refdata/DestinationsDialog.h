#pragma once

#include "LookupListDialog.h"

// The destinations the waybills are sent to.
class DestinationsDialog : public LookupListDialog
{
    Q_OBJECT

public:
    explicit DestinationsDialog(QWidget *parent = nullptr)
        : LookupListDialog({Destinations, "发往地点", LookupListForm::DestinationBox, 140, false}, parent)
    {
    }
};
