#pragma once

#include "StressLog.h"

#include <QStringList>

// What the database holds compared with what the drivers logged.
struct StressFigures {
    int loggedStored = 0;    // saves the drivers were told succeeded
    int loggedFailed = 0;    // saves the drivers were told failed
    int found = 0;           // logged saves present whole, exactly as sent
    int lost = 0;            // logged as stored, missing or different
    int partial = 0;         // saves present with fewer or more rows than sent
    int unlogged = 0;        // whole saves committed just before a kill cut the log
    QStringList problems;    // the first few faults, for the reader

    bool Sound() const { return lost == 0 && partial == 0 && loggedFailed == 0; }
};

// Compares the logs with the rows of one run ("W<run>.") in the current
// depot's database. False when the database cannot be read.
bool CheckStressSaves(const QString &run, const QList<LoggedSave> &logged, StressFigures *figures);
