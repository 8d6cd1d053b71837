#pragma once

#include <QString>
#include <QStringList>

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

class InputRows;
class ConversionHost;

// Screen rectangle of a slot's output window; all zero = the window's default place.
struct SlotRect
{
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;

    bool IsEmpty() const { return right <= left || bottom <= top; }
};

// One run slot of a batch (or the version query's own run): what the runner needs for one conversion.
struct THREAD_PARAM
{
    QString csCommandLine;      // the complete command line, as shown in the output window
    QStringList aszArguments;   // what the child is started with: the program path, then its arguments
    InputRows* pList = nullptr; // null for a run that belongs to no row (version query)
    int nRow = -1;              // row of the current or last run; -1 before the first run
    ConversionHost* pMainDlg = nullptr;
    int nCorrection = 0;                // correction seconds, copied from the batch
    QString csOutputPath;               // the row's output path
    QString csTitle;                    // input path, or the pattern path of an image series
    std::atomic<std::uint8_t> bIdle{1}; // 1 = free, 0 = running
    int nChangeDate = 1;                // setting "ChangeFiledatum"
    SlotRect rcSlot;                    // written by the slot's output windows when they close
};

// The paths of the run that the converter may echo: the title (input or pattern path), every argument that
// follows "-i", and the output path. An output window hands them to its parser (OutputParser::SetOwnPaths).
QStringList RunOwnPaths(const THREAD_PARAM& run);

// The slots of one batch. Shared ownership lets an output window that outlives its batch hold a weak
// reference and find out that its slot is gone, instead of writing into a released record.
class CThreadParamArray
{
public:
    std::shared_ptr<THREAD_PARAM> Add();
    int Count() const { return static_cast<int>(m_slots.size()); }
    THREAD_PARAM& At(int index) { return *m_slots[static_cast<std::size_t>(index)]; }
    const std::shared_ptr<THREAD_PARAM>& Shared(int index) const { return m_slots[static_cast<std::size_t>(index)]; }
    void RemoveAll() { m_slots.clear(); }

private:
    std::vector<std::shared_ptr<THREAD_PARAM>> m_slots;
};
