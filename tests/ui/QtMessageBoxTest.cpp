// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's message box on the screen: a question with buttons of its own texts.
#include "common/ui/QtMessageBox.h"
#include "common/platform/MessageBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

class QtMessageBoxTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_previous = platform::SetMessageBoxHandler({});
        ui::InstallQtMessageBox();
    }
    void TearDown() override { platform::SetMessageBoxHandler(m_previous); }

    // Shows the box and lets act answer it once it is on the screen; the box's answer.
    static int ShowAndAnswer(const platform::MessageBoxRequest& request, std::function<void(QMessageBox*)> act)
    {
        // ShowMessageBox only returns once the box is answered, so the answer has to come from
        // this timer. The timer fires inside the box's own event loop and checks every 20 ms
        // whether a visible QMessageBox is the active modal widget.
        QTimer timer;
        timer.setInterval(20);
        QObject::connect(&timer, &QTimer::timeout, [&timer, act]() {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); box && box->isVisible()) {
                // The timer stops before act runs, so each box gets exactly one answer.
                timer.stop();
                act(box);
            }
        });
        timer.start();
        return platform::ShowMessageBox(request);
    }

    platform::MessageBoxHandler m_previous;
};

TEST_F(QtMessageBoxTest, ChoicesAreButtonsInTheirOrderAndTheAnswerIsTheIndex)
{
    platform::MessageBoxRequest request;
    request.text = QStringLiteral("Frage");
    request.buttons = platform::MsgButtons::Choices;
    request.choices = {QStringLiteral("&Eins"), QStringLiteral("&Zwei"), QStringLiteral("&Drei"),
                       QStringLiteral("&Lassen")};
    request.defaultAnswer = 1;

    QStringList texts;
    EXPECT_EQ(ShowAndAnswer(request,
                            [&texts](QMessageBox* box) {
                                for (QAbstractButton* button : box->buttons()) {
                                    texts.append(button->text());
                                }
                                // The third button, at index 2, must give the answer 2, the index
                                // of "&Drei" in choices.
                                QTest::mouseClick(box->buttons().at(2), Qt::LeftButton);
                            }),
              2);
    EXPECT_EQ(texts, request.choices);
    // With defaultAnswer 1, Return picks "&Zwei".
    EXPECT_EQ(ShowAndAnswer(request, [](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Return); }), 1)
        << "Enter: the default";
    // Escape gives 3, the index of the last choice, "&Lassen".
    EXPECT_EQ(ShowAndAnswer(request, [](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); }), 3)
        << "Escape: the last, which changes nothing";
}

} // namespace
