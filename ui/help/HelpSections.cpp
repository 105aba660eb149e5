#include "help/HelpSections.h"

#include <QRegularExpression>
#include <QTextDocumentFragment>

QList<HelpSection> HelpSectionsOf(const QString& html)
{
    static const QRegularExpression heading(QStringLiteral("<h2(?:\\s+id=\"([^\"]*)\")?[^>]*>(.*?)</h2>"),
                                            QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression end(QStringLiteral("</body>"), QRegularExpression::CaseInsensitiveOption);
    QList<HelpSection> sections;
    QList<QRegularExpressionMatch> headings;
    for (auto it = heading.globalMatch(html); it.hasNext();) headings << it.next();
    const qsizetype bodyEnd = [&] {
        const QRegularExpressionMatch match = end.match(html);
        return match.hasMatch() ? match.capturedStart() : html.size();
    }();
    for (qsizetype i = 0; i < headings.size(); ++i) {
        const qsizetype from = headings[i].capturedStart();
        const qsizetype to = i + 1 < headings.size() ? headings[i + 1].capturedStart() : bodyEnd;
        HelpSection section;
        section.Id = headings[i].captured(1);
        section.Title = QTextDocumentFragment::fromHtml(headings[i].captured(2)).toPlainText().trimmed();
        section.Html = html.mid(from, to - from);
        section.Text = QTextDocumentFragment::fromHtml(section.Html).toPlainText();
        sections << section;
    }
    return sections;
}

QStringList SearchWords(const QString& query) { return query.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts); }

bool SectionMatches(const HelpSection& section, const QStringList& words)
{
    for (const QString& word : words)
        if (!section.Text.contains(word, Qt::CaseInsensitive)) return false;
    return true;
}
