#pragma once

#include "LookupListDialog.h"

// The names of the goods specifications (template 149).
class GoodsNamesDialog : public LookupListDialog
{
    Q_OBJECT

public:
    explicit GoodsNamesDialog(QWidget *parent = nullptr)
        : LookupListDialog({GoodsNames, "规格名称", LookupListForm::SpecBox, 139, true}, parent)
    {
    }
};
