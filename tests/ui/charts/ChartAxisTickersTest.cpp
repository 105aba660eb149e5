// The axis tickers (ChartAxisTickers.h): the labels of the charts' linear and
// logarithmic axes, each reading exactly its tick's value at any zoom, no
// finer than the axis' smallest step; and their kept results: a request like
// the last one is answered without formatting a label again, and every change
// that shows in the ticks or their labels (range, tick count, separator,
// wanted outputs) gives what a ticker that never saw the earlier request gives.
//
// With CHART_RENDER_DIR=<folder> in the environment, logAxisLabels also saves
// ChartLnIV as <folder>/ChartLnIV-<data tag>.png.

#include "ChartTestSupport.h"
#include "charts/ChartAxisTickers.h"
#include "SeparatorGuard.h"

#include <functional>

namespace {

QStringList PowerLabels(int from, int to)
{
    QStringList labels;
    for (int k = from; k <= to; ++k) labels << QStringLiteral("1E%1%2").arg(k < 0 ? "-" : "+").arg(std::abs(k));
    return labels;
}

// The ticks, sub-ticks and labels that the axis' ticker makes for a range.
struct Generated {
    QVector<double> ticks;
    QVector<double> subTicks;
    QVector<QString> labels;
};

Generated Generate(QCPAxis& axis, const QCPRange& range)
{
    Generated g;
    axis.ticker()->generate(range, QLocale::c(), 'g', 6, g.ticks, &g.subTicks, &g.labels);
    return g;
}

// Doubles from literal texts ("2e-4" …), parsed on their own.
QVector<double> Doubles(const QStringList& texts)
{
    QVector<double> values;
    for (const QString& text : texts) values << std::stod(text.toStdString());
    return values;
}

// m × 10^k for m = 2 … 9 and every k, as far as they lie within the range.
QVector<double> WholeMultiplesOfPowers(const QCPRange& range)
{
    QVector<double> values;
    for (int k = -300; k <= 300; ++k)
        for (int m = 2; m <= 9; ++m) {
            const double value = std::stod(std::to_string(m) + "e" + std::to_string(k));
            if (value >= range.lower && value <= range.upper) values << value;
        }
    return values;
}

// Whether d is 1, 2 or 5 times a power of ten (to 9 digits).
bool OneTwoOrFiveTimesAPower(double d)
{
    const double mantissa = d / std::pow(10.0, std::floor(std::log10(d) + 1e-12));
    return std::fabs(mantissa - 1) < 1e-9 || std::fabs(mantissa - 2) < 1e-9 || std::fabs(mantissa - 5) < 1e-9;
}

// A ticker of either kind that counts the labels it formats.
template <class Ticker>
class LabelCounting : public Ticker {
public:
    using Ticker::Ticker;
    mutable int formatted = 0;

protected:
    QString getTickLabel(double tick, const QLocale& locale, QChar formatChar, int precision) override
    {
        ++formatted;
        return Ticker::getTickLabel(tick, locale, formatChar, precision);
    }
};

std::shared_ptr<QCPAxisTicker> MakeCountingTicker(bool logarithmic)
{
    if (logarithmic) return std::make_shared<LabelCounting<LogPatternAxisTicker>>(AxisLabelPattern::Scientific);
    return std::make_shared<LabelCounting<PatternAxisTicker>>(AxisLabelPattern::FixedOneToThree, 0.0);
}

int LabelsFormatted(const QCPAxisTicker& ticker)
{
    if (const auto* log = dynamic_cast<const LabelCounting<LogPatternAxisTicker>*>(&ticker)) return log->formatted;
    return dynamic_cast<const LabelCounting<PatternAxisTicker>&>(ticker).formatted;
}

struct TickerOutput {
    QVector<double> ticks;
    QVector<double> subTicks;
    QVector<QString> labels;
    bool operator==(const TickerOutput&) const = default;
};

struct TickerRequest {
    QCPRange range;
    QLocale locale;
    bool wantLabels = true;
};

TickerOutput GenerateTicks(QCPAxisTicker& ticker, const TickerRequest& request)
{
    TickerOutput out;
    ticker.generate(request.range, request.locale, QLatin1Char('g'), 6, out.ticks, &out.subTicks,
                    request.wantLabels ? &out.labels : nullptr);
    return out;
}

using RequestChange = std::function<void(QCPAxisTicker&, TickerRequest&)>;

}  // namespace

Q_DECLARE_METATYPE(RequestChange)

class ChartAxisTickersTest : public QObject, private DefaultChartsFixture {
    Q_OBJECT

private slots:
    void initTestCase() { RunDefaults(); }

