#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QTimer>

#include <functional>

// Runs an action, answers every modal message box it opens with OK and
// returns the texts the boxes showed.
inline QStringList AnswerBoxes(const std::function<void()>& action)
{
    QStringList texts;
    QTimer timer;
    timer.setInterval(5);
    QObject::connect(&timer, &QTimer::timeout, [&texts] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        texts << box->text();
        box->button(QMessageBox::Ok)->click();
    });
    timer.start();
    action();
    timer.stop();
    return texts;
}
