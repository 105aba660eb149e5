/*
 * Checks how a language is chosen and what follows from it: which one a start picks from the
 * command line, the remembered choice and the environment, how open windows and Qt's dialogs
 * change, and what the program prints when run as a process of its own. The tests share the
 * application's installed language and a temporary configuration folder. After each row cleanup()
 * puts Japanese back and removes the settings file, so no choice reaches the next one. Switch()
 * installs a language and has the events it posts handled at once, so the checks after it need not
 * wait.
 */
#include "AnswerBoxes.h"
#include "window/Bandwell.h"
#include "application/BandwellApplication.h"
#include "BandwellError.h"
#include "details/JunctionDetailsLink.h"
#include "details/JunctionDetailsWindow.h"
#include "language/LanguageChoice.h"
#include "export/ResultsOut.h"
#include "language/Translators.h"
#include "settings/SettingsFile.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <qcustomplot.h>

#include <optional>

namespace {

// Lets the windows handle the LanguageChange events a switch posts.
void Switch(Language language)
{
    InstallLanguage(language);
    // The posted events are delivered first; processEvents then handles what they set off, such as
    // new layouts and repaints.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// In the order of the rows' inputs: donor density, acceptor density, area, bias. The test pairs
// the two lists by index.
const char* const EditNames[] = {"EditDonorDensity", "EditAcceptorDensity", "EditJunctionArea", "EditBias"};
// The order matters: menuSwitchesOpenWindows reads index 8, LabelDiffusionPotential, to see that a
// calculation has run.
const char* const NumberNames[] = {"EditDonorDensity",        "EditAcceptorDensity",    "EditJunctionArea",
                                   "EditBias",                "LabelDonorDensity",      "LabelAcceptorDensity",
                                   "LabelJunctionArea",       "LabelBias",              "LabelDiffusionPotential",
                                   "LabelDiffusionCurrentN",  "LabelDiffusionCurrentP"};

QStringList NumberTexts(TFormBandwell& window)
{
    QStringList texts;
    // Edits and labels both have a "text" property, so one call reads either. Each name must exist
    // in the window, as the pointer is used unchecked.
    for (const char* name : NumberNames) texts << window.findChild<QWidget*>(name)->property("text").toString();
    return texts;
}

// Where a control's text is drawn, in the window's coordinates.
struct ShownText {
    QString Name;
    // Tells a text from the others when areas are compared, and gives the text for a failure's
    // message.
    QWidget* Control;
    QRect Area;
    bool Fits;
};

// Works out the rectangle the text itself covers, which may be smaller or larger than the control.
// The control must be a label, a push button or a line edit, since whatever is not one of the
// first two is treated as an edit. It must also be a direct child of the window, because pos() and
// geometry() are relative to the parent.
ShownText TextOf(QWidget& control)
{
    const QFontMetrics metrics(control.font());
    if (auto* label = qobject_cast<QLabel*>(&control)) {
        // The window's labels are left-aligned, without margins.
        const QRect area(label->pos(), QSize(metrics.horizontalAdvance(label->text()), metrics.height()));
        return {label->objectName(), label, area, area.width() <= label->width() && area.height() <= label->height()};
    }
    if (auto* button = qobject_cast<QPushButton*>(&control)) {
        // Centred in the part of the button inside its frame.
        QStyleOptionButton option;
        // Takes over the button's rectangle, state and font, from which the style works out the
        // room inside the frame.
        option.initFrom(button);
        option.text = button->text();
        const QRect inside = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        // A single '&' marks the shortcut letter and is not drawn: "&Save" is measured as "Save".
        // remove() changes the string it is called on, hence the copy.
        const QString text = QString(button->text()).remove('&');
        const QSize size(metrics.horizontalAdvance(text), metrics.height());
        // The button's geometry is in the window's coordinates, while the inside rectangle is in
        // the button's own, so only the size of the latter is used. A text 40 wide around x = 100
        // starts at 80.
        const QRect area(button->geometry().center() - QPoint(size.width() / 2, size.height() / 2), size);
        return {button->objectName(), button, area, size.width() <= inside.width() && size.height() <= inside.height()};
    }
    auto* edit = qobject_cast<QLineEdit*>(&control);
    // An edit scrolls a text that is too long, so the drawn part is never wider than the edit: 300
    // in an edit of 120 counts as 120. For the same reason an edit's text is taken to fit.
    const QRect area(edit->pos(), QSize(std::min(metrics.horizontalAdvance(edit->text()), edit->width()), edit->height()));
    return {edit->objectName(), edit, area, true};
}

}  // namespace

Q_DECLARE_METATYPE(Language)

class LanguageTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir config_;

private slots:
    void initTestCase()
    {
        QVERIFY(config_.isValid());
        // Settings are written under this folder and not in the user's own configuration.
        // Processes started by the tests inherit the variable.
        qputenv("XDG_CONFIG_HOME", config_.path().toLocal8Bit());
        SetTranslationsFolder(QStringLiteral(BANDWELL_TRANSLATIONS_BUILD_DIR));
    }
    void cleanup()
    {
        Switch(Language::Japanese);
        // Rows of startLanguage and the menu test leave a remembered language behind, which would
        // outweigh the environment in a later row.
        QFile::remove(SettingsFile());
    }

