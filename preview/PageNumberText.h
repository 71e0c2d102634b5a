#pragma once

#include <QString>

// A page number as typed into the go-to box, read the way dialog boxes read
// whole numbers: blanks around an optionally signed run of digits.
struct PageNumberText {
    bool isNumber = false;
    // Within 1 … 999999, the numbers the box accepts without complaint.
    bool inRange = false;
    // The number; one too large (or small) for any integer is held at the
    // largest (smallest), so that it clamps and never wraps.
    long long value = 0;
};

inline constexpr int LowestTypedPage = 1;
inline constexpr int HighestTypedPage = 999999;

PageNumberText ReadPageNumber(const QString &text);
