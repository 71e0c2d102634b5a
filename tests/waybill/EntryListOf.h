#pragma once

#include "ControlOf.h"
#include "DocPrintForm.h"
#include "WaybillEntryList.h"

inline WaybillEntryList *EntryListOf(QWidget *dialog)
{
    return ControlOf<WaybillEntryList>(dialog, DocPrintForm::EntryList);
}
