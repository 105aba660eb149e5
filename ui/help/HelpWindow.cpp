#include "help/HelpWindow.h"

#include "fonts/JapaneseFont.h"
#include "language/Translators.h"
#include "scaling/WindowScale.h"

#include <QAction>
#include <QEvent>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>

#include <memory>

// The resources of this static library, registered before the first read
// (outside any namespace, where Q_INIT_RESOURCE declares its function).
static void RegisterHelpResources() { Q_INIT_RESOURCE(help); }

namespace {

constexpr int TextPixels = 13;

QString HelpHtml(Language language)
{
    RegisterHelpResources();
    QFile file(language == Language::English ? QStringLiteral(":/help/help_en.html")
                                             : QStringLiteral(":/help/help_ja.html"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The window of the program, owned by the first window whose F1 made it.
QPointer<HelpWindow>& TheHelpWindow()
{
    static QPointer<HelpWindow> window;
    return window;
}

class HelpOwner : public QObject {
public:
    using QObject::QObject;
    std::unique_ptr<HelpWindow> Window;
};

}  // namespace

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("FormHelp"));
    setAttribute(Qt::WA_QuitOnClose, false);
    setFont(JapaneseFont(TextPixels));
    resize(900, 640);

    search_ = new QLineEdit(this);
    search_->setObjectName(QStringLiteral("EditHelpSearch"));
    search_->setClearButtonEnabled(true);
    found_ = new QLabel(this);
    found_->setObjectName(QStringLiteral("LabelHelpFound"));
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("ListHelpSections"));
    // Wide enough for the longest title, the English one of the real junction.
    list_->setFixedWidth(300);
    text_ = new QTextBrowser(this);
    text_->setObjectName(QStringLiteral("TextHelp"));
    text_->setOpenLinks(false);

    auto* top = new QHBoxLayout;
    top->addWidget(search_, 1);
    top->addWidget(found_);
    auto* middle = new QHBoxLayout;
    middle->addWidget(list_);
    middle->addWidget(text_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(middle, 1);

    connect(search_, &QLineEdit::textChanged, this, [this] { ShowMatches(); });
    connect(list_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        text_->scrollToAnchor(item->data(Qt::UserRole).toString());
    });
    auto* close = new QAction(this);
    close->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(close, &QAction::triggered, this, &QWidget::close);
    addAction(close);

    Retranslate();
    search_->setFocus();
}

void HelpWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) Retranslate();
    QWidget::changeEvent(event);
}

void HelpWindow::Retranslate()
{
    setWindowTitle(tr("ヘルプ"));
    search_->setPlaceholderText(tr("検索 (例: Ctrl+D、空乏層、範囲)"));
    sections_ = HelpSectionsOf(HelpHtml(InstalledLanguage()));
    ShowMatches();
}

void HelpWindow::Search(const QString& text) { search_->setText(text); }

void HelpWindow::ShowMatches()
{
    const QStringList words = SearchWords(search_->text());
    QString html;
    list_->clear();
    for (const HelpSection& section : sections_) {
        if (!SectionMatches(section, words)) continue;
        // The heading's id is the anchor the list scrolls to.
        html += QStringLiteral("<a name=\"%1\"></a>").arg(section.Id) + section.Html;
        auto* item = new QListWidgetItem(section.Title, list_);
        item->setData(Qt::UserRole, section.Id);
    }
    text_->setHtml(html);

    QList<QTextEdit::ExtraSelection> marks;
    QTextCharFormat marked;
    marked.setBackground(QColor(0xFF, 0xE0, 0x60));
    for (const QString& word : words)
        for (QTextCursor at = text_->document()->find(word); !at.isNull(); at = text_->document()->find(word, at))
            marks.append({at, marked});
    text_->setExtraSelections(marks);
    marks_ = static_cast<int>(marks.size());
    if (!marks.isEmpty()) {
        // To the first mark, which stays marked, not selected.
        QTextCursor first = marks.front().cursor;
        first.clearSelection();
        text_->setTextCursor(first);
        text_->ensureCursorVisible();
    } else {
        text_->verticalScrollBar()->setValue(0);
    }
    found_->setText(words.isEmpty()       ? QString()
                    : list_->count() == 0 ? tr("見つかりません")
                                          : tr("%1 節").arg(list_->count()));
}

QStringList HelpWindow::ShownTitles() const
{
    QStringList titles;
    for (int i = 0; i < list_->count(); ++i) titles << list_->item(i)->text();
    return titles;
}

int HelpWindow::MarkCount() const { return marks_; }

QString HelpWindow::ShownText() const { return text_->toPlainText(); }

HelpWindow& ShowHelp(QWidget& from)
{
    QPointer<HelpWindow>& window = TheHelpWindow();
    if (!window) {
        auto* owner = new HelpOwner(&from);
        owner->setObjectName(QStringLiteral("HelpOwner"));
        owner->Window = std::make_unique<HelpWindow>();
        window = owner->Window.get();
        // The scale keys, and a start that fits the screen, as the other windows'.
        (new WindowScale(*window))->StartAtWantedScale();
    }
    window->show();
    window->raise();
    window->activateWindow();
    return *window;
}

void AddHelpKey(QWidget& window)
{
    auto* action = new QAction(&window);
    action->setObjectName(QStringLiteral("ActionHelp"));
    action->setShortcut(QKeySequence(Qt::Key_F1));
    action->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(action, &QAction::triggered, &window, [&window] { ShowHelp(window); });
    window.addAction(action);
}
