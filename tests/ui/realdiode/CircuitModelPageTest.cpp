// The real junction window's circuit-model page: the third tab; before any
// run its placeholders; for the main window's junction the card of an
// extraction made here, its values in four digits, ngspice's curves over the
// numerical ones within the fit errors it reports; without ngspice a note
// that says so, the card and the numerical curves still there; the copy
// button and a save of everything carry the card.
#include "window/Bandwell.h"
#include "MainWindowFixture.h"
#include "application/BandwellApplication.h"
#include "circuitmodel/NgspiceProcess.h"
#include "export/ResultsOut.h"
#include "NumberText.h"
#include "realdiode/CircuitModelPage.h"
#include "realdiode/DirectCurrentPage.h"
#include "realdiode/RealDiodeLink.h"
#include "realdiode/RealDiodeWindow.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <qcustomplot.h>

#include <cmath>

namespace {

constexpr int SolveTimeout = 120000;  // ms, for a loaded machine; no test measures time

int DataCount(QCustomPlot& plot, int graph) { return plot.graph(graph)->dataCount(); }

}  // namespace

class CircuitModelPageTest : public QObject, private MainWindowFixture {
    Q_OBJECT

private:
    void Calculate() { QTest::mouseClick(window_->findChild<QPushButton*>("ButtonCalcuationIV"), Qt::LeftButton); }
    RealDiodeLink& Link() { return window_->RealDiode(); }
    TFormRealDiode& Window()
    {
        TFormRealDiode* real = Link().Window();
        if (!real) qFatal("the real junction window is not open");
        return *real;
    }
    CircuitModelPage& Page() { return Window().CircuitModel(); }
    void OpenPage()
    {
        Link().Open();
        Window().Pages().setCurrentWidget(&Page());
    }
    bool WaitForAnalysis()
    {
        return QTest::qWaitFor([&] { return !Page().Solving().Busy() && Page().Shown(); }, SolveTimeout);
    }
    QLabel& Number(const char* key) { return *Page().findChild<QLabel*>(key); }

private slots:
    void init() { OpenMainWindow(); }
    void cleanup() { CloseMainWindow(); }

    void theThirdTabWithPlaceholders()
    {
        Link().Open();
        QCOMPARE(Window().Pages().widget(5), &Page());
        QCOMPARE(Window().Pages().tabText(5), QStringLiteral("回路モデル"));
        QVERIFY(!Page().Shown());
        QVERIFY(Page().CardText().isEmpty());
        for (const char* key : {"spice_is", "spice_cjo", "spice_fit_current_error"})
            QCOMPARE(Number(key).text(), QStringLiteral("—"));
        for (int k = 0; k < CircuitModelPage::ChartCount; ++k) {
            QCustomPlot& plot = Page().ChartPlot(k);
            for (int g = 0; g < plot.graphCount(); ++g) QCOMPARE(DataCount(plot, g), 0);
            auto* title = Page().findChild<QLabel*>(plot.objectName() + "Title");
            QVERIFY(title);
            QVERIFY(title->toolTip().size() > 40);
        }
        QVERIFY(Page().ValuesFiles().empty());
    }

