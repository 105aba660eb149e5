#include "charts/ChartAxisTickers.h"

#include "charts/AxisLabelValues.h"
#include "NumberText.h"

#include <algorithm>
#include <cmath>

TickMemo::Request TickMemo::Of(const QCPAxisTicker& ticker, const QCPRange& range, const QLocale& locale,
                               QChar formatChar, int precision, const QVector<double>* subTicks,
                               const QVector<QString>* tickLabels)
{
    const auto* log = dynamic_cast<const QCPAxisTickerLog*>(&ticker);
    return {range.lower,
            range.upper,
            locale,
            formatChar,
            precision,
            subTicks != nullptr,
            tickLabels != nullptr,
            DecimalSeparator(),
            ticker.tickStepStrategy(),
            ticker.tickCount(),
            ticker.tickOrigin(),
            log ? log->logBase() : 0.0,
            log ? log->subTickCount() : 0};
}

void TickMemo::Serve(const Request& request, QVector<double>& ticks, QVector<double>* subTicks,
                     QVector<QString>* tickLabels, const std::function<void()>& generate)
{
    if (last_ != request) {
        last_.reset();
        generate();
        ticks_ = ticks;
        subTicks_ = subTicks ? *subTicks : QVector<double>();
        labels_ = tickLabels ? *tickLabels : QVector<QString>();
        last_ = request;
        return;
    }
    ticks = ticks_;
    if (subTicks) *subTicks = subTicks_;
    if (tickLabels) *tickLabels = labels_;
}

PatternAxisTicker::PatternAxisTicker(AxisLabelPattern pattern, double smallestStep)
    : pattern_(pattern), smallestStep_(smallestStep)
{
}

void PatternAxisTicker::generate(const QCPRange& range, const QLocale& locale, QChar formatChar, int precision,
                                 QVector<double>& ticks, QVector<double>* subTicks, QVector<QString>* tickLabels)
{
    memo_.Serve(TickMemo::Of(*this, range, locale, formatChar, precision, subTicks, tickLabels), ticks, subTicks,
                tickLabels, [&] {
                    QCPAxisTicker::generate(range, locale, formatChar, precision, ticks, subTicks, tickLabels);
                });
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

LogPatternAxisTicker::LogPatternAxisTicker(AxisLabelPattern pattern, const QCPAxis* axis)
    : pattern_(pattern), axis_(axis)
{
    setLogBase(10.0);
    setSubTickCount(8);
}

LogLabelRoom LogPatternAxisTicker::RoomNow() const
{
    if (!axis_ || !axis_->axisRect()) return {};
    const QRect area = axis_->axisRect()->rect();
    const QFontMetricsF metrics(axis_->tickLabelFont());
    if (axis_->orientation() == Qt::Vertical) return {static_cast<double>(area.height()), metrics.height()};
    // Side by side, a label needs its width and a space's before the next.
    double widest = 0.0;
    for (const char* text : {"1E-88", "1E+88", "8.8E-88"})
        widest = std::max(widest, metrics.horizontalAdvance(QString::fromLatin1(text)));
    return {static_cast<double>(area.width()), widest + metrics.horizontalAdvance(QLatin1Char(' '))};
}

void LogPatternAxisTicker::generate(const QCPRange& range, const QLocale& locale, QChar formatChar, int precision,
                                    QVector<double>& ticks, QVector<double>* subTicks, QVector<QString>* tickLabels)
{
    TickMemo::Request request = TickMemo::Of(*this, range, locale, formatChar, precision, subTicks, tickLabels);
    request.Thinning = LogThinningFor(range.lower, range.upper, RoomNow());
    memo_.Serve(request, ticks, subTicks, tickLabels, [&] {
        usedThinning_ = request.Thinning;
        Generate(range, locale, formatChar, precision, ticks, subTicks, tickLabels);
    });
}

void LogPatternAxisTicker::Generate(const QCPRange& range, const QLocale& locale, QChar formatChar, int precision,
                                    QVector<double>& ticks, QVector<double>* subTicks, QVector<QString>* tickLabels)
{
    if (!(range.lower > 0) || !std::isfinite(range.upper) || !(range.upper > range.lower)) {
        QCPAxisTickerLog::generate(range, locale, formatChar, precision, ticks, subTicks, tickLabels);
        return;
    }
    const LogLabels values = LogLabelValues(range.lower, range.upper, usedThinning_);
    ticks = QVector<double>(values.Labels.begin(), values.Labels.end());
    if (subTicks) *subTicks = QVector<double>(values.SubTicks.begin(), values.SubTicks.end());
    if (tickLabels) *tickLabels = createLabelVector(ticks, locale, formatChar, precision);
}

QString LogPatternAxisTicker::getTickLabel(double tick, const QLocale&, QChar, int)
{
    return QString::fromStdString(FormatAxisLabel(tick, pattern_));
}

void UseRoomyLogTicker(QCPAxis& axis, AxisLabelPattern pattern)
{
    axis.setTicker(QSharedPointer<QCPAxisTicker>(new LogPatternAxisTicker(pattern, &axis)));
    if (axis.property("watchesLabelRoom").toBool()) return;
    axis.setProperty("watchesLabelRoom", true);
    QCustomPlot* plot = axis.parentPlot();
    QObject::connect(plot, &QCustomPlot::afterLayout, &axis, [&axis, plot] {
        // The ticks were made before this layout placed the axis rectangle.
        const auto* ticker = dynamic_cast<const LogPatternAxisTicker*>(axis.ticker().data());
        if (ticker && axis.scaleType() == QCPAxis::stLogarithmic &&
            LogThinningFor(axis.range().lower, axis.range().upper, ticker->RoomNow()) != ticker->UsedThinning())
            plot->replot(QCustomPlot::rpQueuedReplot);
    });
}
