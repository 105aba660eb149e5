// The charts of the junction details, the real junction (every page) and the conditions
// dialog say which curve is which: each drawn curve (live or pinned) has an
// entry of its legend, none cut, and a picture of the chart (its SVG) carries the
// legend's texts and a heading naming the chart and the run's inputs. The
// main window's four charts keep no legend and no heading.
#include "window/Bandwell.h"
#include "application/BandwellApplication.h"
#include "charts/ChartLegend.h"
#include "charts/PinnedRun.h"
#include "conditions/ConditionsDialog.h"
#include "conditions/ConditionsLink.h"
#include "details/JunctionDetailsLink.h"
#include "details/JunctionDetailsWindow.h"
#include "export/ChartPictures.h"
#include "realdiode/RealDiodeLink.h"
#include "CutTexts.h"
#include "RealDiodePages.h"

#include <QLineEdit>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>
#include <qcustomplot.h>

namespace {

constexpr int SolveTimeout = 60000;

// The characters of an SVG's <text> elements, one string each.
QStringList SvgTexts(const QByteArray& svg)
{
    QStringList texts;
    QXmlStreamReader reader(svg);
    while (!reader.atEnd())
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == QLatin1String("text"))
            texts << reader.readElementText(QXmlStreamReader::IncludeChildElements);
    return texts;
}

bool DrawsSomething(const QCPAbstractPlottable& curve)
{
    if (auto* graph = qobject_cast<const QCPGraph*>(&curve)) return !graph->data()->isEmpty();
    if (auto* c = qobject_cast<const QCPCurve*>(&curve)) return !c->data()->isEmpty();
    return false;
}

}  // namespace

class WindowPicturesTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir config_;

    // The plots of one window, the run calculated with Nd 2E15 and a pinned run.
    static QList<QCustomPlot*> PlotsOf(TFormBandwell& window, const QString& which)
    {
        if (which == "main") return window.findChildren<QCustomPlot*>();
        if (which == "details") {
            window.JunctionDetails().Open();
            return window.JunctionDetails().Window()->findChildren<QCustomPlot*>();
        }
        if (which == "real junction") {
            window.RealDiode().Open();
            if (!SolveEveryPage(*window.RealDiode().Window(), SolveTimeout)) return {};
            return window.RealDiode().Window()->findChildren<QCustomPlot*>();
        }
        window.Conditions().Open();
        return window.Conditions().Dialog()->findChildren<QCustomPlot*>();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(config_.isValid());
        qputenv("XDG_CONFIG_HOME", config_.path().toLocal8Bit());
    }

    void picturesSayWhatTheyShow_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("explained");  // legend and heading
        QTest::addRow("main window") << "main" << false;
        QTest::addRow("junction details") << "details" << true;
        QTest::addRow("real junction") << "real junction" << true;
        QTest::addRow("conditions") << "conditions" << true;
    }
    void picturesSayWhatTheyShow()
    {
        QFETCH(QString, window);
        QFETCH(bool, explained);
        TFormBandwell main;
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        main.findChild<QLineEdit*>("EditDonorDensity")->setText("2E15");
        main.ButtonCalcuationIVClick();
        main.PinCurves();
        main.findChild<QLineEdit*>("EditBias")->setText("0.3");
        main.ButtonCalcuationIVClick();
        const QList<QCustomPlot*> plots = PlotsOf(main, window);
        QVERIFY(!plots.isEmpty());
        QCoreApplication::processEvents();

        if (explained) {
            const QStringList cut = CutTexts(*plots.front()->window());
            QVERIFY2(cut.isEmpty(), qPrintable(cut.join('\n')));
        }
        for (QCustomPlot* plot : plots) {
            plot->replot();
            const std::vector<ShownLegendEntry> legend = ChartLegendEntries(*plot);
            const QStringList heading = PictureHeading(*plot);
            const QStringList svg = SvgTexts(ChartImageBytes(*plot, ImageFormat::Svg));
            if (!explained) {
                QVERIFY2(legend.empty() && heading.isEmpty(), qPrintable(plot->objectName()));
                continue;
            }
            // Every curve drawn, the grey pinned ones among them, is named once.
            for (int i = 0; i < plot->plottableCount(); ++i) {
                const QCPAbstractPlottable* curve = plot->plottable(i);
                if (!DrawsSomething(*curve)) continue;
                const bool pinned = curve->layer()->name() == QLatin1String(PinnedRun::LayerName);
                const auto named = std::count_if(legend.begin(), legend.end(),
                                                 [curve](const ShownLegendEntry& e) { return e.Curve == curve; });
                // The pinned run's curves share one entry, its first curve's.
                if (!pinned) QVERIFY2(named == 1, qPrintable(plot->objectName() + ": " + curve->name()));
            }
            const bool pinnedDrawn = [&] {
                for (int i = 0; i < plot->plottableCount(); ++i)
                    if (plot->plottable(i)->layer()->name() == QLatin1String(PinnedRun::LayerName)) return true;
                return false;
            }();
            if (pinnedDrawn)
                QVERIFY2(std::any_of(legend.begin(), legend.end(),
                                     [](const ShownLegendEntry& e) {
                                         return e.Curve->layer()->name() == QLatin1String(PinnedRun::LayerName);
                                     }),
                         qPrintable(plot->objectName()));
            for (const ShownLegendEntry& entry : legend)
                QVERIFY2(svg.contains(entry.Text), qPrintable(plot->objectName() + ": " + entry.Text));
            // The heading: the chart and the inputs of its run, in the picture.
            QVERIFY2(heading.size() >= 2, qPrintable(plot->objectName()));
            QVERIFY2(heading.join('\n').contains("2E15"), qPrintable(heading.join('\n')));
            for (const QString& line : heading) QVERIFY2(svg.contains(line), qPrintable(plot->objectName() + ": " + line));
        }
    }

    // A legend takes two columns where the plot is wide enough for them and
    // one where two would cut its texts.
    void legendColumnsFitThePlot_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("columns");
        QTest::addRow("wide") << 900 << 2;
        QTest::addRow("narrow") << 300 << 1;
    }
    void legendColumnsFitThePlot()
    {
        QFETCH(int, width);
        QFETCH(int, columns);
        QCustomPlot plot;
        plot.resize(width, 300);
        plot.show();  // its viewport follows its size from its first resize event
        QVERIFY(QTest::qWaitForWindowExposed(&plot));
        QCPGraph* first = plot.addGraph();
        QCPGraph* second = plot.addGraph();
        // Sources of no catalogue, shown as they are.
        SetChartLegend(plot, "NoSuchContext", {{first, "a curve whose name is rather long, as English ones are"},
                                               {second, "another curve whose name is just as long as that"}});
        plot.replot();
        const QCPAbstractLegendItem& a = *plot.legend->item(0);
        const QCPAbstractLegendItem& b = *plot.legend->item(1);
        QCOMPARE(a.outerRect().top() == b.outerRect().top(), columns == 2);
        for (const QCPAbstractLegendItem* item : {&a, &b})
            QVERIFY(item->outerRect().width() >= item->minimumOuterSizeHint().width());
    }
};

int main(int argc, char** argv)
{
    BandwellApplication application(argc, argv);
    WindowPicturesTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "WindowPicturesTest.moc"
