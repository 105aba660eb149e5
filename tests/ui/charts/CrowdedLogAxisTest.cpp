// The main window's log I-V chart as drawn: its labels never overlap, however
// many decades the current spans (some 70 for silicon at 77 K), each reads
// exactly its tick's value, and where every decade has room for its label the
// axis is labelled as it always was (every power, sub-ticks at 2 … 9 times).

#include "window/Bandwell.h"
#include "charts/AxisLabelValues.h"
#include "charts/ChartPanels.h"
#include "conditions/ConditionsLink.h"
#include "NumberText.h"
#include "scaling/WindowScale.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QtTest>
#include <qcustomplot.h>

#include <cmath>
#include <memory>

Q_DECLARE_METATYPE(Material)

namespace {

// Each label reads its tick's value, and the boxes of neighbouring labels,
// centred on their ticks as QCustomPlot places them, do not overlap.
void LabelsKeptApart(const QCPAxis& axis)
{
    const QVector<double> ticks = axis.tickVector();
    const QVector<QString> labels = axis.tickVectorLabels();
    QCOMPARE(labels.size(), ticks.size());
    QVERIFY(ticks.size() >= 3);
    const QFontMetrics metrics(axis.tickLabelFont());
    const QString shown = QStringList(labels.begin(), labels.end()).join(' ');
    for (int i = 0; i < ticks.size(); ++i) {
        QCOMPARE(ParseNumberText(labels[i].toStdString()), ticks[i]);
        if (i == 0) continue;
        const int height = std::max(metrics.boundingRect(QRect(), Qt::TextDontClip, labels[i]).height(),
                                    metrics.boundingRect(QRect(), Qt::TextDontClip, labels[i - 1]).height());
        const double apart = std::fabs(axis.coordToPixel(ticks[i]) - axis.coordToPixel(ticks[i - 1]));
        QVERIFY2(apart >= height, qPrintable(QStringLiteral("%1 and %2 %3 px apart, %4 px high: %5")
                                                 .arg(labels[i - 1], labels[i]).arg(apart).arg(height).arg(shown)));
    }
}

}  // namespace

class CrowdedLogAxisTest : public QObject {
    Q_OBJECT

private slots:
    void labelsKeepApartAndReadTheirTicks_data()
    {
        QTest::addColumn<Material>("material");
        QTest::addColumn<double>("temperature");
        QTest::addColumn<QString>("bias");  // empty: no calculation
        QTest::addColumn<double>("scale");
        QTest::addColumn<bool>("scaleLater");  // the scale set after the calculation
        QTest::addColumn<bool>("crowded");  // whether the decades are too many for a label each
        QTest::newRow("at rest") << Material::Silicon << 300.0 << QString() << 1.0 << false << false;
        QTest::newRow("defaults") << Material::Silicon << 300.0 << "-1" << 1.0 << false << false;
        QTest::newRow("300 K, 0.59 V") << Material::Silicon << 300.0 << "0.59" << 1.0 << false << false;
        QTest::newRow("defaults scaled down") << Material::Silicon << 300.0 << "-1" << 0.6 << false << false;
        QTest::newRow("77 K, 0.3 V") << Material::Silicon << 77.0 << "0.3" << 1.0 << false << true;
        QTest::newRow("77 K, -1 V") << Material::Silicon << 77.0 << "-1" << 1.0 << false << true;
        QTest::newRow("77 K scaled down") << Material::Silicon << 77.0 << "0.3" << 0.6 << false << true;
        QTest::newRow("77 K scaled up") << Material::Silicon << 77.0 << "0.3" << 1.5 << false << true;
        QTest::newRow("77 K, then scaled down") << Material::Silicon << 77.0 << "0.3" << 0.6 << true << true;
        QTest::newRow("77 K, then scaled up") << Material::Silicon << 77.0 << "0.3" << 1.5 << true << true;
        QTest::newRow("gallium arsenide at 150 K") << Material::GalliumArsenide << 150.0 << "0.3" << 1.0 << false << true;
    }

    void labelsKeepApartAndReadTheirTicks()
    {
        QFETCH(Material, material);
        QFETCH(double, temperature);
        QFETCH(QString, bias);
        QFETCH(double, scale);
        QFETCH(bool, scaleLater);
        QFETCH(bool, crowded);

        TFormBandwell window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        if (!scaleLater && scale != 1.0) WindowScale::Of(window)->SetScale(scale);
        window.Conditions().Set({material, temperature});
        if (!bias.isEmpty()) {
            window.findChild<QLineEdit*>("EditBias")->setText(bias);
            window.ButtonCalcuationIVClick();
        }
        QCustomPlot& plot = window.ChartPanel(Chart::LnIV);
        // As the window draws it: the queued replots, the one a layout may ask for included.
        QTest::qWait(50);
        if (scaleLater) {
            WindowScale::Of(window)->SetScale(scale);
            QTest::qWait(50);
        }

        QCPAxis& axis = *plot.yAxis;
        LabelsKeptApart(axis);
        if (QTest::currentTestFailed()) return;
        const QVector<double> ticks = axis.tickVector();
        const QFontMetrics metrics(axis.tickLabelFont());
        const QCPRange range = axis.range();
        // Whether every decade has room for a label, measured on the drawn axis.
        const double decadePixels = axis.axisRect()->height() / std::log10(range.upper / range.lower);
        QCOMPARE(decadePixels < metrics.height(), crowded);
        if (crowded) return;
        const LogLabels every = LogLabelValues(range.lower, range.upper);
        QCOMPARE(ticks, QVector<double>(every.Labels.begin(), every.Labels.end()));
        QVector<double> ticksAgain;
        QVector<double> subTicks;
        axis.ticker()->generate(range, QLocale::c(), 'g', 6, ticksAgain, &subTicks, nullptr);
        QCOMPARE(subTicks, QVector<double>(every.SubTicks.begin(), every.SubTicks.end()));
        QVERIFY(axis.grid()->visible() && !axis.grid()->subGridVisible());
    }

    // A chart over many decades (the real junction's window after a run at
    // 77 K) places its labels for the size it is laid out at: when first
    // shown, and after it is made smaller (its window resized).
    void chartLaidOutAgain_data()
    {
        QTest::addColumn<QSize>("later");  // empty: none
        QTest::newRow("first shown") << QSize();
        QTest::newRow("made smaller") << QSize(400, 170);
        QTest::newRow("made larger") << QSize(400, 700);
    }

    void chartLaidOutAgain()
    {
        QFETCH(QSize, later);
        QCustomPlot plot;
        ConfigureChartPlot(plot, {false, 0.0, 1.0, 0.01, false, AxisLabelPattern::FixedTwoToThree, "V"},
                           {false, 1e-72, 1e-3, 0.0, true, AxisLabelPattern::Scientific, "I"}, {});
        plot.resize(400, 330);
        plot.show();
        QVERIFY(QTest::qWaitForWindowExposed(&plot));
        QTest::qWait(50);
        const QVector<double> before = plot.yAxis->tickVector();
        if (later.isValid()) {
            plot.resize(later);
            QTest::qWait(50);
            QVERIFY(plot.yAxis->tickVector() != before);  // thinned for the new length
        }
        LabelsKeptApart(*plot.yAxis);
    }
};

QTEST_MAIN(CrowdedLogAxisTest)
#include "CrowdedLogAxisTest.moc"
