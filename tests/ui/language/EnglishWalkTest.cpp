// In English no window of the program shows a Japanese text, except the few
// it keeps on purpose (KeptJapanese): the main window, the junction details
// (both tabs), the real junction (every page), the conditions dialog and the
// help window, each with its title, labels, buttons, tabs, boxes, tooltips,
// accessible names, actions and their menus, every chart's axis titles,
// texts, legend and picture heading, each chart's menu and its readout all over the plot,
// the legends' entries and the numbers panels' labels each as wide as its text,
// after a calculation and with a pinned run, under silicon at 300 K and
// 77 K (the freeze-out note) and germanium at 500 K (the near-intrinsic note).
#include "window/Bandwell.h"
#include "application/BandwellApplication.h"
#include "charts/ChartLegend.h"
#include "charts/ChartNavigator.h"
#include "charts/ChartValueTracer.h"
#include "conditions/ConditionsDialog.h"
#include "conditions/ConditionsLink.h"
#include "details/JunctionDetailsLink.h"
#include "details/JunctionDetailsWindow.h"
#include "export/ChartPictures.h"
#include "help/HelpWindow.h"
#include "language/Translators.h"
#include "realdiode/BreakdownPage.h"
#include "realdiode/DirectCurrentPage.h"
#include "realdiode/RealDiodeLink.h"
#include "realdiode/RealDiodeWindow.h"
#include "CutTexts.h"
#include "RealDiodePages.h"
#include "TestTimeScale.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QProgressBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>
#include <qcustomplot.h>

#include <map>

namespace {

const int SolveTimeout = ScaledTimeout(60000);

// Words that stay Japanese in English, wherever they stand, and why: the
// language menu is named and lists each language in both languages, so that
// a reader of either finds it and their own (the help names it too).
const std::map<QString, const char*>& KeptJapanese()
{
    static const std::map<QString, const char*> kept = {
        {QStringLiteral("Language / 言語"), "the language menu's title, in both languages"},
        {QStringLiteral("日本語"), "the language menu's Japanese entry, in its own words"},
    };
    return kept;
}

QString WithoutKept(QString text)
{
    for (const auto& [words, why] : KeptJapanese()) text.remove(words);
    return text;
}

bool IsJapanese(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 0x3000 && u <= 0x30FF)      // CJK punctuation (the ideographic space), kana
           || (u >= 0x3400 && u <= 0x9FFF)   // ideographs
           || (u >= 0xFF00 && u <= 0xFFEF);  // full-width forms
}

bool HasJapanese(const QString& text) { return std::any_of(text.begin(), text.end(), IsJapanese); }

// The text around its first Japanese character.
QString Excerpt(const QString& text)
{
    const qsizetype at = std::find_if(text.begin(), text.end(), IsJapanese) - text.begin();
    return text.mid(std::max<qsizetype>(0, at - 40), 100);
}

// Every text seen, with where it was seen.
class Texts {
public:
    void Add(const QString& where, const QString& text)
    {
        if (!text.isEmpty()) texts_.append({where, text});
    }
    QStringList Japanese() const
    {
        QStringList found;
        for (const auto& [where, text] : texts_)
            if (HasJapanese(WithoutKept(text))) found << where + QStringLiteral(": ") + Excerpt(WithoutKept(text));
        found.removeDuplicates();
        return found;
    }
    qsizetype Count() const { return texts_.size(); }

private:
    QList<std::pair<QString, QString>> texts_;
};

QString NameOf(const QObject& object)
{
    return QString::fromUtf8(object.metaObject()->className()) + QLatin1Char(' ') + object.objectName();
}

void AddActions(Texts& texts, const QString& where, const QList<QAction*>& actions)
{
    for (QAction* action : actions) {
        const QString name = where + QStringLiteral(" / action ") + action->objectName();
        texts.Add(name, action->text());
        texts.Add(name, action->toolTip());
        texts.Add(name, action->statusTip());
        if (action->menu()) AddActions(texts, name, action->menu()->actions());
    }
}

