// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/engine/run/OutputCollisionCheck.h"

#include "common/platform/MessageBox.h"
#include "common/platform/StringTable.h"
#include "main/engine/run/ConversionHost.h"
#include "main/engine/run/OutputExists.h"
#include "main/input/InputRows.h"
#include "main/input/NameList.h"
#include "main/naming/OutputCollisions.h"
#include "resources/MainStringIds.h"

#include <QSet>

bool CheckOutputCollisions(ConversionHost& host, InputRows& rows, const std::vector<int>& batchRows)
{
    QStringList inputs;
    QStringList outputs;
    for (int row = 0; row < rows.Count(); ++row) {
        inputs.append(rows.Row(row).csInputPath);
        outputs.append(rows.Row(row).csOutputPath);
    }
    // Rows outside the batch keep their outputs (a retry must not rename what the first batch wrote).
    const QSet<int> inBatch(batchRows.begin(), batchRows.end());
    std::vector<int> colliding;
    QStringList shown;
    for (const int row : FindOutputCollisions(inputs, outputs)) {
        if (inBatch.contains(row)) {
            colliding.push_back(row);
            if (!shown.contains(outputs[row])) {
                shown.append(outputs[row]); // two rows with one output: named once
            }
        }
    }
    if (colliding.empty()) {
        return true;
    }
    platform::MessageBoxRequest question;
    question.text = platform::LoadString(IDS_OUTPUT_COLLISIONS).arg(NameListText(shown));
    question.buttons = platform::MsgButtons::YesNo;
    question.icon = platform::MsgIcon::Warning;
    question.defaultAnswer = platform::IDYES;
    question.yesText = platform::LoadString(IDS_BUTTON_NUMBER);
    question.noText = platform::LoadString(IDS_BUTTON_CANCEL);
    if (platform::ShowMessageBox(question) != platform::IDYES) {
        return false;
    }
    // A numbered name must not land on a file that is there already either.
    const QStringList numbered = NumberCollidingOutputs(inputs, outputs, colliding, &OutputExists);
    for (const int row : colliding) {
        rows.Row(row).csOutputPath = numbered[row];
        host.OutputPathChanged(rows, row);
    }
    return true;
}
