#pragma once

#include "LookupListDialog.h"

// The goods names the waybills choose from.
class GoodsNamesDialog : public LookupListDialog
{
    Q_OBJECT

public:
    explicit GoodsNamesDialog(QWidget *parent = nullptr)
        : LookupListDialog({GoodsNames, "规格名称", LookupListForm::GoodsNameBox, 139, true}, parent)
    {
    }
};