    void logAxisLabels_data();
    void logAxisLabels();
    void scientificLabelsReadBackAsTheirTicks_data();
    void scientificLabelsReadBackAsTheirTicks();
    void linearLabelsFollowTheirPattern_data();
    void linearLabelsFollowTheirPattern();
    void smallestLabelStepHonoured_data();
    void smallestLabelStepHonoured();

    void sameRequestFormatsNothing_data()
    {
        QTest::addColumn<bool>("logarithmic");
        QTest::newRow("linear") << false;
        QTest::newRow("logarithmic") << true;
    }

    void sameRequestFormatsNothing()
    {
        QFETCH(bool, logarithmic);
        const SeparatorGuard point(".");
        const auto ticker = MakeCountingTicker(logarithmic);
        const TickerRequest request{logarithmic ? QCPRange(1e-15, 1e-3) : QCPRange(-1.0, 1.0), QLocale::c()};
        const TickerOutput first = GenerateTicks(*ticker, request);
        QVERIFY(first.labels.size() >= 3);
        QCOMPARE(LabelsFormatted(*ticker), first.labels.size());
        QVERIFY(GenerateTicks(*ticker, request) == first);
        QCOMPARE(LabelsFormatted(*ticker), first.labels.size());
    }

    void changedRequestAsNeverSeen_data()
    {
        QTest::addColumn<bool>("logarithmic");
        QTest::addColumn<bool>("labelsFirst");
        QTest::addColumn<RequestChange>("change");
        const RequestChange otherRange = [](QCPAxisTicker&, TickerRequest& r) {
            r.range = QCPRange(r.range.lower, r.range.upper * 10);
        };
        const RequestChange comma = [](QCPAxisTicker&, TickerRequest&) { SetDecimalSeparator(","); };
        const RequestChange noLabels = [](QCPAxisTicker&, TickerRequest& r) { r.wantLabels = !r.wantLabels; };
        for (bool logarithmic : {false, true}) {
            const QByteArray kind = logarithmic ? "log, " : "linear, ";
            QTest::newRow(kind + "other range") << logarithmic << true << otherRange;
            QTest::newRow(kind + "comma") << logarithmic << true << comma;
            QTest::newRow(kind + "no labels wanted") << logarithmic << true << noLabels;
            QTest::newRow(kind + "labels wanted") << logarithmic << false << noLabels;
        }
        // A log axis has a label at every power of ten, whatever the count.
        QTest::newRow("linear, fewer ticks")
            << false << true << RequestChange([](QCPAxisTicker& t, TickerRequest&) { t.setTickCount(2); });
    }

    void changedRequestAsNeverSeen()
    {
        QFETCH(bool, logarithmic);
        QFETCH(bool, labelsFirst);
        QFETCH(RequestChange, change);
        const SeparatorGuard point(".");
        const auto seen = MakeCountingTicker(logarithmic);
        // Within one decade: mantissas with a decimal separator.
        TickerRequest request{logarithmic ? QCPRange(1.1e-3, 1.9e-3) : QCPRange(-1.0, 1.0), QLocale::c(),
                              labelsFirst};
        const TickerOutput before = GenerateTicks(*seen, request);

        const auto fresh = MakeCountingTicker(logarithmic);
        TickerRequest same = request;
        change(*fresh, same);
        change(*seen, request);
        const TickerOutput after = GenerateTicks(*fresh, request);
        QVERIFY(!(after == before));  // the change shows
        QVERIFY(GenerateTicks(*seen, request) == after);
    }
};

