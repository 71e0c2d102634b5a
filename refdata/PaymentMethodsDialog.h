/*
 * Makes the payment-method window a LookupListDialog whose add button sits at x 139 and is the
 * default button.
 */
#pragma once

#include "LookupListDialog.h"

// The payment methods.
class PaymentMethodsDialog : public LookupListDialog
{
    Q_OBJECT

public:
    explicit PaymentMethodsDialog(QWidget *parent = nullptr)
        : LookupListDialog({PayMethods, "付款方式", LookupListForm::PayMethodBox, 139, true}, parent)
    {
    }
};