    // Captions and number texts in both languages: each fits its control and
    // none reaches another control; a bad text gets the error box's sentence.
    void windowTextsFitTheirControls_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QString>("boxText");
        // The codes only name the rows; each set of inputs is tried in both languages.
        const std::pair<const char*, Language> languages[] = {{"ja", Language::Japanese}, {"en", Language::English}};
        for (const auto& [code, language] : languages) {
            QTest::addRow("%s defaults", code) << language << QStringList{"1E15", "1E15", "1", "-1"} << QString();
            QTest::addRow("%s long numbers", code)
                << language << QStringList{"1.23456789012345E17", "9.87654321098765E14", "12.3456789012345", "0.333333333333333"}
                << QString();
            QTest::addRow("%s reverse currents", code)
                << language << QStringList{"1E18", "1E14", "100", "-0.123456789012345"} << QString();
            // The sentence is expected in English under both languages. An empty box text, as in
            // the rows above, means that no box may appear.
            QTest::addRow("%s bad text", code) << language << QStringList{"1E15", "abc", "1", "-1"}
                                               << QStringLiteral("'abc' is not a valid floating point value.");
        }
    }
    void windowTextsFitTheirControls()
    {
        QFETCH(Language, language);
        QFETCH(QStringList, inputs);
        QFETCH(QString, boxText);
        Switch(language);
        TFormBandwell window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        for (int i = 0; i < 4; ++i) window.findChild<QLineEdit*>(EditNames[i])->setText(inputs[i]);
        // The click runs inside AnswerBoxes, which gives back the texts of the boxes that came up
        // meanwhile.
        const QStringList boxes = AnswerBoxes([&window] { window.findChild<QPushButton*>("ButtonCalcuationIV")->click(); });
        QCOMPARE(boxes, boxText.isEmpty() ? QStringList() : QStringList{boxText});

        std::vector<ShownText> texts;
        std::vector<QWidget*> others;  // pictures and charts
        // Only direct children, since TextOf takes a control's position as one in the window.
        for (QWidget* control : window.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (!control->isVisible()) continue;
            auto* label = qobject_cast<QLabel*>(control);
            // A label without text is sorted with the pictures: it has nothing to cut, but no text
            // may run into it.
            if ((label && !label->text().isEmpty()) || qobject_cast<QPushButton*>(control) || qobject_cast<QLineEdit*>(control))
                texts.push_back(TextOf(*control));
            else
                others.push_back(control);
        }
        // These add up to 39. The exact count notices a label that has lost its text, which would
        // otherwise pass unseen among the pictures and leave 38. A control added to the window
        // changes the sum.
        QCOMPARE(texts.size(), std::size_t(4 + 3 + 13 + 11 + 7 + 1));  // edits, buttons, captions, units, values, version
        for (const ShownText& text : texts) {
            QVERIFY2(text.Fits, qPrintable(text.Name + " is cut: " + text.Control->property("text").toString()));
            // A text always overlaps itself, so the same control is skipped.
            for (const ShownText& other : texts)
                if (other.Control != text.Control)
                    QVERIFY2(!text.Area.intersects(other.Area), qPrintable(text.Name + " on " + other.Name));
            // Pictures and charts count with their whole rectangle, not only the part drawn.
            for (QWidget* other : others)
                QVERIFY2(!text.Area.intersects(other->geometry()), qPrintable(text.Name + " on " + other->objectName()));
        }
    }

    // A choice in a chart's menu switches the open windows at once: the
    // captions, menus and axis titles change, the numbers stay as they are.
    void menuSwitchesOpenWindows()
    {
        TFormBandwell window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Gives the window calculated numbers, so that the comparison after each switch is not one
        // of empty fields.
        window.ButtonCalcuationIVClick();
        window.JunctionDetails().Open();
        TFormJunctionDetails* details = nullptr;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* found = qobject_cast<TFormJunctionDetails*>(widget)) details = found;
        QVERIFY(details);
        const QStringList numbers = NumberTexts(window);
        QVERIFY(numbers[8] != "0");  // calculated
        auto* calculate = window.findChild<QPushButton*>("ButtonCalcuationIV");
        // The button, the chart and the details window are looked up once and read after every
        // switch, so they must be relabelled in place and not built anew.
        QCustomPlot& iv = window.ChartPanel(Chart::IV);

        // English first and Japanese second, so the windows are switched both away from their
        // first language and back. The ideographic space in the axis title is written as an escape
        // because it looks like an ordinary one.
        const std::tuple<const char*, QString, QString, QString, QString, QString> steps[] = {
            {"ActionLanguage_en", "Calculate", "Current–voltage characteristic of a pn-junction diode", "Voltage  [V]",
             "Junction details", "Pin"},
            {"ActionLanguage_ja", "計算", "pn接合ダイオードの電流ー電圧特性", "電圧\u3000[V]", "接合の詳細", "ピン留め"},
        };
        for (const auto& [entry, button, title, axis, detailsTitle, pin] : steps) {
            // Each step opens a new menu, as the one before was closed after its choice.
            QMenu* menu = window.Results().OpenChartMenu(Chart::IV, window.mapToGlobal(QPoint(800, 100)));
            QAction* languages = nullptr;
            // Found by object name, which no language changes, unlike the text.
            for (QAction* action : menu->actions())
                if (action->objectName() == "ActionLanguage") languages = action;
            QVERIFY(languages);
            QCOMPARE(languages->text(), QStringLiteral("Language / 言語"));
            QAction* choice = languages->menu()->findChild<QAction*>(entry);
            QVERIFY(choice);
            // The menu entry itself must do the switching, so the test does not call Switch() and
            // only handles the posted events afterwards, as Switch() does.
            choice->trigger();
            menu->close();
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();

            QCOMPARE(calculate->text(), button);
            QCOMPARE(window.windowTitle(), title);
            QCOMPARE(iv.xAxis->label(), axis);
            QCOMPARE(details->windowTitle(), detailsTitle);
            QCOMPARE(window.PinAction()->text(), pin);
            // Compared with the texts from before the first switch, so neither step may format or
            // calculate them differently.
            QCOMPARE(NumberTexts(window), numbers);
        }
        // The last choice is the one the next start begins with.
        QCOMPARE(RememberedLanguage(), std::optional<Language>(Language::Japanese));
    }

    void startLanguage_data()
    {
        QTest::addColumn<QString>("commandLine");
        QTest::addColumn<QString>("remembered");
        QTest::addColumn<QStringList>("environment");  // LANGUAGE, LC_ALL, LC_MESSAGES, LANG
        QTest::addColumn<Language>("expected");
        // An empty command line or remembered text stands for no choice. With nothing chosen
        // anywhere the start is Japanese.
        QTest::newRow("nothing chosen") << "" << "" << QStringList{"", "", "", ""} << Language::Japanese;
        QTest::newRow("C.UTF-8") << "" << "" << QStringList{"", "", "", "C.UTF-8"} << Language::Japanese;
        QTest::newRow("POSIX") << "" << "" << QStringList{"", "POSIX", "", ""} << Language::Japanese;
        QTest::newRow("English desktop") << "" << "" << QStringList{"", "", "", "en_GB.UTF-8"} << Language::English;
        // A desktop language other than the two falls back to Japanese, not to English.
        QTest::newRow("German desktop") << "" << "" << QStringList{"", "", "", "de_DE.UTF-8"} << Language::Japanese;
        // LANGUAGE may list several languages, separated by colons; the first, en_US, decides
        // here, although LANG is Japanese.
        QTest::newRow("LANGUAGE list") << "" << "" << QStringList{"en_US:ja", "", "", "ja_JP.UTF-8"} << Language::English;
        QTest::newRow("LANGUAGE before LANG") << "" << "" << QStringList{"ja", "", "", "en_US.UTF-8"} << Language::Japanese;
        // Like C.UTF-8, a plain C names no language and is passed over: LC_ALL is set, yet LANG
        // decides.
        QTest::newRow("C before LANG") << "" << "" << QStringList{"", "C", "", "en_US.UTF-8"} << Language::English;
        QTest::newRow("LC_ALL before LANG") << "" << "" << QStringList{"", "ja_JP.UTF-8", "", "en_US.UTF-8"}
                                            << Language::Japanese;
        // LC_ALL overrides LC_MESSAGES, which overrides LANG: both ways round.
        QTest::newRow("LC_ALL ja before LC_MESSAGES en") << "" << "" << QStringList{"", "ja_JP.UTF-8", "en_US.UTF-8", ""}
                                                         << Language::Japanese;
        QTest::newRow("LC_ALL en before LC_MESSAGES ja") << "" << "" << QStringList{"", "en_GB.UTF-8", "ja_JP.UTF-8", ""}
                                                         << Language::English;
        QTest::newRow("LC_MESSAGES before LANG") << "" << "" << QStringList{"", "", "en_US.UTF-8", "ja_JP.UTF-8"}
                                                 << Language::English;
        // C.UTF-8 names no language wherever it stands: the next variable speaks.
        QTest::newRow("C.UTF-8 in LC_ALL") << "" << "" << QStringList{"", "C.UTF-8", "en_US.UTF-8", "ja_JP.UTF-8"}
                                           << Language::English;
        QTest::newRow("C.UTF-8 in LC_MESSAGES") << "" << "" << QStringList{"", "", "C.UTF-8", "en_US.UTF-8"}
                                                << Language::English;
        QTest::newRow("C.UTF-8 in LANGUAGE") << "" << "" << QStringList{"C.UTF-8", "", "", "en_US.UTF-8"}
                                             << Language::English;
        QTest::newRow("C.UTF-8 everywhere") << "" << "" << QStringList{"C.UTF-8", "C.UTF-8", "C.UTF-8", "C.UTF-8"}
                                            << Language::Japanese;
        // The choice remembered from the menu outweighs the desktop, here and in the opposite case
        // below.
        QTest::newRow("menu over desktop") << "" << "en" << QStringList{"", "", "", "ja_JP.UTF-8"} << Language::English;
        QTest::newRow("menu ja over desktop") << "" << "ja" << QStringList{"", "", "", "en_US.UTF-8"} << Language::Japanese;
        // The remembered choice, LANGUAGE and LANG all say English, so only the command line can
        // make this Japanese.
        QTest::newRow("command line over all") << "ja" << "en" << QStringList{"en", "", "", "en_US.UTF-8"}
                                               << Language::Japanese;
        QTest::newRow("command line en") << "en" << "" << QStringList{"", "", "", "C.UTF-8"} << Language::English;
    }
    void startLanguage()
    {
        QFETCH(QString, commandLine);
        QFETCH(QString, remembered);
        QFETCH(QStringList, environment);
        QFETCH(Language, expected);
        const char* const variables[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
        QList<QByteArray> saved;
        for (int i = 0; i < 4; ++i) {
            saved << qgetenv(variables[i]);
            // All four variables are set in every row, if only to an empty text, so the
            // environment the test is started in has no influence.
            qputenv(variables[i], environment[i].toLocal8Bit());
        }
        // The code must be one LanguageFromCode knows, since its optional is used without a check.
        if (!remembered.isEmpty()) RememberLanguage(*LanguageFromCode(remembered));
        const Language chosen = StartLanguage(LanguageFromCode(commandLine));
        // Restored before the comparison, because a failing QCOMPARE returns at once and would
        // leave the row's variables to the tests after it.
        for (int i = 0; i < 4; ++i) qputenv(variables[i], saved[i]);
        QCOMPARE(chosen, expected);
    }

    void languageArgument_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("chosen");
        // An empty text means that no language was found on the command line.
        QTest::newRow("none") << QStringList{"prog"} << "";
        QTest::newRow("two words") << QStringList{"prog", "--language", "en"} << "en";
        QTest::newRow("equals") << QStringList{"prog", "--language=ja"} << "ja";
        // One dash works as well as two, and the value's case does not matter: "EN" gives "en".
        QTest::newRow("one dash, capitals") << QStringList{"prog", "-language", "EN"} << "en";
        // An unknown value gives no language here, just like a missing one; the program's message
        // about it is tested in commandLineSpeaksTheLanguage.
        QTest::newRow("unknown value") << QStringList{"prog", "--language", "fr"} << "";
        QTest::newRow("with --values") << QStringList{"prog", "--values", "--language", "en"} << "en";
        QTest::newRow("value missing") << QStringList{"prog", "--language"} << "";
        QTest::newRow("others only") << QStringList{"prog", "--donor", "1E16"} << "";
    }
    void languageArgument()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, chosen);
        const std::optional<Language> found = FindLanguageArgument(arguments);
        // No language becomes a null QString, which compares equal to the rows' empty text.
        QCOMPARE(found ? LanguageCode(*found) : QString(), chosen);
    }

    // Qt's own dialogs speak the chosen language too.
    void fileDialogFollowsTheLanguage_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("accept");
        QTest::addColumn<QString>("cancel");
        QTest::newRow("ja") << Language::Japanese << "保存(&S)" << "キャンセル";
        QTest::newRow("en") << Language::English << "&Save" << "Cancel";
        // Comes after the English row, so Qt's own texts must be able to change back as well.
        QTest::newRow("ja again") << Language::Japanese << "保存(&S)" << "キャンセル";
    }
    void fileDialogFollowsTheLanguage()
    {
        QFETCH(Language, language);
        QFETCH(QString, accept);
        QFETCH(QString, cancel);
        Switch(language);
        QFileDialog dialog(nullptr, QString(), config_.path());
        // A native dialog would not offer Qt's button box to look into, so this is set before the
        // buttons are searched for.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        auto* buttons = dialog.findChild<QDialogButtonBox*>();
        QVERIFY(buttons);
        // The accepting button can be registered as Save or as Open; the one that exists is read,
        // and its text must be the one for saving.
        QCOMPARE(buttons->button(QDialogButtonBox::Save) ? buttons->button(QDialogButtonBox::Save)->text()
                                                         : buttons->button(QDialogButtonBox::Open)->text(),
                 accept);
        QCOMPARE(buttons->button(QDialogButtonBox::Cancel)->text(), cancel);
    }

    // The command line: --language and the desktop's language choose the
    // texts of the help and of the messages; keys and numbers stay.
    void commandLineSpeaksTheLanguage_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("out");  // a line the standard output holds
        QTest::addColumn<QString>("err");  // the whole standard error
        // C.UTF-8 names no language, so only --language can make this help English. Runs of spaces
        // in the output are reduced to one before the comparison, so the line is written here
        // without its alignment.
        QTest::newRow("help en") << QStringList{"--language", "en", "--help"} << "C.UTF-8" << 0
                                 << "--format <png|svg|pdf> image format: png (default), svg, pdf" << "";
        QTest::newRow("help from LANG") << QStringList{"--help"} << "en_US.UTF-8" << 0
                                        << "-h, --help show this help" << "";
        QTest::newRow("help as today") << QStringList{"--help"} << "C.UTF-8" << 0
                                       << "-h, --help この説明を表示する" << "";
        QTest::newRow("bad text en") << QStringList{"--language", "en", "--values", "--donor", "abc"} << "C.UTF-8" << 1
                                     << "" << "'abc' is not a valid floating point value.\n";
        QTest::newRow("usage en") << QStringList{"--language", "en", "--format", "svg"} << "C.UTF-8" << 2 << ""
                                  << "Give --values or --export DIR";
        QTest::newRow("usage as today") << QStringList{"--format", "svg"} << "C.UTF-8" << 2 << ""
                                        << "--values か --export DIR を指定してください";
        // "fr" chooses nothing, so the message about it comes in the desktop's language, here
        // English. The last row has the same mistake under C.UTF-8 and gets it in Japanese.
        QTest::newRow("unknown language") << QStringList{"--language", "fr"} << "en_US.UTF-8" << 2 << ""
                                          << "--language is en or ja: fr";
        QTest::newRow("scale as today") << QStringList{"--scale", "3"} << "C.UTF-8" << 2 << ""
                                        << "--scale は 0.25 から 2 までの数です: 3";
        QTest::newRow("scale en") << QStringList{"--language", "en", "--scale", "3"} << "C.UTF-8" << 2 << ""
                                  << "--scale is a number from 0.25 to 2: 3";
        // 1.5 lies within the range of 0.25 to 2, so it is the combination with --values that is
        // refused.
        QTest::newRow("scale with values en") << QStringList{"--scale", "1.5", "--values"} << "en_US.UTF-8" << 2 << ""
                                              << "--scale is the window's scale; it cannot be used with --values or --export";
        QTest::newRow("scale with an unknown language") << QStringList{"--scale", "1.5", "--language", "fr"} << "C.UTF-8"
                                                        << 2 << "" << "--language は en か ja です: fr";
    }
    void commandLineSpeaksTheLanguage()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, lang);
        QFETCH(int, status);
        QFETCH(QString, out);
        QFETCH(QString, err);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // These would outweigh LANG, the one variable the rows set.
        for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) environment.remove(variable);
        environment.insert("LANG", lang);
        environment.insert("XDG_CONFIG_HOME", config_.path());
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(BANDWELL_PROGRAM), arguments);
        QVERIFY(process.waitForFinished(60000));
        const QString standardOutput = QString::fromUtf8(process.readAllStandardOutput());
        const QString standardError = QString::fromUtf8(process.readAllStandardError());
        QCOMPARE(process.exitCode(), status);
        QStringList lines;
        // simplified() trims the line and turns each run of spaces into one, so the help's column
        // widths can change without touching the rows.
        for (const QString& line : standardOutput.split('\n')) lines << line.simplified();
        if (!out.isEmpty()) QVERIFY2(lines.contains(out), qPrintable(standardOutput));
        // With status 2 more text may follow, so only the first line is compared, and the added
        // line break makes it a whole line. In the other cases standard error must match exactly,
        // which means empty after a success.
        if (status == 2) QVERIFY2(standardError.startsWith(err + "\n"), qPrintable(standardError));
        else QCOMPARE(standardError, err);
    }

    // --values prints keys and number texts, which no language changes.
    void valuesAreTheSameInBothLanguages()
    {
        QByteArray outputs[2];
        const char* const languages[] = {"ja", "en"};
        for (int i = 0; i < 2; ++i) {
            QProcess process;
            // Bias and area differ from the defaults in the window tests, and the bias is looked
            // for in the output below.
            process.start(QStringLiteral(BANDWELL_PROGRAM),
                          {"--language", languages[i], "--values", "--bias", "0.4", "--area", "2.5"});
            QVERIFY(process.waitForFinished(60000));
            QCOMPARE(process.exitCode(), 0);
            QCOMPARE(process.readAllStandardError(), QByteArray());
            outputs[i] = process.readAllStandardOutput();
        }
        // Shows that the first output holds real values, as two empty outputs would be equal too.
        // The line break in front ties the key to the start of a line, so a longer key ending in
        // the same word does not count.
        QVERIFY(outputs[0].contains("\ndiffusion_potential\t"));
        QVERIFY(outputs[0].contains("\nbias\t0.4\tV\n"));
        QCOMPARE(outputs[1], outputs[0]);
    }

    // A catalogue that is not there keeps the language before and says why.
    void missingCatalogueKeepsTheLanguage()
    {
        // A known language to fall back to, whose survival is checked at the end.
        Switch(Language::Japanese);
        QTemporaryDir empty;
        SetTranslationsFolder(empty.path());
        try {
            InstallLanguage(Language::English);
            // Reached only if InstallLanguage did not throw; QFAIL then ends the test.
            QFAIL("no error");
        } catch (const BandwellError& error) {
            // The message must name the full path of the catalogue that was looked for.
            QVERIFY2(QString::fromStdString(error.Message()).contains(empty.path() + "/bandwell_en.qm"),
                     error.what());
        }
        // Put back before cleanup(), which installs Japanese again and needs the real folder for
        // it.
        SetTranslationsFolder(QStringLiteral(BANDWELL_TRANSLATIONS_BUILD_DIR));
        QCOMPARE(InstalledLanguage(), Language::Japanese);
        // The source texts are themselves Japanese, so the text must come back unchanged; an
        // English catalogue left installed would give "Calculate".
        QCOMPARE(QCoreApplication::translate("TFormBandwell", "計算"), QStringLiteral("計算"));
    }
};

// Written out in place of QTEST_MAIN, because the tests run under the program's own application
// class. It must exist before a widget is made, and the result of qExec, 0 when no test failed,
// becomes the exit status.
int main(int argc, char** argv)
{
    BandwellApplication application(argc, argv);
    LanguageTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "LanguageTest.moc"
