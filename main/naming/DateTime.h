#pragma once

// A date-time value: days since 30 December 1899 00:00 with the time of day as the fraction, and a
// validity mark. The arithmetic and conversions live beside it in this folder.
struct DateTime
{
    enum class Status { Valid, Invalid, Empty };

    double dDays = 0.0;
    Status status = Status::Empty;

    bool IsValid() const { return status == Status::Valid; }
};
