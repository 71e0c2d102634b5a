#pragma once

#include "LookupListDialog.h"

// The pickup states of the waybills.
class PickupStatesDialog : public LookupListDialog
{
    Q_OBJECT

public:
    explicit PickupStatesDialog(QWidget *parent = nullptr)
        : LookupListDialog({PickupStates, "取货状态", LookupListForm::PickupStateBox, 140, false}, parent)
    {
    }
};
