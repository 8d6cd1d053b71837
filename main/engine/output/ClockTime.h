#pragma once

#include <QStringView>

// Reads the converter's clock field HH:MM:SS.hh (at most 12 characters, leading white space allowed) as whole
// seconds. A field of another shape, or shorter than 9 characters, reads 0. The hundredths are dropped, except
// that a result of 0 with nonzero hundredths reads 1, so that a very short input still counts as seen.
int ParseClockTime(QStringView field);
