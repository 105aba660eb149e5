// Where the linear axis labels go: steps of 1, 2, 5 (2.5) times a power of
// ten that the label pattern writes exactly; where a logarithmic axis whose
// decades crowd keeps its labels: whole powers, one label apart.

#include "ChartTestSupport.h"
#include "charts/AxisLabelValues.h"

#include <cmath>
#include <limits>

Q_DECLARE_METATYPE(AxisLabelPattern)

class AxisLabelValuesTest : public QObject {
    Q_OBJECT

private slots:
    void linearLabelsAreExact_data();
    void linearLabelsAreExact();
    void crowdedDecadesAreThinned_data();
    void crowdedDecadesAreThinned();
};

void AxisLabelValuesTest::linearLabelsAreExact_data()
{
    QTest::addColumn<AxisLabelPattern>("pattern");
    QTest::addColumn<double>("lower");
    QTest::addColumn<double>("upper");
    QTest::addColumn<double>("wantedStep");
    QTest::addColumn<double>("smallestStep");
    QTest::addColumn<QString>("labels");  // the labels within the range

    const auto sci = AxisLabelPattern::Scientific;
    const auto upTo3 = AxisLabelPattern::FixedUpToThree;
    QTest::newRow("scientific never 2.5") << sci << 0.0 << 1.0 << 0.25 << 0.0 << "0E+0 2E-1 4E-1 6E-1 8E-1 1E+0";
    QTest::newRow("fixed takes 2.5") << upTo3 << 0.0 << 1.0 << 0.25 << 0.0 << "0 0.25 0.5 0.75 1";
    QTest::newRow("0.0025 not written by three decimals") << upTo3 << 0.0 << 0.01 << 0.0025 << 0.0 << "0 0.005 0.01";
    QTest::newRow("smallest step") << AxisLabelPattern::FixedTwoToThree << 0.1 << 0.115 << 0.003 << 0.01 << "0.10 0.11";
    QTest::newRow("scientific steps grow to two digits") << sci << 1.2e-3 << 1.3e-3 << 2e-5 << 0.0 << "1.2E-3 1.3E-3";
    QTest::newRow("no exact label in a narrow range") << sci << 1.23e-3 << 1.29e-3 << 1.2e-5 << 0.0 << "";
    QTest::newRow("through zero") << sci << -2.3e-13 << 2e-3 << 4.6e-4 << 0.0 << "0E+0 5E-4 1E-3 1.5E-3 2E-3";
    QTest::newRow("negative, 2 x 10^n") << sci << -9e-6 << -1e-6 << 1.7e-6 << 0.0 << "-8E-6 -6E-6 -4E-6 -2E-6";
    QTest::newRow("far from zero, last decimal")
        << AxisLabelPattern::FixedOneToThree << 2.8585 << 2.8605 << 0.0004 << 0.001 << "2.859 2.86";
    QTest::newRow("no step wanted") << sci << 0.0 << 1.0 << 0.0 << 0.0 << "";
    QTest::newRow("infinite range") << sci << 0.0 << std::numeric_limits<double>::infinity() << 1.0 << 0.0 << "";
}

void AxisLabelValuesTest::linearLabelsAreExact()
{
    QFETCH(AxisLabelPattern, pattern);
    QFETCH(double, lower);
    QFETCH(double, upper);
    QFETCH(double, wantedStep);
    QFETCH(double, smallestStep);
    QFETCH(QString, labels);

    const LinearLabels values = LinearLabelValues(lower, upper, wantedStep, smallestStep, pattern);
    QStringList shown;
    for (double value : values.Values)
        if (value >= lower && value <= upper) {
            const std::string text = FormatAxisLabel(value, pattern, ".");
            shown << QString::fromStdString(text);
            QCOMPARE(ReadLabel(QString::fromStdString(text)), value);  // the tick is the value its label reads
        }
    QCOMPARE(shown.join(' '), labels);
    // Whole multiples of the step, one beyond each end at most.
    for (std::size_t i = 1; i < values.Values.size(); ++i)
        QVERIFY(std::fabs(values.Values[i] - values.Values[i - 1] - values.Step) <= values.Step * 1e-9);
    if (!values.Values.empty()) {
        QVERIFY(values.Values.front() <= lower && values.Values.front() > lower - values.Step);
        QVERIFY(values.Values.back() >= upper && values.Values.back() < upper + values.Step);
    }
}

namespace {

// The rungs 1, 2, 5, 10, 20, 50, … up to `limit`.
QList<int> DecadeLadder(int limit)
{
    QList<int> rungs;
    for (int power = 1; power <= limit; power *= 10)
        for (int mantissa : {1, 2, 5})
            if (mantissa * power <= limit) rungs << mantissa * power;
    return rungs;
}

int ExponentOf(double power) { return static_cast<int>(std::lround(std::log10(power))); }

}  // namespace

