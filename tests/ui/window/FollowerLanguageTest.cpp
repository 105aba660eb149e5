// After a switch of language the windows that follow the main window's
// calculations speak the new language, and so does what the main window shows
// of the conditions: for each follower (junction details, real junction,
// conditions dialog), switched from Japanese to English and back, under
// silicon at 300 K and germanium at 350 K, the follower's title, the text of
// the action that opens it and one text inside it, and the main window's
// heading, title and conditions line.
#include "window/Bandwell.h"
#include "application/BandwellApplication.h"
#include "conditions/ConditionsDialog.h"
#include "conditions/ConditionsLink.h"
#include "details/JunctionDetailsLink.h"
#include "details/JunctionDetailsWindow.h"
#include "language/Translators.h"
#include "realdiode/RealDiodeLink.h"
#include "realdiode/RealDiodeWindow.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <map>

namespace {

// Lets the windows handle the LanguageChange events a switch posts.
void Switch(Language language)
{
    InstallLanguage(language);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// A text in Japanese and in English.
struct Texts {
    QString Japanese;
    QString English;
    QString In(Language language) const { return language == Language::Japanese ? Japanese : English; }
};

// What a follower's window shows: its title, its open action's text, and the
// text of one of its controls, named.
struct FollowerTexts {
    Texts Title;
    Texts Action;
    const char* Control;
    Texts ControlText;
};

const std::map<QString, FollowerTexts>& Followers()
{
    static const std::map<QString, FollowerTexts> followers = {
        {"details",
         {{"接合の詳細", "Junction details"},
          {"接合の詳細...", "Junction details..."},
          "LabelRunInputs",
          {"計算条件: ドナー密度 1E15 cm^-3、アクセプタ密度 1E15 cm^-3、接合面積 1 mm^2、印加電圧 -1 V",
           "Calculated for: Nd 1E15 cm^-3, Na 1E15 cm^-3, area 1 mm^2, bias -1 V"}}},
        {"real junction",
         {{"実際の接合（数値解）", "Real junction (numerical solution)"},
          {"実際の接合（数値解）...", "Real junction (numerical solution)..."},
          "ChartRealCurrentVoltageTitle",
          {"電流–電圧特性（対数）", "Current–voltage characteristic (log)"}}},
        {"conditions",
         {{"条件", "Conditions"}, {"条件...", "Conditions..."}, "ButtonApply", {"適用", "Apply"}}},
    };
    return followers;
}

// Names the standard buttons as no catalogue does, so that a button showing
// Qt's text instead of ours is seen in either language.
class RenamedQtButtons : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        return QByteArrayView(context) == "QPlatformTheme" ? QStringLiteral("Qt's %1").arg(QString::fromUtf8(source))
                                                          : QString();
    }
    bool isEmpty() const override { return false; }
};

}  // namespace

Q_DECLARE_METATYPE(CalculationConditions)
Q_DECLARE_METATYPE(Texts)

class FollowerLanguageTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir config_;

    // Opens the follower; its window and its open action.
    static std::pair<QWidget*, QAction*> Open(TFormBandwell& window, const QString& follower)
    {
        if (follower == "details") {
            window.JunctionDetails().Open();
            return {window.JunctionDetails().Window(), &window.JunctionDetails().OpenAction()};
        }
        if (follower == "real junction") {
            window.RealDiode().Open();
            return {window.RealDiode().Window(), &window.RealDiode().OpenAction()};
        }
        window.Conditions().Open();
        return {window.Conditions().Dialog(), &window.Conditions().OpenAction()};
    }

private slots:
    void initTestCase()
    {
        QVERIFY(config_.isValid());
        qputenv("XDG_CONFIG_HOME", config_.path().toLocal8Bit());
        SetTranslationsFolder(QStringLiteral(BANDWELL_TRANSLATIONS_BUILD_DIR));
    }
    void cleanup() { Switch(Language::Japanese); }

    void followersSwitchWithTheMainWindow_data()
    {
        QTest::addColumn<QString>("follower");
        QTest::addColumn<CalculationConditions>("conditions");
        QTest::addColumn<Texts>("material");  // as the conditions line and the dialog name it
        for (const auto& [follower, texts] : Followers()) {
            QTest::addRow("%s, silicon 300 K", qPrintable(follower))
                << follower << CalculationConditions{Material::Silicon, 300} << Texts{"シリコン", "Silicon"};
            QTest::addRow("%s, germanium 350 K", qPrintable(follower))
                << follower << CalculationConditions{Material::Germanium, 350} << Texts{"ゲルマニウム", "Germanium"};
        }
    }
    void followersSwitchWithTheMainWindow()
    {
        QFETCH(QString, follower);
        QFETCH(CalculationConditions, conditions);
        QFETCH(Texts, material);
        const FollowerTexts& expected = Followers().at(follower);
        const bool silicon = conditions.Substance == Material::Silicon;
        const Texts heading = silicon ? Texts{"シリコン半導体", "Silicon semiconductor"}
                                      : Texts{material.Japanese + "半導体", material.English + " semiconductor"};
        const Texts programTitle{"pn接合ダイオードの電流ー電圧特性", "Current–voltage characteristic of a pn-junction diode"};
        const Texts line{material.Japanese + ", 350 K", material.English + ", 350 K"};

        TFormBandwell window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.Conditions().Set(conditions);
        window.ButtonCalcuationIVClick();
        const auto [shown, action] = Open(window, follower);
        QVERIFY(shown && action);
        auto* control = shown->findChild<QWidget*>(expected.Control);
        QVERIFY(control);
        auto* headingLabel = window.findChild<QLabel*>("Label2");
        auto* conditionsLine = window.findChild<QLabel*>("LabelConditions");
        QVERIFY(headingLabel && conditionsLine);

        // The texts expected name the language they are in.
        for (Language language : {Language::English, Language::Japanese}) {
            Switch(language);
            QCOMPARE(shown->windowTitle(), expected.Title.In(language));
            QCOMPARE(action->text(), expected.Action.In(language));
            QCOMPARE(control->property("text").toString(), expected.ControlText.In(language));
            if (auto* dialog = qobject_cast<TFormConditions*>(shown))
                QCOMPARE(dialog->MaterialBox().currentText(), material.In(language));

            QCOMPARE(headingLabel->text(), heading.In(language));
            QCOMPARE(window.windowTitle(), silicon ? programTitle.In(language)
                                                   : programTitle.In(language) + QStringLiteral(" — ") + line.In(language));
            QCOMPARE(conditionsLine->isVisible(), !silicon);
            if (!silicon) QCOMPARE(conditionsLine->text(), line.In(language));
        }
    }

    // The conditions dialog's buttons keep the program's texts: the button
    // box gives its buttons Qt's own at a switch of language.
    void dialogButtonsKeepTheProgramsTexts()
    {
        RenamedQtButtons renamed;
        QCoreApplication::installTranslator(&renamed);
        TFormBandwell window;
        window.Conditions().Open();
        auto* apply = window.Conditions().Dialog()->findChild<QPushButton*>("ButtonApply");
        QVERIFY(apply);
        const Texts texts{"適用", "Apply"};
        for (Language language : {Language::English, Language::Japanese}) {
            Switch(language);
            QCOMPARE(apply->text(), texts.In(language));
        }
        QCoreApplication::removeTranslator(&renamed);
    }
};

int main(int argc, char** argv)
{
    BandwellApplication application(argc, argv);
    FollowerLanguageTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "FollowerLanguageTest.moc"
