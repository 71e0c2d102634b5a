#pragma once

#include "LookupListDialog.h"

// The pickup states of the waybills (template 194).
class PickupStatesDialog : public LookupListDialog
{
    Q_OBJECT

public:
    explicit PickupStatesDialog(QWidget *parent = nullptr)
        : LookupListDialog({PickupStates, "取货状态", LookupListForm::TakeBox, 140, false}, parent)
    {
    }
};