    // The default junction: the card is the extraction's, made here; each
    // number in four digits with the full text in its tooltip; ngspice's
    // curves lie on the numerical ones within the errors reported; the copy
    // button and the saved files carry the card.
    void cardValuesAndNgspiceCurvesOfTheDefaults()
    {
        Calculate();
        OpenPage();
        QVERIFY(WaitForAnalysis());
        CircuitModelRequest request;
        request.DonorDensity = 1e21;
        request.AcceptorDensity = 1e21;
        request.JunctionArea = 1e-6;
        const CircuitModelExtraction here = ExtractCircuitModel(request);
        QCOMPARE(Page().CardText(), QString::fromStdString(CircuitModelCardText(here)));
        QVERIFY(Page().findChild<QPlainTextEdit*>("TextSpiceModel")->isReadOnly());
        for (const char* key : {"spice_is", "spice_rs", "spice_cjo", "spice_tt", "spice_fit_current_error"}) {
            QLabel& label = Number(key);
            const double full = ParseNumberText(label.toolTip().toStdString());
            const double shown = ParseNumberText(label.text().toStdString());
            QVERIFY2(std::fabs(shown - full) <= 5e-4 * std::fabs(full), key);
        }
        QVERIFY(std::fabs(ParseNumberText(Number("spice_is").toolTip().toStdString()) / here.Card.IS - 1) < 1e-12);
        QVERIFY2(Page().SpiceNote().isEmpty(), qPrintable(Page().SpiceNote()));
        const double currentError = ParseNumberText(Number("spice_fit_current_error").toolTip().toStdString());
        QVERIFY(currentError < 3.0);
        // Every chart has both curves; on the I–V chart, between the fit
        // region's ends, ngspice's current is the numerical one within 3 %.
        for (int k = 0; k < CircuitModelPage::ChartCount; ++k) {
            QVERIFY(DataCount(Page().ChartPlot(k), 0) > 10);
            QVERIFY(DataCount(Page().ChartPlot(k), k == 1 ? 2 : 1) > 10);
        }
        QCustomPlot& iv = Page().ChartPlot(0);
        QCOMPARE(DataCount(iv, 2), 2);
        const double low = iv.graph(2)->data()->at(0)->key, high = iv.graph(2)->data()->at(1)->key;
        int compared = 0;
        for (auto it = iv.graph(0)->data()->constBegin(); it != iv.graph(0)->data()->constEnd(); ++it) {
            if (it->key < low || it->key > high) continue;
            auto spice = iv.graph(1)->data()->findBegin(it->key - 1e-6, false);
            QVERIFY(std::fabs(spice->key - it->key) < 1e-6);
            QVERIFY2(std::fabs(spice->value / it->value - 1) < 0.03, qPrintable(QString::number(it->key)));
            ++compared;
        }
        QVERIFY(compared >= 10);

        QTest::mouseClick(Page().findChild<QPushButton*>("ButtonCopySpiceModel"), Qt::LeftButton);
        QCOMPARE(QGuiApplication::clipboard()->text(), Page().CardText());
        QTemporaryDir folder;
        window_->Results().SaveEverythingInto(folder.path());
        QFile card(folder.filePath("circuit-model.cir"));
        QVERIFY(card.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(card.readAll()), Page().CardText());
        for (const char* stem : {"circuit-model-current-voltage", "circuit-model-capacitance-voltage", "circuit-model-switching"})
            QVERIFY2(QFile::exists(folder.filePath(QStringLiteral("%1.csv").arg(stem))), stem);
        QFile values(folder.filePath("circuit-model-values.txt"));
        QVERIFY(values.open(QIODevice::ReadOnly));
        QVERIFY(QString::fromUtf8(values.readAll()).contains("spice_cjo\t" + Number("spice_cjo").toolTip() + "\tpF\n"));
    }

    // Without ngspice the page says so; the card and the numerical curves stay.
    void withoutNgspiceANoteAndTheCard()
    {
        OpenPage();
        Page().Solving().SetSolver([](const CircuitModelRequest& request, const std::atomic<bool>&) {
            return std::optional<CircuitModelRun>(RunCircuitModel(request, [](const std::string& netlist) {
                return RunNgspice(netlist, NgspiceTimeoutMs, QStringLiteral("ngspice-not-installed"));
            }));
        });
        Calculate();
        QVERIFY(WaitForAnalysis());
        QVERIFY2(Page().SpiceNote().contains("ngspice-not-installed"), qPrintable(Page().SpiceNote()));
        QVERIFY(Page().CardText().contains(".model DBANDWELL D("));
        QCOMPARE(Number("spice_fit_current_error").text(), QStringLiteral("—"));
        QVERIFY(Number("spice_is").text() != QStringLiteral("—"));
        QVERIFY(DataCount(Page().ChartPlot(0), 0) > 10);
        QCOMPARE(DataCount(Page().ChartPlot(0), 1), 0);
    }
};

int main(int argc, char** argv)
{
    BandwellApplication application(argc, argv);
    CircuitModelPageTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "CircuitModelPageTest.moc"
