#pragma once

#include "LookupListDialog.h"

// The names of the goods specifications (template 149).
class CSpec : public CLookupListDialog
{
    Q_OBJECT

public:
    explicit CSpec(QWidget *parent = nullptr)
        : CLookupListDialog({GoodsNames, "规格名称", LookupListForm::SpecBox, 139, true}, parent)
    {
    }
};
