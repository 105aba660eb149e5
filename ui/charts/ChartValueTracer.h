#pragma once

#include "ChartSeries.h"

#include <qcustomplot.h>

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <optional>
#include <vector>

// The curve a series draws, in Japanese words for the readout: 順方向,
// 動作点, 逆方向, 伝導帯端 Ec, 価電子帯端 Ev, フェルミ準位 (n 側), フェルミ準位
// (p 側), 電位.
QString CurveWords(Chart chart, int index);

// The words of a chart outside the main window: its x quantity and unit,
// and for each graph, by index, the curve's words and its y quantity and unit.
// The curves' words are source texts of `Context`, translated each time the
// readout is shown (so that they follow a switch of language); without a
// context they are shown as given.
struct TracerWords {
    struct Curve {
        QString Words;
        QString YQuantity;
        QString YUnit;
    };
    QString XQuantity;
    QString XUnit;
    std::vector<Curve> Curves;
    const char* Context = nullptr;
};

// What the readout shows for one mouse position.
struct TracedValue {
    int Graph = -1;  // the graph whose point is marked
    double X = 0.0;  // the marked point, in the chart's units
    double Y = 0.0;
    QString Text;  // the curve's name, then the values with their units
};

// The value under the cursor of one chart. Moving the mouse over the plot
// area marks the nearest point of the nearest curve (in pixels, among the
// points inside the plot area) and shows its name and values in a tooltip;
// on the band diagram the mark sits at the mouse's position across the
// grid and the tooltip lists Ec, Ev and, where its line is drawn, the Fermi
// level there. Leaving the chart or pressing a button (a drag starting)
// removes both. The mark is drawn on a buffered layer of its own, so a move
// repaints only that layer, never the curves.
//
// The first time the mouse rests on the chart in a run of the program, a
// hint on the mouse actions joins the tooltip until the mouse leaves.
class ChartValueTracer : public QObject {
    Q_OBJECT

public:
    ChartValueTracer(QCustomPlot& plot, Chart chart);
    // For any other chart: the nearest point of any graph, read against the
    // graph's own value axis (left or right).
    ChartValueTracer(QCustomPlot& plot, TracerWords words);

    // The tracer of a plot, created on first use.
    static ChartValueTracer& Of(QCustomPlot& plot, Chart chart);
    static ChartValueTracer& Of(QCustomPlot& plot, const TracerWords& words);

    // A last line under the values while not empty, e.g. whose inputs the
    // grey pinned curves are.
    void SetNote(const QString& note) { note_ = note; }
    // The x the readout names for a point's key, where the axis draws x
    // through a mapping (the position out to the contacts); none: the key.
    void SetKeyToX(std::function<double(double)> keyToX) { keyToX_ = std::move(keyToX); }
    // Values with four significant digits (FormatShortNumberText), as the
    // windows beside the main one show them; the main charts keep fifteen.
    void SetShortNumbers(bool shortNumbers) { shortNumbers_ = shortNumbers; }

    // The point and texts for a position in the plot's pixels; nothing
    // outside the plot area or when no curve has a point inside it.
    std::optional<TracedValue> Trace(const QPointF& pos) const;

    // What a mouse move without a button does.
    void MoveTo(const QPointF& pos);
    void Hide();

    bool IsShown() const;
    // The tooltip's text while shown, the hint included.
    QString ShownText() const { return shownText_; }

    static QString HintText();
    static constexpr int HintDelayMilliseconds = 600;

    static constexpr const char* LayerName = "valueTracer";

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QCPItemTracer& Mark();
    void ReplotMark();
    void ShowHint();
    std::optional<TracedValue> TraceNearestPoint(const QPointF& pos) const;
    std::optional<TracedValue> TraceBandDiagram(const QPointF& pos) const;

    void Watch();

    QCustomPlot& plot_;
    std::optional<Chart> chart_;  // a chart of the main window
    TracerWords words_;
    QString note_;
    std::function<double(double)> keyToX_;
    bool shortNumbers_ = false;
    QCPLayer* layer_ = nullptr;
    QPointer<QCPItemTracer> mark_;
    QString shownText_;
    QPointF lastPos_;
    bool replottingMark_ = false;
    bool inside_ = false;
    QTimer hintTimer_;
    bool hintGiven_ = false;
    bool hintShowing_ = false;
};
