#pragma once

#include <QString>

#include <optional>

// The stored texts of a result list as the numbers a spreadsheet sums.

// An amount as ReadAmount reads it ("1,500" is 1500, "7元" is 7); nothing
// for a blank text or one that is no amount.
std::optional<double> ListedAmount(const QString &stored);

// A number of pieces: a whole number of digits alone ("12", "１２");
// nothing otherwise ("12件", "1.5", "").
std::optional<double> ListedCount(const QString &stored);
