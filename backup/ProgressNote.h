#pragma once

#include <QString>

// How far a running backup has come, to stand after its waiting text: the
// share done ("45%") when the total is known, else the amount written so far
// ("3.2 MB"); empty before anything is done.
QString ProgressNote(qint64 done, qint64 total);
