/*
 * Appends a row, taking ownership, and returns its zero-based index.
 */
#include "engine/CInputRows.h"

int CInputRows::Append(std::unique_ptr<EINGABE_DATEN> row)
{
    m_rows.push_back(std::move(row));
    return Count() - 1;
}
