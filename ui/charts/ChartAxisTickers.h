#pragma once

#include "charts/AxisLabelText.h"
#include "charts/AxisLabelValues.h"

#include <qcustomplot.h>

#include <functional>
#include <optional>
#include <string>

// Tickers whose labels are the texts of AxisLabelText, generated at every
// replot with the current DecimalSeparator(): after a change of the separator
// a replot is all it takes to show the new label texts. Both place their labels
// only where the pattern writes the tick's value exactly (AxisLabelValues.h).

// The last request to a ticker and what it gave. A replot whose range and
// label settings did not change (most replots of most charts) takes the
// ticks and label texts kept here instead of working them out and formatting
// them again.
class TickMemo {
public:
    struct Request {
        double Lower;
        double Upper;
        QLocale Locale;
        QChar FormatChar;
        int Precision;
        bool SubTicks;
        bool Labels;
        std::string Separator;  // the labels' decimal separator
        QCPAxisTicker::TickStepStrategy Strategy;
        int TickCount;
        double TickOrigin;
        double LogBase;    // 0 on a linear axis
        int SubTickCount;  // on a log axis
        LogThinning Thinning{};  // on a log axis that measures its room
        bool operator==(const Request&) const = default;
    };
    static Request Of(const QCPAxisTicker& ticker, const QCPRange& range, const QLocale& locale, QChar formatChar,
                      int precision, const QVector<double>* subTicks, const QVector<QString>* tickLabels);

    // The outputs as `generate` (a ticker's own generate()) writes them for
    // `request`: from the memo when it is the last request.
    void Serve(const Request& request, QVector<double>& ticks, QVector<double>* subTicks,
               QVector<QString>* tickLabels, const std::function<void()>& generate);

private:
    std::optional<Request> last_;
    QVector<double> ticks_;
    QVector<double> subTicks_;
    QVector<QString> labels_;
};

// A linear axis: steps of 1, 2, 5 (for the fixed patterns also 2.5) times a
// power of ten near QCustomPlot's choice, never below the smallest label step
// of the axis (0: no smallest step), large enough that every label is exact.
class PatternAxisTicker : public QCPAxisTicker {
public:
    PatternAxisTicker(AxisLabelPattern pattern, double smallestStep);

    AxisLabelPattern Pattern() const { return pattern_; }
    double SmallestStep() const { return smallestStep_; }

    void generate(const QCPRange& range, const QLocale& locale, QChar formatChar, int precision, QVector<double>& ticks,
                  QVector<double>* subTicks, QVector<QString>* tickLabels) override;

protected:
    double getTickStep(const QCPRange& range) override;
    QVector<double> createTickVector(double tickStep, const QCPRange& range) override;
    QString getTickLabel(double tick, const QLocale& locale, QChar formatChar, int precision) override;

private:
    AxisLabelPattern pattern_;
    double smallestStep_;
    TickMemo memo_;
};

// A base-10 logarithmic axis labelled at every power of ten in its range
// (QCustomPlot's own log ticker thins them out to about its tick count), with
// sub-ticks at 2 … 9 times the powers. A range that holds one power of ten or
// none is labelled at finer exact mantissas (LogLabelValues).
//
// Given the axis it ticks, it measures the room its labels have (the axis
// rectangle's length, the tick label font's height or widest label) and, where
// decades crowd, labels every 2nd, 5th, 10th, … power only (LogThinning).
// The room is that of the last layout; when a layout finds one that thins
// otherwise (the chart resized or scaled), the chart is replotted once.
class LogPatternAxisTicker : public QCPAxisTickerLog {
public:
    explicit LogPatternAxisTicker(AxisLabelPattern pattern, const QCPAxis* axis = nullptr);

    AxisLabelPattern Pattern() const { return pattern_; }
    // The room the axis's labels have now; none without an axis.
    LogLabelRoom RoomNow() const;
    // The thinning of the last ticks made.
    const LogThinning& UsedThinning() const { return usedThinning_; }

    void generate(const QCPRange& range, const QLocale& locale, QChar formatChar, int precision, QVector<double>& ticks,
                  QVector<double>* subTicks, QVector<QString>* tickLabels) override;

protected:
    QString getTickLabel(double tick, const QLocale& locale, QChar formatChar, int precision) override;

private:
    void Generate(const QCPRange& range, const QLocale& locale, QChar formatChar, int precision,
                  QVector<double>& ticks, QVector<double>* subTicks, QVector<QString>* tickLabels);

    AxisLabelPattern pattern_;
    const QCPAxis* axis_ = nullptr;
    LogThinning usedThinning_;
    TickMemo memo_;
};

// Sets a logarithmic ticker that measures its labels' room on the axis, and
// has the chart replotted after a layout that changed that room.
void UseRoomyLogTicker(QCPAxis& axis, AxisLabelPattern pattern);