// The readout at points spread over the plot, the hint among them.
void AddReadouts(Texts& texts, const QString& where, QCustomPlot& plot)
{
    auto* tracer = plot.findChild<ChartValueTracer*>(QString(), Qt::FindDirectChildrenOnly);
    if (!tracer) return;
    const QRect area = plot.axisRect()->rect();
    constexpr int Steps = 24;
    for (int i = 0; i <= Steps; ++i)
        for (int j = 0; j <= Steps; ++j) {
            const QPointF at(area.left() + area.width() * i / double(Steps), area.top() + area.height() * j / double(Steps));
            tracer->MoveTo(at);
            texts.Add(where + QStringLiteral(" readout"), tracer->ShownText());
        }
    tracer->Hide();
    texts.Add(where + QStringLiteral(" hint"), ChartValueTracer::HintText());
}

void AddPlot(Texts& texts, const QString& where, QCustomPlot& plot)
{
    for (QCPAxis* axis : plot.axisRect()->axes()) {
        texts.Add(where + QStringLiteral(" axis title"), axis->label());
        for (const QString& label : axis->tickVectorLabels()) texts.Add(where + QStringLiteral(" tick label"), label);
    }
    for (int i = 0; i < plot.itemCount(); ++i)
        if (auto* text = qobject_cast<QCPItemText*>(plot.item(i))) texts.Add(where + QStringLiteral(" text"), text->text());
    for (const QString& line : PictureHeading(plot)) texts.Add(where + QStringLiteral(" picture heading"), line);
    for (const ShownLegendEntry& entry : ChartLegendEntries(plot)) texts.Add(where + QStringLiteral(" legend"), entry.Text);
    AddReadouts(texts, where, plot);
    // The chart's menu, opened as a right click opens it.
    const QList<QMenu*> before = plot.window()->findChildren<QMenu*>();
    emit ChartNavigator::Of(plot).ContextMenuRequested(plot.mapToGlobal(plot.axisRect()->rect().center()));
    for (QMenu* menu : plot.window()->findChildren<QMenu*>())
        if (!before.contains(menu)) {
            AddActions(texts, where + QStringLiteral(" menu"), menu->actions());
            menu->close();
            menu->deleteLater();
        }
}

// Everything a window and its children show or say.
void AddWindow(Texts& texts, QWidget& window)
{
    QList<QWidget*> widgets = window.findChildren<QWidget*>();
    widgets.prepend(&window);
    for (QWidget* widget : widgets) {
        const QString where = window.objectName() + QStringLiteral(" / ") + NameOf(*widget);
        texts.Add(where, widget->windowTitle());
        texts.Add(where, widget->toolTip());
        texts.Add(where, widget->whatsThis());
        texts.Add(where, widget->statusTip());
        texts.Add(where, widget->accessibleName());
        texts.Add(where, widget->accessibleDescription());
        AddActions(texts, where, widget->actions());
        if (auto* label = qobject_cast<QLabel*>(widget)) texts.Add(where, label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) texts.Add(where, button->text());
        if (auto* box = qobject_cast<QGroupBox*>(widget)) texts.Add(where, box->title());
        if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            texts.Add(where, edit->text());
            texts.Add(where, edit->placeholderText());
        }
        if (auto* edit = qobject_cast<QTextEdit*>(widget)) texts.Add(where, edit->toPlainText());
        if (auto* bar = qobject_cast<QProgressBar*>(widget)) texts.Add(where, bar->format());
        if (auto* combo = qobject_cast<QComboBox*>(widget))
            for (int i = 0; i < combo->count(); ++i) texts.Add(where, combo->itemText(i));
        if (auto* list = qobject_cast<QListWidget*>(widget))
            for (int i = 0; i < list->count(); ++i) texts.Add(where, list->item(i)->text());
        if (auto* tabs = qobject_cast<QTabWidget*>(widget))
            for (int i = 0; i < tabs->count(); ++i) {
                texts.Add(where, tabs->tabText(i));
                texts.Add(where, tabs->tabToolTip(i));
            }
        if (auto* plot = qobject_cast<QCustomPlot*>(widget)) AddPlot(texts, where, *plot);
    }
}

}  // namespace

