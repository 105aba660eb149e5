// The help window: F1 opens it from the windows that have the key, its search
// keeps the sections that hold the words and marks them, in Japanese and in
// English, it follows a switch of language, and it names every key the
// windows answer to and the inputs' ranges.

#include "window/Bandwell.h"
#include "Conditions.h"
#include "details/JunctionDetailsLink.h"
#include "details/JunctionDetailsWindow.h"
#include "help/HelpWindow.h"
#include "InputRanges.h"
#include "language/Translators.h"
#include "NumberText.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QtTest>

#include <memory>

// QTest keeps each row's values by meta type, so addColumn<Language> and QFETCH need the type
// declared, at global scope and before their first use.
Q_DECLARE_METATYPE(Language)

namespace {

// Gives the first visible help window among the top-level widgets, or null. Visibility is asked
// because a help window closed with Esc lives on hidden and must not count as open.
HelpWindow* OpenHelpWindow()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* help = qobject_cast<HelpWindow*>(widget); help && help->isVisible()) return help;
    return nullptr;
}

// A key as the help names it: "Ctrl+Return" is Ctrl+Enter, "Ctrl++" Ctrl+Plus.
QString HelpName(const QKeySequence& key)
{
    // Portable text does not vary with the platform or the language, so the replacements below can
    // rely on its English key names.
    QString text = key.toString(QKeySequence::PortableText);
    text.replace(QStringLiteral("Return"), QStringLiteral("Enter"));
    // Only the last character is the key, the plus before it joins: "Ctrl++" has its key at index
    // 5 and becomes "Ctrl+Plus". A lone "+" does not end in "++" and stays.
    if (text.endsWith(QStringLiteral("++"))) text.replace(text.size() - 1, 1, QStringLiteral("Plus"));
    if (text.endsWith(QStringLiteral("+-"))) text.replace(text.size() - 1, 1, QStringLiteral("Minus"));
    return text;
}

}  // namespace

class HelpWindowTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TFormBandwell> window_;

    // Gives the key press to an active window and returns the help window it finds visible
    // afterwards. If one was already open, it is found too, so a caller that tests the opening
    // checks first that there is none.
    HelpWindow& PressF1(QWidget& on)
    {
        on.activateWindow();
        // QVERIFY leaves its function with a plain return, which a function returning a reference
        // cannot have; the lambda takes that return. After a failure here the test is marked as
        // failed, but the key is still sent.
        [&] { QVERIFY(QTest::qWaitForWindowActive(&on)); }();
        QTest::keyClick(&on, Qt::Key_F1);
        HelpWindow* help = OpenHelpWindow();
        // There is no window to return a reference to, so the whole test program ends here.
        if (!help) qFatal("F1 opened no help window");
        return *help;
    }

