// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/engine/run/ExistingOutputCheck.h"

#include "common/platform/MessageBox.h"
#include "common/platform/StringTable.h"
#include "main/engine/run/ConversionHost.h"
#include "main/engine/run/JOB_PARAM.h"
#include "main/engine/run/OutputExists.h"
#include "main/input/InputRows.h"
#include "main/input/NameList.h"
#include "main/naming/ExistingOutputChoice.h"
#include "main/naming/OutputCollisions.h"
#include "resources/MainStringIds.h"

namespace {

// The question's buttons, in the order shown; the answer is the index.
enum Answer { kOverwrite, kNumber, kSkip, kCancel };

// Lists the existing outputs and turns the pressed button's index into a choice; "Abbrechen" and
// any other index become Ask, which the caller takes as a cancel.
ExistingOutputChoice Ask(const QStringList& outputs)
{
    platform::MessageBoxRequest question;
    question.text = platform::LoadString(IDS_EXISTING_OUTPUTS).arg(NameListText(outputs));
    question.buttons = platform::MsgButtons::Choices;
    question.icon = platform::MsgIcon::Warning;
    question.choices = {platform::LoadString(IDS_BUTTON_OVERWRITE), platform::LoadString(IDS_BUTTON_NUMBER),
                        platform::LoadString(IDS_BUTTON_SKIP), platform::LoadString(IDS_BUTTON_CANCEL)};
    // Enter keeps every file that is there and still converts everything.
    question.defaultAnswer = kNumber;
    switch (platform::ShowMessageBox(question)) {
    case kOverwrite:
        return ExistingOutputChoice::Overwrite;
    case kNumber:
        return ExistingOutputChoice::Number;
    case kSkip:
        return ExistingOutputChoice::Skip;
    default:
        return ExistingOutputChoice::Ask; // "Abbrechen"
    }
}

} // namespace

// Returns false when the batch must not start, either because the question was cancelled or
// because every batch row was skipped; otherwise true, with the rows adjusted to the choice.
bool CheckExistingOutputs(ConversionHost& host, InputRows& rows, START_PARAM& start)
{
    const std::vector<int> batchRows = BatchRows(start, rows);
    std::vector<int> existing;
    QStringList shown;
    for (const int row : batchRows) {
        EINGABE_DATEN& record = rows.Row(row);
        // The overwrite flag is cleared on every batch row first, so an Overwrite answer from an
        // earlier batch does not carry over to this one.
        record.bOverwrite = false;
        if (OutputExists(record.csOutputPath)) {
            existing.push_back(row);
            shown.append(record.csOutputPath);
        }
    }
    if (existing.empty()) {
        return true;
    }

    // A stored choice other than Ask is applied without asking the user.
    ExistingOutputChoice choice = ReadExistingOutputChoice();
    if (choice == ExistingOutputChoice::Ask) {
        choice = Ask(shown);
    }
    switch (choice) {
    // Ask can only remain here after the question was cancelled, so nothing starts.
    case ExistingOutputChoice::Ask:
        return false;
    case ExistingOutputChoice::Overwrite:
        for (const int row : existing) {
            rows.Row(row).bOverwrite = true;
        }
        return true;
    case ExistingOutputChoice::Number: {
        QStringList inputs;
        QStringList outputs;
        // NumberCollidingOutputs gets the paths of every row, not only the batch's rows, and its
        // result is indexed by row number, as numbered[row] below shows.
        for (int row = 0; row < rows.Count(); ++row) {
            inputs.append(rows.Row(row).csInputPath);
            outputs.append(rows.Row(row).csOutputPath);
        }
        const QStringList numbered = NumberCollidingOutputs(inputs, outputs, existing, &OutputExists);
        for (const int row : existing) {
            rows.Row(row).csOutputPath = numbered[row];
            host.OutputPathChanged(rows, row);
        }
        return true;
    }
    case ExistingOutputChoice::Skip:
        break;
    }

    const QString skipped = platform::LoadString(IDS_STATUS_SKIPPED);
    std::vector<int> remaining;
    std::size_t next = 0;
    // existing was filled in batchRows order, so a single forward index matches both lists: for
    // batchRows {1, 3, 4} and existing {3}, row 3 is marked skipped and rows 1 and 4 remain.
    for (const int row : batchRows) {
        if (next < existing.size() && existing[next] == row) {
            ++next;
            host.SetRowStatus(&rows, row, skipped);
        } else {
            remaining.push_back(row);
        }
    }
    // Only the remaining rows form the batch; if none remain, false stops the start.
    start.anRows = remaining;
    return !remaining.empty();
}
