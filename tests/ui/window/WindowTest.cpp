#include "application/ApplicationTitle.h"
#include "window/Bandwell.h"
#include "MainWindowFixture.h"
#include "application/BandwellApplication.h"
#include "BandwellError.h"
#include "MemoryWindow.h"
#include "NumberText.h"
#include "main/Startup.h"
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

#include <algorithm>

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

class WindowTest : public QObject, private MainWindowFixture {
    Q_OBJECT

private:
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
    void init() { OpenMainWindow(); }
    void cleanup() { CloseMainWindow(); }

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
        QTest::addColumn<QStringList>("shown");  // the labels in LabelNames order; empty: not written out
        // The currents at -1 V: I0 times (exp(-q/kT) - 1), whose exponential
        // lies below 1E-16, so the texts are the saturation currents
        // Dn/Ln/Na·A·q·ni² = 1.4014296E-13 A and Dp/Lp/Nd·A·q·ni² = 9.342864E-14 A.
        QTest::newRow("defaults") << QStringList{"1E15", "1E15", "1", "-1"}
                                  << QStringList{"1E15", "1E15", "1", "-1", "0.591500631809546", "-1.4014296E-13",
                                                 "-9.342864E-14"};
        QTest::newRow("forward at the limit") << QStringList{"1E15", "1E15", "1", "5"} << QStringList();
        QTest::newRow("zero bias") << QStringList{"1E15", "1E15", "1", "0"}
                                   << QStringList{"1E15", "1E15", "1", "0", "0.591500631809546", "0", "0"};
        QTest::newRow("one-sided") << QStringList{"1E18", "1E14", "100", "-0.001"} << QStringList();
        QTest::newRow("clamped and blanks") << QStringList{"  5.5e14 ", "2E19", "0.01", "-3"}
                                            << QStringList{"5.5E14", "1E18", "0.1", "-1"};
    }
    void calculateFillsLabelsAndCharts()
    {
        QFETCH(QStringList, inputs);
        QFETCH(QStringList, shown);
        MemoryWindow expected;
        expected.SetInputs(inputs[0].toStdString(), inputs[1].toStdString(), inputs[2].toStdString(),
                           inputs[3].toStdString());
        JunctionModel model;
        RunCalculation(expected, model);

        SetInputs(inputs);
        Press("ButtonCalcuationIV");
        for (int i = 0; i < shown.size(); ++i) QCOMPARE(TextOf(LabelNames[i]), shown[i]);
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

    void numberTextsHaveHalfEmDigits()
    {
        for (const char* name : EditNames) {
            const QFont font = Control<QWidget>(name)->font();
            QCOMPARE(QFontInfo(font).family(), QStringLiteral("IPAGothic"));
            QCOMPARE(QFontMetrics(font).horizontalAdvance(QStringLiteral("-0.123456789E+")), 14 * 8);
        }
        for (const char* name : LabelNames) {
            const QFont font = Control<QWidget>(name)->font();
            QCOMPARE(QFontInfo(font).family(), QStringLiteral("IPAGothic"));
            QCOMPARE(QFontMetrics(font).horizontalAdvance(QStringLiteral("-0.123456789E+")), 14 * 8);
        }
        // Captions and units keep the proportional face.
        for (const char* name : {"Label7", "Label8", "Label27"})
            QCOMPARE(QFontInfo(Control<QWidget>(name)->font()).family(), QStringLiteral("IPAPGothic"));
    }

    // Value text -> left edge of its unit label. At 8 pixels a character the
    // room up to the unit holds 17 characters for the diffusion potential
    // (32 … 168), 15 for the echoes (32 … 152) and 16 for the currents
    // (360 … 488); a longer text puts its unit 4 pixels after its end.
    void unitLabelKeepsClearOfItsValue_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("unitLeft");
        QTest::newRow("potential short") << "LabelDiffusionPotential" << "Label8" << "0" << 168;
        QTest::newRow("potential 16") << "LabelDiffusionPotential" << "Label8" << "0.59150063180954" << 168;
        QTest::newRow("potential 17") << "LabelDiffusionPotential" << "Label8" << "0.591500631809546" << 172;
        QTest::newRow("donor short") << "LabelDonorDensity" << "Label11" << "1E15" << 152;
        QTest::newRow("donor 14") << "LabelDonorDensity" << "Label11" << "12345678901234" << 152;
        QTest::newRow("donor 15") << "LabelDonorDensity" << "Label11" << "100000000000000" << 156;
        QTest::newRow("donor 19") << "LabelDonorDensity" << "Label11" << "1.23456789012345E17" << 188;
        QTest::newRow("acceptor 19") << "LabelAcceptorDensity" << "Label12" << "9.87654321098765E14" << 188;
        QTest::newRow("area 16") << "LabelJunctionArea" << "Label20" << "12.3456789012345" << 164;
        QTest::newRow("area short") << "LabelJunctionArea" << "Label20" << "1" << 152;
        QTest::newRow("bias 4") << "LabelBias" << "Label18" << "0.59" << 152;
        QTest::newRow("bias 17") << "LabelBias" << "Label18" << "0.333333333333333" << 172;
        QTest::newRow("current n short") << "LabelDiffusionCurrentN" << "Label27" << "0" << 488;
        QTest::newRow("current n 14") << "LabelDiffusionCurrentN" << "Label27" << "-1.4014296E-13" << 488;
        QTest::newRow("current n 21") << "LabelDiffusionCurrentN" << "Label27" << "-1.40142959437657E-13" << 532;
        QTest::newRow("current p 18") << "LabelDiffusionCurrentP" << "Label28" << "1.23456789012345E5" << 508;
        QTest::newRow("current p 22") << "LabelDiffusionCurrentP" << "Label28" << "-1.23456789012345E-300" << 540;
    }
    void unitLabelKeepsClearOfItsValue()
    {
        QFETCH(QString, label);
        QFETCH(QString, unit);
        QFETCH(QString, text);
        QFETCH(int, unitLeft);
        const TextId ids[] = {TextId::LabelDonorDensity,       TextId::LabelAcceptorDensity,  TextId::LabelJunctionArea,
                              TextId::LabelBias,               TextId::LabelDiffusionPotential, TextId::LabelDiffusionCurrentN,
                              TextId::LabelDiffusionCurrentP};
        const int index = int(std::find(std::begin(LabelNames), std::end(LabelNames), label) - std::begin(LabelNames));
        QVERIFY(index < 7);
        auto* value = Control<QLabel>(qPrintable(label));
        auto* unitLabel = Control<QLabel>(qPrintable(unit));
        const QPoint valueAt = value->pos();
        const int unitTop = unitLabel->y();

        // From a long text, so that a short one shows the unit's return.
        window_->Field(ids[index]).SetText("-1.23456789012345E-300");
        QVERIFY(unitLabel->x() > value->x() + 22 * 8);
        window_->Field(ids[index]).SetText(text.toStdString());
        QCOMPARE(unitLabel->x(), unitLeft);
        QCOMPARE(unitLabel->y(), unitTop);
        QCOMPARE(value->pos(), valueAt);
        QCOMPARE(value->text(), text);
        QVERIFY(value->x() + QFontMetrics(value->font()).horizontalAdvance(text) + 2 <= unitLabel->x());
    }

    // After Calculate no number text reaches its unit or a picture.
    void numberTextsClearTheirUnitsAndPictures_data()
    {
        QTest::addColumn<QStringList>("inputs");
        QTest::newRow("defaults") << QStringList{"1E15", "1E15", "1", "-1"};
        QTest::newRow("long donor") << QStringList{"1.23456789012345E17", "1E15", "1", "-1"};
        QTest::newRow("bias 0.3") << QStringList{"1E15", "1E15", "1", "0.3"};
        QTest::newRow("bias 0.5") << QStringList{"1E15", "1E15", "1", "0.5"};
        QTest::newRow("bias 0.59") << QStringList{"1E15", "1E15", "1", "0.59"};
        QTest::newRow("long area") << QStringList{"1E15", "1E15", "12.3456789012345", "-1"};
    }
    void numberTextsClearTheirUnitsAndPictures()
    {
        QFETCH(QStringList, inputs);
        SetInputs(inputs);
        Press("ButtonCalcuationIV");
        const std::pair<const char*, const char*> beside[] = {
            {"LabelDonorDensity", "Label11"},       {"LabelAcceptorDensity", "Label12"},
            {"LabelJunctionArea", "Label20"},       {"LabelBias", "Label18"},
            {"LabelDiffusionPotential", "Label8"},  {"LabelDiffusionCurrentN", "Label27"},
            {"LabelDiffusionCurrentP", "Label28"},  {"EditDonorDensity", "Label4"},
            {"EditAcceptorDensity", "Label6"},      {"EditJunctionArea", "Label17"},
            {"EditBias", "Label15"}};
        QList<QRect> pictures;
        for (const char* name : {"Image1", "Image2", "Image3", "Image4"}) pictures << Control<QWidget>(name)->geometry();
        for (const auto& [name, unitName] : beside) {
            QWidget* number = Control<QWidget>(name);
            QRect textRect = number->geometry();
            if (auto* label = qobject_cast<QLabel*>(number)) {
                const QFontMetrics metrics(label->font());
                textRect = QRect(label->pos(), QSize(metrics.horizontalAdvance(label->text()), metrics.height()));
            }
            const QRect unit = Control<QWidget>(unitName)->geometry();
            QVERIFY2(textRect.x() + textRect.width() + 2 <= unit.x(), name);
            for (const QRect& picture : pictures) {
                QVERIFY2(!textRect.intersects(picture), name);
                QVERIFY2(!unit.intersects(picture), unitName);
            }
        }
    }

    // "1.23456789012345E17" showing its tail ("12345E17") reads as another number.
    void writtenFieldsShowTheirStart()
    {
        auto showsStart = [this] {
            for (const char* name : EditNames) {
                auto* edit = Control<QLineEdit>(name);
                QVERIFY2(edit->cursorPosition() == 0, name);
                const QRect cursor = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect();
                QVERIFY2(cursor.x() < 8, name);  // not scrolled: the first character is in view
            }
        };
        showsStart();  // the defaults
        SetInputs({"1.23456789012345E17", "12345678901234567890", "12.3456789012345", "0.123456789012345"});
        Press("ButtonCalcuationIV");
        QCOMPARE(TextOf("EditAcceptorDensity"), QStringLiteral("1E18"));  // written back clamped
        showsStart();
        SetInputs({"1.23456789012345E17", "12345678901234567890", "12.3456789012345", "0.123456789012345"});
        Press("ButtonReset");
        showsStart();
    }

    // The operating point's marker on the screen: 9 × 9 pixels, 18 × 18 at ratio 2.
    void operatingPointMarkerMeasuresNinePixels()
    {
        SetInputs({"1E15", "1E15", "1", "-0.5"});
        Press("ButtonCalcuationIV");
        auto* plot = Control<QCustomPlot>("ChartLnIV");
        plot->replot();
        const QImage image = plot->grab().toImage();
        const qreal ratio = image.devicePixelRatio();
        const double current = std::fabs(window_->Model().Results.TotalCurrent);
        const QPoint centre(int(plot->xAxis->coordToPixel(0.5) * ratio), int(plot->yAxis->coordToPixel(current) * ratio));
        // Black outline and lime fill (the reverse curve, blue, crosses it).
        QRect box;
        const int reach = int(12 * ratio);
        for (int y = centre.y() - reach; y <= centre.y() + reach; ++y)
            for (int x = centre.x() - reach; x <= centre.x() + reach; ++x) {
                const QRgb pixel = image.pixel(x, y);
                const bool black = qRed(pixel) < 40 && qGreen(pixel) < 40 && qBlue(pixel) < 40;
                const bool lime = qRed(pixel) < 40 && qGreen(pixel) > 215 && qBlue(pixel) < 40;
                if (black || lime) box |= QRect(x, y, 1, 1);
            }
        QCOMPARE(box.size(), QSize(9, 9) * ratio);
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
        // The current charts show their start-up axes again.
        const std::pair<const char*, QCPRange> empty[] = {{"ChartIV", {0.0, 1.0}}, {"ChartLnIV", {1e-15, 1.0}}};
        for (const auto& [name, range] : empty) {
            const QCPRange left = Control<QCustomPlot>(name)->yAxis->range();
            QVERIFY2(left.lower == range.lower && left.upper == range.upper, name);
        }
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
    BandwellApplication app(argc, argv);
    WindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "WindowTest.moc"
