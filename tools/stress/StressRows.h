#pragma once

#include "WaybillCells.h"

#include <QList>
#include <QRandomGenerator>
#include <QString>

// The rows of one save of the stress driver: 1 to 5 waybills whose every
// field is drawn from a corpus of awkward but legal texts (Chinese, quotes,
// SQL fragments, backslashes, wildcards, emoji, Plane-2 Han, long texts).
// Each row's number is "<saveId>-<row>/<rows>", so that a save found in the
// database tells how many rows it must have.
QList<WaybillRow> MakeSaveRows(const QString &saveId, QRandomGenerator &random);

// The save id of a row number ("W1-7-2/3" gives "W1-7"), and the number of
// rows that save was sent with (3); -1 when the number has another form.
QString SaveIdOfNumber(const QString &number);
int RowCountOfNumber(const QString &number);
