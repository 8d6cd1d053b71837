#include "main/engine/output/ClockTime.h"

namespace {

bool IsDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The decimal digits starting at pos, up to the first other character; 0 when there are none.
int ReadDigits(QStringView field, qsizetype pos)
{
    int value = 0;
    for (; pos < field.size() && IsDigit(field[pos]); ++pos) {
        value = value * 10 + (field[pos].unicode() - u'0');
    }
    return value;
}

} // namespace

int ParseClockTime(QStringView field)
{
    field = field.left(12);
    qsizetype start = 0;
    while (start < field.size() && field[start].isSpace()) {
        ++start;
    }
    field = field.mid(start);
    if (field.size() < 9 || field[2] != u':' || field[5] != u':' || field[8] != u'.') {
        return 0;
    }
    // The field is at most 12 characters long, so no part can hold more than three digits.
    const int seconds = ReadDigits(field, 0) * 3600 + ReadDigits(field, 3) * 60 + ReadDigits(field, 6);
    if (seconds == 0 && ReadDigits(field, 9) != 0) {
        return 1;
    }
    return seconds;
}
