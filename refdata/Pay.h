/*
 * Declares the payment-method window as a CLookupListDialog on the PayMethods list, with 付款方式 as
 * its noun.
 */
#pragma once

#include "LookupListDialog.h"

// The payment methods (template 192).
class CPay : public CLookupListDialog
{
    Q_OBJECT

public:
    explicit CPay(QWidget *parent = nullptr)
        : CLookupListDialog({PayMethods, "付款方式", LookupListForm::PayBox, 139, true}, parent)
    {
    }
};