Q_DECLARE_METATYPE(CalculationConditions)

class EnglishWalkTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir config_;

private slots:
    void initTestCase()
    {
        QVERIFY(config_.isValid());
        qputenv("XDG_CONFIG_HOME", config_.path().toLocal8Bit());
        SetTranslationsFolder(QStringLiteral(BANDWELL_TRANSLATIONS_BUILD_DIR));
        InstallLanguage(Language::English);
    }

    void noWindowSpeaksJapanese_data()
    {
        QTest::addColumn<CalculationConditions>("conditions");
        QTest::addRow("silicon 300 K") << CalculationConditions{Material::Silicon, 300};
        QTest::addRow("silicon 77 K, freeze-out") << CalculationConditions{Material::Silicon, 77};
        QTest::addRow("germanium 500 K, near intrinsic") << CalculationConditions{Material::Germanium, 500};
    }
    void noWindowSpeaksJapanese()
    {
        QFETCH(CalculationConditions, conditions);
        TFormBandwell window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.Conditions().Set(conditions);
        window.ButtonCalcuationIVClick();
        window.JunctionDetails().Open();
        window.RealDiode().Open();
        // Every page with its solution, pinned under the next run's.
        QVERIFY(SolveEveryPage(*window.RealDiode().Window(), SolveTimeout));
        window.PinCurves();
        window.ButtonCalcuationIVClick();
        DirectCurrentPage& real = window.RealDiode().Window()->DirectCurrent();
        QTRY_VERIFY_WITH_TIMEOUT(real.Shown() && !real.Solving().Busy(), SolveTimeout);
        // The breakdown page solves once it is shown.
        BreakdownPage& breakdown = window.RealDiode().Window()->Breakdown();
        window.RealDiode().Window()->Pages().setCurrentWidget(&breakdown);
        // A junction the sweep cannot take to breakdown says so.
        QTRY_VERIFY_WITH_TIMEOUT(!breakdown.Solving().Busy() && (breakdown.Shown() || !breakdown.Message().isEmpty()), SolveTimeout);
        window.Conditions().Open();
        HelpWindow& help = ShowHelp(window);
        QCoreApplication::processEvents();

        Texts texts;
        for (QWidget* shown : std::initializer_list<QWidget*>{&window, window.JunctionDetails().Window(),
                                                               window.RealDiode().Window(),
                                                               window.Conditions().Dialog(), &help})
            AddWindow(texts, *shown);
        // The pages' texts are not all ours (Qt's own dialogs are tested
        // elsewhere); enough of them were seen that the walk reached them.
        QVERIFY2(texts.Count() > 2000, qPrintable(QString::number(texts.Count())));
        const QStringList japanese = texts.Japanese();
        // All of them on standard error, as a failure's message is cut short.
        for (const QString& found : japanese) qWarning().noquote() << found;
        QVERIFY2(japanese.isEmpty(), qPrintable(japanese.join('\n')));
        // The English texts, longer than the Japanese, fit where they are drawn.
        for (QWidget* shown : std::initializer_list<QWidget*>{window.JunctionDetails().Window(), window.RealDiode().Window(),
                                                               window.Conditions().Dialog()}) {
            const QStringList cut = CutTexts(*shown);
            QVERIFY2(cut.isEmpty(), qPrintable(cut.join('\n')));
        }
    }
};

int main(int argc, char** argv)
{
    BandwellApplication application(argc, argv);
    EnglishWalkTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "EnglishWalkTest.moc"
