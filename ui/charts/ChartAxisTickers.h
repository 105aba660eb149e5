#pragma once

#include "AxisLabelText.h"

#include <qcustomplot.h>

// Tickers whose labels are the texts of AxisLabelText, generated at every
// replot with the current DecimalSeparator(): after a change of the separator
// a replot is all it takes to show the new label texts.

// A linear axis: QCustomPlot's choice of readable steps, never below the
// smallest label step of the axis (0: no smallest step).
class PatternAxisTicker : public QCPAxisTicker {
public:
    PatternAxisTicker(AxisLabelPattern pattern, double smallestStep);

    AxisLabelPattern Pattern() const { return pattern_; }
    double SmallestStep() const { return smallestStep_; }

protected:
    double getTickStep(const QCPRange& range) override;
    QString getTickLabel(double tick, const QLocale& locale, QChar formatChar, int precision) override;

private:
    AxisLabelPattern pattern_;
    double smallestStep_;
};

// A base-10 logarithmic axis labelled at every power of ten in its range
// (QCustomPlot's own log ticker thins them out to about its tick count), with
// eight sub-ticks per decade at 2 … 9 times the power. A range that holds fewer
// than two powers of ten is left to QCustomPlot's log ticker.
class LogPatternAxisTicker : public QCPAxisTickerLog {
public:
    explicit LogPatternAxisTicker(AxisLabelPattern pattern);

    AxisLabelPattern Pattern() const { return pattern_; }

    // 10^exponent as the double nearest to it (exact decimal parse, no
    // accumulated products).
    static double PowerOfTen(int exponent);

protected:
    QVector<double> createTickVector(double tickStep, const QCPRange& range) override;
    QString getTickLabel(double tick, const QLocale& locale, QChar formatChar, int precision) override;

private:
    AxisLabelPattern pattern_;
};