void ChartAxisTickersTest::logAxisLabels_data()
{
    QTest::addColumn<QVector<double>>("currents");  // empty: the default calculation
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QStringList>("subTicks");  // empty: 2 … 9 times every power within the range
    // Two powers of ten or more: every power labelled, sub-ticks in every decade
    // the range touches, also beyond the outer powers.
    QTest::newRow("defaults") << QVector<double>{} << PowerLabels(-14, -3) << QStringList{};
    QTest::newRow("5E-14 to 2E-3") << QVector<double>{5e-14, 1e-9, 2e-3} << PowerLabels(-13, -3) << QStringList{};
    QTest::newRow("exact powers at both ends") << QVector<double>{1e-13, 1e-3} << PowerLabels(-13, -3) << QStringList{};
    QTest::newRow("eighteen decades") << QVector<double>{3e-20, 5e-2} << PowerLabels(-19, -2) << QStringList{};
    QTest::newRow("two decades") << QVector<double>{0.5e-6, 2e-4} << PowerLabels(-6, -4) << QStringList{};
    QTest::newRow("3.5E-9 to 4.2E-3") << QVector<double>{3.5e-9, 4.2e-3} << PowerLabels(-8, -3) << QStringList{};
    // One power of ten or none: exact labels at 1, 2, 5 or finer mantissas.
    QTest::newRow("2E-4 to 5E-3, one power")
        << QVector<double>{2e-4, 5e-3} << QStringList{"2E-4", "5E-4", "1E-3", "2E-3", "5E-3"}
        << QStringList{"3e-4", "4e-4", "6e-4", "7e-4", "8e-4", "9e-4", "3e-3", "4e-3"};
    QTest::newRow("0.9E-3 to 1.1E-3") << QVector<double>{0.9e-3, 1.1e-3} << QStringList{"9E-4", "9.5E-4", "1E-3"}
                                      << QStringList{"none"};
    QTest::newRow("2E-4 to 9E-4, no power")
        << QVector<double>{2e-4, 9e-4} << QStringList{"2E-4", "5E-4"}
        << QStringList{"3e-4", "4e-4", "6e-4", "7e-4", "8e-4", "9e-4"};
    QTest::newRow("3E-7 to 4E-7") << QVector<double>{3e-7, 4e-7} << QStringList{"3E-7", "3.5E-7", "4E-7"}
                                  << QStringList{"none"};
    QTest::newRow("1.2E-5 to 1.6E-5") << QVector<double>{1.2e-5, 1.6e-5}
                                      << QStringList{"1.2E-5", "1.3E-5", "1.4E-5", "1.5E-5", "1.6E-5"}
                                      << QStringList{"none"};
    QTest::newRow("1E-3 to 9.9E-3, one power at the end")
        << QVector<double>{1e-3, 9.9e-3} << QStringList{"1E-3", "2E-3", "5E-3"}
        << QStringList{"3e-3", "4e-3", "6e-3", "7e-3", "8e-3", "9e-3"};
}

void ChartAxisTickersTest::logAxisLabels()
{
    QFETCH(QVector<double>, currents);
    QFETCH(QStringList, labels);
    QFETCH(QStringList, subTicks);

    ChartSeriesSet set;
    const ChartSeriesSet* shown = &defaults_.series;
    if (!currents.isEmpty()) {
        for (int i = 0; i < currents.size(); ++i) set.At(Chart::LnIV, 0).Append(0.1 * (i + 1), currents[i]);
        shown = &set;
    }
    auto plot = MakeChart(Chart::LnIV);
    ShowChartSeries(*plot, Chart::LnIV, *shown);
    plot->replot();
    QCOMPARE(Labels(*plot->yAxis), labels);
    // Each tick is the value its label reads.
    const QVector<double> ticks = plot->yAxis->tickVector();
    QCOMPARE(ticks.size(), labels.size());
    for (int i = 0; i < ticks.size(); ++i) QCOMPARE(ticks[i], ReadLabel(labels[i]));

    const QCPRange range = plot->yAxis->range();
    QVERIFY(plot->yAxis->subTicks());
    const Generated generated = Generate(*plot->yAxis, range);
    QCOMPARE(generated.ticks, ticks);
    const QVector<double> expected = subTicks.isEmpty()                   ? WholeMultiplesOfPowers(range)
                                     : subTicks == QStringList{"none"} ? QVector<double>{}
                                                                         : Doubles(subTicks);
    QCOMPARE(generated.subTicks, expected);

    const QByteArray folder = qgetenv("CHART_RENDER_DIR");
    if (!folder.isEmpty())
        QVERIFY(plot->grab().save(QString::fromLocal8Bit(folder) + "/ChartLnIV-" + QTest::currentDataTag() + ".png"));
}

void ChartAxisTickersTest::scientificLabelsReadBackAsTheirTicks_data()
{
    QTest::addColumn<QString>("bias");  // empty: the default
    QTest::newRow("defaults") << QString();
    QTest::newRow("0.3 V") << QStringLiteral("0.3");
    QTest::newRow("0.5 V") << QStringLiteral("0.5");
    QTest::newRow("0.59 V") << QStringLiteral("0.59");
}

