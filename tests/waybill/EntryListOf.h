/*
 * Finds the entry form's list control in a dialog by its form id.
 */
#pragma once

#include "ControlOf.h"
#include "WaybillEntryForm.h"
#include "WaybillEntryList.h"

inline WaybillEntryList *EntryListOf(QWidget *dialog)
{
    return ControlOf<WaybillEntryList>(dialog, WaybillEntryForm::EntryList);
}