void AxisLabelValuesTest::crowdedDecadesAreThinned_data()
{
    QTest::addColumn<double>("lower");
    QTest::addColumn<double>("upper");
    QTest::addColumn<double>("axisPixels");
    QTest::addColumn<double>("labelPixels");
    // The log I-V chart's axis of about 280 pixels with 12-pixel labels about
    // 16 high: room enough at 300 K, crowded at 77 K and beyond.
    QTest::newRow("defaults before any run") << 1e-15 << 1.0 << 280.0 << 16.0;
    QTest::newRow("eighteen decades") << 3e-20 << 5e-2 << 280.0 << 15.0;
    QTest::newRow("77 K, some 70 decades") << 1.6e-72 << 2.4e-3 << 265.0 << 16.0;
    QTest::newRow("just crowded") << 1e-17 << 1.0 << 270.0 << 16.0;
    QTest::newRow("a hundred and eighty decades") << 1e-183 << 1e-3 << 280.0 << 16.0;
    QTest::newRow("a small screen") << 1.6e-72 << 2.4e-3 << 130.0 << 8.0;
    QTest::newRow("a projector at twice the size") << 1.6e-72 << 2.4e-3 << 530.0 << 32.0;
    QTest::newRow("no room known") << 1.6e-72 << 2.4e-3 << 0.0 << 16.0;
    QTest::newRow("one decade") << 2e-4 << 5e-3 << 20.0 << 16.0;
}

void AxisLabelValuesTest::crowdedDecadesAreThinned()
{
    QFETCH(double, lower);
    QFETCH(double, upper);
    QFETCH(double, axisPixels);
    QFETCH(double, labelPixels);

    const LogThinning thinning = LogThinningFor(lower, upper, {axisPixels, labelPixels});
    const LogLabels labels = LogLabelValues(lower, upper, thinning);
    const double decadePixels = axisPixels / std::log10(upper / lower);
    const bool twoPowers = std::floor(std::log10(upper)) - std::ceil(std::log10(lower)) >= 1;
    if (axisPixels == 0.0 || decadePixels >= labelPixels || !twoPowers) {
        // Room for every label: the axis as it has always been labelled.
        QCOMPARE(thinning.LabelDecades, 1);
        const LogLabels every = LogLabelValues(lower, upper);
        QCOMPARE(labels.Labels, every.Labels);
        QCOMPARE(labels.SubTicks, every.SubTicks);
        return;
    }
    // The first rung of 2, 5, 10, … whose labels do not overlap.
    const int n = thinning.LabelDecades;
    QVERIFY(DecadeLadder(n).contains(n) && n > 1);
    QVERIFY2(n * decadePixels >= labelPixels, qPrintable(QString::number(n)));
    const QList<int> rungs = DecadeLadder(n);
    QVERIFY(rungs.at(rungs.size() - 2) * decadePixels < labelPixels);

    QVERIFY(labels.Labels.size() >= 2);
    for (std::size_t i = 0; i < labels.Labels.size(); ++i) {
        const double value = labels.Labels[i];
        QVERIFY(value >= lower && value <= upper);
        const std::string text = FormatAxisLabel(value, AxisLabelPattern::Scientific, ".");
        QCOMPARE(ParseNumberText(text), value);  // a whole power, read back exactly
        QCOMPARE(text.substr(0, 2), std::string("1E"));
        QCOMPARE(ExponentOf(value) % n, 0);
        if (i > 0) {
            // Neighbours one label apart at least, with no power of the step between.
            const double apart = std::log10(value / labels.Labels[i - 1]) * decadePixels;
            QVERIFY2(apart >= labelPixels - 1e-9, qPrintable(QString::number(apart)));
            QCOMPARE(ExponentOf(value) - ExponentOf(labels.Labels[i - 1]), n);
        }
    }
    // Every power of the step within the range is labelled.
    QVERIFY(labels.Labels.front() / std::pow(10.0, n) < lower);
    QVERIFY(labels.Labels.back() * std::pow(10.0, n) > upper);

    // The sub-ticks: powers between the labels at a divisor of the step, kept apart.
    const int s = thinning.SubTickDecades;
    if (s == 0) {
        QVERIFY(labels.SubTicks.empty());
        QVERIFY(decadePixels < LeastSubTickPixels);
        return;
    }
    QVERIFY(n % s == 0 && s < n && DecadeLadder(s).contains(s));
    QVERIFY(s * decadePixels >= LeastSubTickPixels);
    QVERIFY(!labels.SubTicks.empty());
    for (double tick : labels.SubTicks) {
        QVERIFY(tick >= lower && tick <= upper);
        QCOMPARE(ParseNumberText(FormatAxisLabel(tick, AxisLabelPattern::Scientific, ".")), tick);
        QCOMPARE(ExponentOf(tick) % s, 0);
        QVERIFY(ExponentOf(tick) % n != 0);
    }
}

int RunAxisLabelValuesTest(int argc, char** argv)
{
    AxisLabelValuesTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "AxisLabelValuesTest.moc"
