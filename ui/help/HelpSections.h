#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The help text in sections, each a level-2 heading and what follows it up
// to the next, and the search through them.
struct HelpSection {
    QString Id;     // the heading's id, e.g. "keys"
    QString Title;  // the heading's text
    QString Html;   // the heading and its content
    QString Text;   // the same as plain text, for the search
};

// The sections of an HTML document in their order; the text before the
// first heading and the closing tags are left out.
QList<HelpSection> HelpSectionsOf(const QString& html);

// The words of a search ("Ctrl+D 容量" → two), split at white space.
QStringList SearchWords(const QString& query);

// Whether every word occurs in the section, case aside; with no words, all match.
bool SectionMatches(const HelpSection& section, const QStringList& words);