private slots:
    // Runs before the first init(), whose InstallLanguage looks for the catalogues in this folder.
    void initTestCase() { SetTranslationsFolder(QStringLiteral(BANDWELL_TRANSLATIONS_BUILD_DIR)); }

    void init()
    {
        // Installed before the window is built, so that its texts are Japanese from the start.
        InstallLanguage(Language::Japanese);
        window_ = std::make_unique<TFormBandwell>();
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }

    void cleanup()
    {
        // The window goes before the language is put back, so it gets no further switch.
        window_.reset();
        InstallLanguage(Language::Japanese);
    }

    void f1OpensTheHelp()
    {
        QVERIFY(!OpenHelpWindow());
        HelpWindow& help = PressF1(*window_);
        QVERIFY(help.isWindow());
        // Without this attribute an open help window does not keep the application running once
        // the other windows are closed.
        QVERIFY(!help.testAttribute(Qt::WA_QuitOnClose));
        QCOMPARE(help.windowTitle(), QStringLiteral("ヘルプ"));
        QVERIFY(help.ShownTitles().size() >= 10);
        // Esc closes it; F1 in the junction details shows the same window.
        help.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&help));
        QTest::keyClick(&help, Qt::Key_Escape);
        QVERIFY(!help.isVisible());
        window_->JunctionDetails().Open();
        TFormJunctionDetails& details = *window_->JunctionDetails().Window();
        QVERIFY(QTest::qWaitForWindowExposed(&details));
        // Compares addresses: the closed window is shown again, not replaced by a second one.
        QCOMPARE(&PressF1(details), &help);
    }

    void searchKeepsTheSectionsWithTheWords_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("among");  // sections that must be shown
        const auto ja = Language::Japanese;
        const auto en = Language::English;
        // The list need not be complete: further sections may be shown, as long as at least one is
        // hidden. An empty list means that no section may be shown.
        QTest::newRow("ja, a key") << ja << "Ctrl+D" << QStringList{"キーボード", "接合の詳細 (Ctrl+D)"};
        QTest::newRow("ja, any case") << ja << "ctrl+shift+c" << QStringList{"キーボード"};
        QTest::newRow("ja, a word") << ja << "空乏近似" << QStringList{"モデルと仮定"};
        QTest::newRow("ja, two words") << ja << "1E14 範囲" << QStringList{"入力と範囲"};
        QTest::newRow("ja, nothing") << ja << "存在しない語" << QStringList{};
        QTest::newRow("en, a key") << en << "Ctrl+D" << QStringList{"Keyboard", "Junction details (Ctrl+D)"};
        QTest::newRow("en, any case") << en << "DEPLETION APPROXIMATION" << QStringList{"Models and assumptions"};
        QTest::newRow("en, two words") << en << "freeze-out 150" << QStringList{"Conditions (Ctrl+T)"};
        QTest::newRow("en, nothing") << en << "nonexistentword" << QStringList{};
    }

    void searchKeepsTheSectionsWithTheWords()
    {
        QFETCH(Language, language);
        QFETCH(QString, query);
        QFETCH(QStringList, among);
        InstallLanguage(language);
        HelpWindow& help = ShowHelp(*window_);
        // The count before the search serves twice: the search must show fewer, and clearing it
        // must bring back exactly as many.
        const int all = static_cast<int>(help.ShownTitles().size());
        help.Search(query);
        const QStringList shown = help.ShownTitles();
        for (const QString& title : among) QVERIFY2(shown.contains(title), qPrintable(shown.join(", ")));
        QVERIFY(shown.size() < all);
        // Every occurrence of every word marked, and only those.
        const QString text = help.ShownText();
        int occurrences = 0;
        // The marks expected are the sum over the words: 3 places for one and 2 for the other make
        // 5. This holds only while a query's words do not overlap in the text; "Ctrl+D D" would
        // count the D of Ctrl+D twice.
        for (const QString& word : query.split(' ')) {
            const int count = static_cast<int>(text.count(word, Qt::CaseInsensitive));
            // A word has to occur only where the row expects sections; with none shown the count
            // is 0 and so is the number of marks.
            QVERIFY2(among.isEmpty() || count > 0, qPrintable(word));
            occurrences += count;
        }
        QCOMPARE(help.MarkCount(), occurrences);
        QCOMPARE(shown.isEmpty(), among.isEmpty());
        // The label has to say something even when nothing was found.
        const QString found = help.findChild<QLabel*>("LabelHelpFound")->text();
        QVERIFY(!found.isEmpty());
        // An empty search shows everything again, unmarked.
        help.Search(QString());
        QCOMPARE(help.ShownTitles().size(), all);
        QCOMPARE(help.MarkCount(), 0);
    }

    void followsTheLanguage()
    {
        HelpWindow& help = ShowHelp(*window_);
        help.Search(QStringLiteral("Ctrl+T"));
        QVERIFY(help.ShownTitles().contains(QStringLiteral("条件 (Ctrl+T)")));
        InstallLanguage(Language::English);
        // The windows hear of the switch through posted events.
        QTRY_COMPARE(help.windowTitle(), QStringLiteral("Help"));
        // The search outlives the switch. The checks down to the next switch do not wait again, so
        // the sections must have changed by the time the title has.
        QCOMPARE(help.findChild<QLineEdit*>("EditHelpSearch")->text(), QStringLiteral("Ctrl+T"));
        QVERIFY2(help.ShownTitles().contains(QStringLiteral("Conditions (Ctrl+T)")), qPrintable(help.ShownTitles().join(", ")));
        QVERIFY(!help.ShownText().contains(QStringLiteral("条件")));
        InstallLanguage(Language::Japanese);
        QTRY_VERIFY(help.ShownTitles().contains(QStringLiteral("条件 (Ctrl+T)")));
    }

    // Each section's title fits the list of sections, in both languages.
    void sectionTitlesFitTheList_data()
    {
        QTest::addColumn<Language>("language");
        QTest::newRow("Japanese") << Language::Japanese;
        QTest::newRow("English") << Language::English;
    }
    void sectionTitlesFitTheList()
    {
        QFETCH(Language, language);
        InstallLanguage(language);
        HelpWindow& help = ShowHelp(*window_);
        QVERIFY(QTest::qWaitForWindowExposed(&help));
        // Lets pending layout work finish, so that the viewport has its final width when it is
        // measured.
        QCoreApplication::processEvents();
        const auto& list = *help.findChild<QListWidget*>("ListHelpSections");
        QVERIFY(list.count() >= 10);
        // The viewport leaves out the list's frame and scroll bar, so a title must fit the width
        // that is really free for it.
        for (int i = 0; i < list.count(); ++i)
            QVERIFY2(list.fontMetrics().horizontalAdvance(list.item(i)->text()) < list.viewport()->width(),
                     qPrintable(list.item(i)->text()));
    }

    // Every key of the main window and the junction details, and every
    // range of the inputs and the temperature, in both languages.
    void namesEveryKeyAndRange_data()
    {
        QTest::addColumn<Language>("language");
        QTest::newRow("ja") << Language::Japanese;
        QTest::newRow("en") << Language::English;
    }

    void namesEveryKeyAndRange()
    {
        QFETCH(Language, language);
        InstallLanguage(language);
        // The details are opened first, because their window's actions are read below.
        window_->JunctionDetails().Open();
        HelpWindow& help = ShowHelp(*window_);
        const QString text = help.ShownText();
        QStringList missing;
        // The casts give the list one element type, as the three pointers differ. The help
        // window's own keys are checked along with the others.
        for (const QWidget* owner : {static_cast<QWidget*>(window_.get()), static_cast<QWidget*>(window_->JunctionDetails().Window()),
                                     static_cast<QWidget*>(&help)})
            for (const QAction* action : owner->actions())
                for (const QKeySequence& key : action->shortcuts())
                    if (!text.contains(HelpName(key))) missing << HelpName(key) + " (" + action->objectName() + ")";
        const auto number = [](double value) { return QString::fromStdString(FormatNumberText(value)); };
        // The space and the " K" after the temperatures keep a number from being found inside a
        // longer one, as 50 would be in 500. What is missing is gathered, so that one run names
        // all of it.
        for (const QString& range : {QString::fromStdString(FormatNumberTextExponent(inputs::Density.Minimum)),
                                     QString::fromStdString(FormatNumberTextExponent(inputs::Density.Maximum)),
                                     number(inputs::Area.Minimum), number(inputs::Area.Maximum), number(inputs::Bias.Minimum),
                                     number(MinimumTemperature) + " ", number(MaximumTemperature) + " K"})
            if (!text.contains(range)) missing << range;
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(", ")));
    }
};

QTEST_MAIN(HelpWindowTest)
#include "HelpWindowTest.moc"
