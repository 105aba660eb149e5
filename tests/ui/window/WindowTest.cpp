#include "ApplicationTitle.h"
#include "Bandwell.h"
#include "BandwellApplication.h"
#include "BandwellError.h"
#include "MemoryWindow.h"
#include "NumberText.h"
#include "Startup.h"
#include "WebEngineSandbox.h"
#include "WindowMirror.h"

#include <QAccessible>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <qcustomplot.h>

namespace {

// What an error box showed before the test closed it.
struct SeenBox {
    int count = 0;
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    Qt::TextFormat format = Qt::AutoText;
    int buttonCount = 0;
    bool mainWindowVisible = false;
};

// Runs an action and answers every modal message box it opens with OK.
SeenBox AnswerBoxes(const std::function<void()>& action)
{
    SeenBox seen;
    QTimer timer;
    timer.setInterval(5);
    QObject::connect(&timer, &QTimer::timeout, [&seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        ++seen.count;
        seen.caption = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        seen.format = box->textFormat();
        seen.buttonCount = static_cast<int>(box->buttons().size());
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<TFormBandwell*>(w) && w->isVisible()) seen.mainWindowVisible = true;
        box->button(QMessageBox::Ok)->click();
    });
    timer.start();
    action();
    timer.stop();
    return seen;
}

const char* const EditNames[] = {"EditDonorDensity", "EditAcceptorDensity", "EditJunctionArea", "EditBias"};
const char* const LabelNames[] = {"LabelDonorDensity",       "LabelAcceptorDensity",   "LabelJunctionArea",
                                  "LabelBias",               "LabelDiffusionPotential", "LabelDiffusionCurrentN",
                                  "LabelDiffusionCurrentP"};


const std::pair<const char*, Chart> ChartNames[] = {
    {"ChartIV", Chart::IV}, {"ChartLnIV", Chart::LnIV}, {"ChartEnergyBand", Chart::EnergyBand}, {"ChartVoltage", Chart::Voltage}};

}  // namespace

class WindowTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TFormBandwell> window_;

    template <typename T>
    T* Control(const char* name)
    {
        T* control = window_->findChild<T*>(name);
        if (!control) qFatal("no control %s", name);
        return control;
    }
    QString TextOf(const char* name) { return WindowText(*window_, name); }
    void SetInputs(const QStringList& texts)
    {
        for (int i = 0; i < 4; ++i) Control<QLineEdit>(EditNames[i])->setText(texts[i]);
    }
    void Press(const char* button) { Control<QPushButton>(button)->click(); }

    // The window's texts and chart points must equal a fresh run of the
    // model from the same texts.
    void CompareWithModel(MemoryWindow& expected)
    {
        const QString difference = DifferenceFromModel(*window_, expected);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

private slots:
    void init()
    {
        window_ = std::make_unique<TFormBandwell>();
        window_->show();
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }
    void cleanup() { window_.reset(); }

    void applicationTitleFromTheExecutable_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");
        QTest::newRow("plain") << "/usr/bin/ProjectBandwell" << "Projectbandwell";
        QTest::newRow("extension") << "C:/Programs/ProjectBandwell.exe" << "Projectbandwell";
        QTest::newRow("first full stop") << "/opt/MY.Tool.v2" << "My";
        QTest::newRow("lower-case start") << "bandwell" << "bandwell";
        QTest::newRow("non-ASCII") << "/x/ÉCOLE" << "École";
        QTest::newRow("starts with a full stop") << "/x/.hidden" << "";
    }
    void applicationTitleFromTheExecutable()
    {
        QFETCH(QString, path);
        QFETCH(QString, title);
        QCOMPARE(ApplicationTitleFromPath(path), title);
    }

    void startsWithDefaults()
    {
        QCOMPARE(window_->windowTitle(), QStringLiteral("pn接合ダイオードの電流ー電圧特性"));
        QCOMPARE(window_->objectName(), QStringLiteral("FormBandwell"));
        const char* const defaults[] = {"1E15", "1E15", "1", "-1"};
        for (int i = 0; i < 4; ++i) QCOMPARE(TextOf(EditNames[i]), QString(defaults[i]));
        for (const char* label : LabelNames) QCOMPARE(TextOf(label), QStringLiteral("0"));
        for (const auto& [name, chart] : ChartNames) {
            auto* plot = Control<QCustomPlot>(name);
            for (int k = 0; k < plot->graphCount(); ++k) QCOMPARE(plot->graph(k)->dataCount(), 0);
        }
        QTRY_COMPARE(QApplication::focusWidget(), Control<QWidget>("ButtonHTML"));
    }

    void fontsAreTheJapaneseFace()
    {
        QCOMPARE(QFontInfo(Control<QLabel>("Label3")->font()).family(), QStringLiteral("IPAPGothic"));
        QCOMPARE(QFontInfo(Control<QLabel>("Label3")->font()).pixelSize(), 16);
        QCOMPARE(QFontInfo(Control<QLabel>("Label2")->font()).pixelSize(), 21);
        QCOMPARE(QFontInfo(Control<QPushButton>("ButtonHTML")->font()).pixelSize(), 12);
        QCOMPARE(Control<QPushButton>("ButtonHTML")->text(),
                 QStringLiteral("翠嶺大学　工学部　電気電子工学科　オストレル研究室"));
    }

    void tabOrderCyclesThroughTheInputs()
    {
        const QStringList expected = {"ButtonHTML", "EditDonorDensity", "EditAcceptorDensity", "ButtonCalcuationIV",
                                      "EditBias",   "EditJunctionArea", "ButtonReset",         "ButtonHTML"};
        Control<QWidget>("ButtonHTML")->setFocus();
        QStringList visited = {QApplication::focusWidget()->objectName()};
        for (int i = 1; i < expected.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(visited, expected);
    }

    void clientSizeIsFixed()
    {
        QCOMPARE(window_->size(), QSize(1088, 713));
        window_->resize(1400, 900);
        QCOMPARE(window_->size(), QSize(1088, 713));
        window_->resize(300, 200);
        QCOMPARE(window_->size(), QSize(1088, 713));
    }

    void calculateFillsLabelsAndCharts_data()
    {
        QTest::addColumn<QStringList>("inputs");
        QTest::newRow("defaults") << QStringList{"1E15", "1E15", "1", "-1"};
        QTest::newRow("forward at the limit") << QStringList{"1E15", "1E15", "1", "5"};
        QTest::newRow("zero bias") << QStringList{"1E15", "1E15", "1", "0"};
        QTest::newRow("one-sided") << QStringList{"1E18", "1E14", "100", "-0.001"};
        QTest::newRow("clamped and blanks") << QStringList{"  5.5e14 ", "2E19", "0.01", "-3"};
    }
    void calculateFillsLabelsAndCharts()
    {
        QFETCH(QStringList, inputs);
        MemoryWindow expected;
        expected.SetInputs(inputs[0].toStdString(), inputs[1].toStdString(), inputs[2].toStdString(),
                           inputs[3].toStdString());
        JunctionModel model;
        RunCalculation(expected, model);

        SetInputs(inputs);
        Press("ButtonCalcuationIV");
        CompareWithModel(expected);
        QCOMPARE(window_->Model().Parameters.Bias, model.Parameters.Bias);

        // A second press reads the echoes back and leaves the same.
        Press("ButtonCalcuationIV");
        CompareWithModel(expected);
    }

    void longResultTextsAreNotCut()
    {
        SetInputs({"1E18", "1E14", "100", "-1"});
        Press("ButtonCalcuationIV");
        for (const char* name : LabelNames) {
            auto* label = Control<QLabel>(name);
            QVERIFY2(label->width() >= label->sizeHint().width(), name);
        }
    }

    void badTextShowsTheErrorBox_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("text");
        QTest::newRow("donor") << 0 << "abc";
        QTest::newRow("acceptor empty") << 1 << "";
        QTest::newRow("area blanks") << 2 << "   ";
        QTest::newRow("bias comma") << 3 << "0,5";
        QTest::newRow("markup") << 0 << "<b>x</b>";
        QTest::newRow("image markup") << 3 << "<img src=x>";
        QTest::newRow("format directive") << 2 << "'%s'";
    }
    void badTextShowsTheErrorBox()
    {
        QFETCH(int, field);
        QFETCH(QString, text);
        // A first good run, so that a failed one has something to leave alone.
        SetInputs({"3E17", "2E16", "5", "0.2"});
        Press("ButtonCalcuationIV");

        QStringList inputs = {"2E15", "4E15", "7", "-0.5"};
        inputs[field] = text;
        MemoryWindow expected;
        JunctionModel model;
        expected.SetInputs("3E17", "2E16", "5", "0.2");
        RunCalculation(expected, model);
        expected.SetInputs(inputs[0].toStdString(), inputs[1].toStdString(), inputs[2].toStdString(),
                           inputs[3].toStdString());
        QVERIFY_THROWS_EXCEPTION(EConvertError, RunCalculation(expected, model));

        SetInputs(inputs);
        const SeenBox box = AnswerBoxes([this] { Press("ButtonCalcuationIV"); });
        QCOMPARE(box.count, 1);
        // The executable is WindowTests.Bandwell: the title drops everything
        // from the first full stop and lowers all but the first character.
        QCOMPARE(box.caption, QStringLiteral("Windowtests"));
        QCOMPARE(box.text, QStringLiteral("'%1' is not a valid floating point value.").arg(text));
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(box.format, Qt::PlainText);
        QCOMPARE(box.buttonCount, 1);
        CompareWithModel(expected);

        // The window goes on working.
        SetInputs({"1E15", "1E15", "1", "-1"});
        QCOMPARE(AnswerBoxes([this] { Press("ButtonCalcuationIV"); }).count, 0);
        QCOMPARE(Control<QCustomPlot>("ChartVoltage")->graph(0)->dataCount(), 6001);
    }

    void resetRestoresDefaultsAndEmptiesCharts()
    {
        SetInputs({"2E16", "3E17", "4", "0.3"});
        Press("ButtonCalcuationIV");
        Press("ButtonReset");
        MemoryWindow fresh;
        CompareWithModel(fresh);
        // The model keeps its last results.
        QCOMPARE(window_->Model().Profile.Potential.size(), std::size_t{6001});
    }

    void keyboardPressesOnlyTheFocusedButton_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("calculates");
        QTest::newRow("Enter on Calculate") << "ButtonCalcuationIV" << int(Qt::Key_Return) << true;
        QTest::newRow("keypad Enter on Calculate") << "ButtonCalcuationIV" << int(Qt::Key_Enter) << true;
        QTest::newRow("Space on Calculate") << "ButtonCalcuationIV" << int(Qt::Key_Space) << true;
        QTest::newRow("Enter in a field") << "EditBias" << int(Qt::Key_Return) << false;
        QTest::newRow("Esc on Calculate") << "ButtonCalcuationIV" << int(Qt::Key_Escape) << false;
        QTest::newRow("Enter on Reset") << "ButtonReset" << int(Qt::Key_Return) << false;
    }
    void keyboardPressesOnlyTheFocusedButton()
    {
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(bool, calculates);
        auto* target = Control<QWidget>(qPrintable(focus));
        target->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), target);
        QTest::keyClick(target, static_cast<Qt::Key>(key));
        QCOMPARE(TextOf("LabelDiffusionPotential") != "0", calculates);
    }

    void enterOnResetRestoresTheFields()
    {
        Control<QLineEdit>("EditBias")->setText("0.3");
        auto* reset = Control<QPushButton>("ButtonReset");
        reset->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), reset);
        QTest::keyClick(reset, Qt::Key_Return);
        QCOMPARE(TextOf("EditBias"), QStringLiteral("-1"));
    }

    void laboratoryButtonAsksForTheHomePage()
    {
        Press("ButtonHTML");  // no viewer yet: nothing happens
        int shown = 0;
        window_->SetShowHomePage([&shown] { ++shown; });
        Press("ButtonHTML");
        Press("ButtonHTML");
        QCOMPARE(shown, 2);
    }

    void exceptionInAHandlerReachesTheErrorBox_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("shown");
        QTest::newRow("program error") << 0 << "Something failed.";
        QTest::newRow("ends in a full stop") << 1 << "Done.";
        QTest::newRow("empty message") << 2 << "";
        QTest::newRow("not a standard exception") << 3 << "";
    }
    void exceptionInAHandlerReachesTheErrorBox()
    {
        QFETCH(int, kind);
        QFETCH(QString, shown);
        window_->SetShowHomePage([kind] {
            if (kind == 0) throw BandwellError("Something failed");
            if (kind == 1) throw BandwellError("Done.");
            if (kind == 2) throw BandwellError("");
            throw 42;
        });
        const SeenBox box = AnswerBoxes([this] { Press("ButtonHTML"); });
        QCOMPARE(box.count, 1);
        QCOMPARE(box.text, shown);
    }

    void startupFailureShowsOneBoxAndNoWindow()
    {
        window_.reset();
        int result = -1;
        const SeenBox box = AnswerBoxes([&result] {
            result = RunBandwell([]() -> std::unique_ptr<HomePageViewer> { throw BandwellError("No browser"); });
        });
        QCOMPARE(result, 0);
        QCOMPARE(box.count, 1);
        QCOMPARE(box.text, QStringLiteral("No browser."));
        QVERIFY(!box.mainWindowVisible);
    }

    void everyControlHasAnAccessibleName()
    {
        for (QWidget* widget : window_->findChildren<QWidget*>()) {
            if (!(widget->focusPolicy() & Qt::TabFocus)) continue;
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
            QVERIFY(accessible);
            QVERIFY2(!accessible->text(QAccessible::Name).isEmpty(), qPrintable(widget->objectName()));
        }
        const std::pair<const char*, const char*> captions[] = {{"EditDonorDensity", "Label3"},
                                                                {"EditAcceptorDensity", "Label5"},
                                                                {"EditJunctionArea", "Label16"},
                                                                {"EditBias", "Label14"}};
        for (const auto& [edit, caption] : captions)
            QCOMPARE(QAccessible::queryAccessibleInterface(Control<QWidget>(edit))->text(QAccessible::Name),
                     TextOf(caption));
        for (const char* name : {"ChartIV", "ChartLnIV", "ChartEnergyBand", "ChartVoltage", "Image1", "Image2",
                                 "Image3", "Image4"}) {
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(Control<QWidget>(name));
            QVERIFY2(!accessible->text(QAccessible::Name).isEmpty(), name);
            QVERIFY2(!accessible->text(QAccessible::Description).isEmpty(), name);
        }
        for (const char* name : LabelNames)
            QVERIFY2(QAccessible::queryAccessibleInterface(Control<QWidget>(name))->text(QAccessible::Name) != "0", name);
    }

    void picturesTakeTheirSizeAtEveryPixelRatio()
    {
        const qreal ratio = window_->devicePixelRatioF();
        if (qEnvironmentVariableIsSet("BANDWELL_EXPECT_RATIO"))
            QCOMPARE(ratio, qEnvironmentVariable("BANDWELL_EXPECT_RATIO").toDouble());
        const std::pair<const char*, QSize> pictures[] = {
            {"Image1", {259, 76}}, {"Image2", {255, 70}}, {"Image3", {146, 137}}, {"Image4", {208, 39}}};
        for (const auto& [name, size] : pictures) {
            auto* label = Control<QLabel>(name);
            const QPixmap pixmap = label->pixmap();
            QCOMPARE(label->size(), size);
            QCOMPARE(pixmap.deviceIndependentSize().toSize(), size);
            QCOMPARE(pixmap.size(), ratio > 1 ? size * 2 : size);
        }
    }

    void decimalSeparatorFromTheLocale()
    {
        if (qEnvironmentVariableIsEmpty("BANDWELL_EXPECT_COMMA")) QSKIP("run with a \",\" locale by its own test");
        QCOMPARE(QString::fromStdString(DecimalSeparator()), QStringLiteral(","));
        SetInputs({"1E15", "1E15", "2,5", "-0,25"});
        Press("ButtonCalcuationIV");
        QCOMPARE(TextOf("LabelJunctionArea"), QStringLiteral("2,5"));
        QCOMPARE(TextOf("EditBias"), QStringLiteral("-0,25"));
        QVERIFY(TextOf("LabelDiffusionPotential").startsWith("0,591"));
        SetInputs({"1E15", "1E15", "2.5", "-1"});
        QCOMPARE(AnswerBoxes([this] { Press("ButtonCalcuationIV"); }).text,
                 QStringLiteral("'2.5' is not a valid floating point value."));
    }
};

int main(int argc, char** argv)
{
    PrepareWebEngineSandbox();
    BandwellApplication app(argc, argv);
    WindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "WindowTest.moc"
