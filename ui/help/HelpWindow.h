#pragma once

#include "help/HelpSections.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QListWidget;
class QTextBrowser;

// "ヘルプ": the keys, the mouse, what each window and chart shows, the models
// and their assumptions and the ranges, in the chosen language (one HTML
// resource a language, :/help/help_ja.html and help_en.html). The search
// field keeps the sections that hold every word typed, lists them beside the
// text and marks each occurrence; the list's entries scroll to their
// sections. Esc closes it; a top-level window that never keeps the program
// running.
class HelpWindow : public QWidget {
    Q_OBJECT

public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // Sets the search text, as typing it would.
    void Search(const QString& text);
    // The titles of the sections shown, in their order.
    QStringList ShownTitles() const;
    // How many occurrences of the search's words are marked.
    int MarkCount() const;
    // The text shown, as plain text.
    QString ShownText() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    void Retranslate();
    void ShowMatches();

    QList<HelpSection> sections_;
    QLineEdit* search_ = nullptr;
    QLabel* found_ = nullptr;
    QListWidget* list_ = nullptr;
    QTextBrowser* text_ = nullptr;
    int marks_ = 0;
};

// F1 on `window` opens the help window, the one the program shows (made at
// the first press, owned by the first window that made it).
void AddHelpKey(QWidget& window);

// The help window, made and shown, as F1 shows it.
HelpWindow& ShowHelp(QWidget& from);
