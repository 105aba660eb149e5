#include "ChartAxisTickers.h"

#include "AxisLabelValues.h"

#include <algorithm>
#include <cmath>

PatternAxisTicker::PatternAxisTicker(AxisLabelPattern pattern, double smallestStep)
    : pattern_(pattern), smallestStep_(smallestStep)
{
}

double PatternAxisTicker::getTickStep(const QCPRange& range)
{
    // QCustomPlot's own wanted step: about tickCount() labels over the range.
    const double wanted = range.size() / (tickCount() + 1e-10);
    const LinearLabels labels = LinearLabelValues(range.lower, range.upper, wanted, smallestStep_, pattern_);
    if (labels.Step > 0.0) return labels.Step;
    return std::max(QCPAxisTicker::getTickStep(range), smallestStep_);
}

QVector<double> PatternAxisTicker::createTickVector(double tickStep, const QCPRange& range)
{
    const LinearLabels labels = LinearLabelValues(range.lower, range.upper, tickStep, smallestStep_, pattern_);
    if (labels.Values.empty()) return QCPAxisTicker::createTickVector(tickStep, range);
    return QVector<double>(labels.Values.begin(), labels.Values.end());
}

QString PatternAxisTicker::getTickLabel(double tick, const QLocale&, QChar, int)
{
    return QString::fromStdString(FormatAxisLabel(tick, pattern_));
}

LogPatternAxisTicker::LogPatternAxisTicker(AxisLabelPattern pattern) : pattern_(pattern)
{
    setLogBase(10.0);
    setSubTickCount(8);
}

void LogPatternAxisTicker::generate(const QCPRange& range, const QLocale& locale, QChar formatChar, int precision,
                                    QVector<double>& ticks, QVector<double>* subTicks, QVector<QString>* tickLabels)
{
    if (!(range.lower > 0) || !std::isfinite(range.upper) || !(range.upper > range.lower)) {
        QCPAxisTickerLog::generate(range, locale, formatChar, precision, ticks, subTicks, tickLabels);
        return;
    }
    const LogLabels values = LogLabelValues(range.lower, range.upper);
    ticks = QVector<double>(values.Labels.begin(), values.Labels.end());
    if (subTicks) *subTicks = QVector<double>(values.SubTicks.begin(), values.SubTicks.end());
    if (tickLabels) *tickLabels = createLabelVector(ticks, locale, formatChar, precision);
}

QString LogPatternAxisTicker::getTickLabel(double tick, const QLocale&, QChar, int)
{
    return QString::fromStdString(FormatAxisLabel(tick, pattern_));
}
