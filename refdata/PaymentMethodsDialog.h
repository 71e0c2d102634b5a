#pragma once

#include "LookupListDialog.h"

// The payment methods (template 192).
class PaymentMethodsDialog : public LookupListDialog
{
    Q_OBJECT

public:
    explicit PaymentMethodsDialog(QWidget *parent = nullptr)
        : LookupListDialog({PayMethods, "付款方式", LookupListForm::PayBox, 139, true}, parent)
    {
    }
};