void ChartAxisTickersTest::scientificLabelsReadBackAsTheirTicks()
{
    QFETCH(QString, bias);
    MemoryWindow window;
    if (!bias.isEmpty()) window.fields.at(TextId::EditBias).Put(bias.toStdString());
    JunctionModel model;
    RunCalculation(window, model);

    const SeparatorGuard point(".");
    auto plot = MakeChart(Chart::IV);
    ShowChartSeries(*plot, Chart::IV, window.series);
    plot->replot();
    // The calculated range, then zoomed step by step into rectangles of
    // different shares of the plot area.
    const QRect area = plot->axisRect()->rect();
    const double shares[] = {0.6, 0.45, 0.3, 0.2, 0.1};
    for (int zoom = 0; zoom <= 5; ++zoom) {
        const QVector<double> ticks = plot->yAxis->tickVector();
        const QStringList labels = Labels(*plot->yAxis);
        const QString shown = labels.join(' ') + " on " + RangeText(plot->yAxis->range());
        QVERIFY2(ticks.size() >= (zoom == 0 ? 3 : 2), qPrintable(shown));
        for (int i = 0; i < ticks.size(); ++i) {
            QVERIFY2(ReadLabel(labels[i]) == ticks[i], qPrintable(shown));
            if (i > 0) QVERIFY2(OneTwoOrFiveTimesAPower(ReadLabel(labels[i]) - ReadLabel(labels[i - 1])), qPrintable(shown));
        }
        if (zoom == 5) break;
        const QSize size(qRound(area.width() * shares[zoom]), qRound(area.height() * shares[zoom]));
        const QPoint from = area.center() - QPoint(size.width() / 3, size.height() * 2 / 3);
        Drag(*plot, from, from + QPoint(size.width(), size.height()), Qt::LeftButton);
        plot->replot();
    }
}

void ChartAxisTickersTest::linearLabelsFollowTheirPattern_data()
{
    QTest::addColumn<Chart>("chart");
    QTest::addColumn<bool>("bottom");
    QTest::addColumn<QStringList>("labels");
    QTest::newRow("IV bottom") << Chart::IV << true
                               << QStringList{"-1.00", "-0.50", "0.00", "0.50", "1.00"};
    QTest::newRow("LnIV bottom") << Chart::LnIV << true
                                 << QStringList{"0.00", "0.20", "0.40", "0.60", "0.80", "1.00"};
    QTest::newRow("EnergyBand bottom") << Chart::EnergyBand << true
                                       << QStringList{"-3.0", "-2.0", "-1.0", "0.0", "1.0", "2.0", "3.0"};
    QTest::newRow("EnergyBand left") << Chart::EnergyBand << false
                                     << QStringList{"-3", "-2", "-1", "0", "1", "2", "3"};
    QTest::newRow("Voltage bottom") << Chart::Voltage << true
                                    << QStringList{"-3.0", "-2.0", "-1.0", "0.0", "1.0", "2.0", "3.0"};
    QTest::newRow("Voltage left") << Chart::Voltage << false
                                  << QStringList{"-3", "-2", "-1", "0", "1"};
}

void ChartAxisTickersTest::linearLabelsFollowTheirPattern()
{
    QFETCH(Chart, chart);
    QFETCH(bool, bottom);
    QFETCH(QStringList, labels);
    auto plot = DefaultChart(chart);
    QCOMPARE(Labels(bottom ? *plot->xAxis : *plot->yAxis), labels);
}

void ChartAxisTickersTest::smallestLabelStepHonoured_data()
{
    QTest::addColumn<Chart>("chart");
    QTest::addColumn<double>("smallestStep");
    QTest::newRow("IV") << Chart::IV << 0.01;
    QTest::newRow("LnIV") << Chart::LnIV << 0.01;
    QTest::newRow("EnergyBand") << Chart::EnergyBand << 0.001;
    QTest::newRow("Voltage") << Chart::Voltage << 0.01;
}

void ChartAxisTickersTest::smallestLabelStepHonoured()
{
    QFETCH(double, smallestStep);
    QFETCH(Chart, chart);
    auto plot = MakeChart(chart);
    ShowChartSeries(*plot, chart, defaults_.series);
    // Zoomed in far enough that QCustomPlot alone would choose a smaller step.
    plot->xAxis->setRange(0.1, 0.1 + smallestStep * 1.5);
    plot->replot();
    const QVector<double> ticks = plot->xAxis->tickVector();
    QVERIFY(!ticks.isEmpty());
    for (int i = 1; i < ticks.size(); ++i) QVERIFY2(ticks[i] - ticks[i - 1] >= smallestStep * (1 - 1e-9), qPrintable(QString::number(ticks[i] - ticks[i - 1])));
    // A wider range is not affected.
    plot->xAxis->setRange(0.1, 0.1 + smallestStep * 100);
    plot->replot();
    QVERIFY(plot->xAxis->tickVector().size() >= 3);
}

int RunChartAxisTickersTest(int argc, char** argv)
{
    ChartAxisTickersTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ChartAxisTickersTest.moc"
