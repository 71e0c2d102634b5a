#pragma once

#include "LookupListDialog.h"

// The pickup states of the waybills (template 194).
class CTake : public CLookupListDialog
{
    Q_OBJECT

public:
    explicit CTake(QWidget *parent = nullptr)
        : CLookupListDialog({PickupStates, "取货状态", LookupListForm::TakeBox, 140, false}, parent)
    {
    }
};
