#include "main/input/InputRows.h"

int InputRows::Append(std::unique_ptr<EINGABE_DATEN> row)
{
    m_rows.push_back(std::move(row));
    return Count() - 1;
}
