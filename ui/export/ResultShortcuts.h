#pragma once

#include <QString>

#include <functional>

class QAction;
class QWidget;

// The window-wide ways out of a window's results, as actions of that window:
// Ctrl+S saves everything into a folder, Ctrl+P prints the window, Ctrl+Shift+C
// copies every number. Each handler's failure reaches the error box.
struct ResultShortcuts {
    QAction* SaveEverything = nullptr;  // "SaveEverything"
    QAction* PrintWindow = nullptr;     // "PrintWindow"
    QAction* CopyEveryValue = nullptr;  // "CopyEveryValue"
};

ResultShortcuts AddResultShortcuts(QWidget& window, std::function<void()> saveEverything,
                                   std::function<void()> printWindow, std::function<void()> copyEveryValue);

// The folder dialog of Ctrl+S, starting in the last folder used; empty when cancelled.
QString AskFolderForEverything(QWidget& parent);
