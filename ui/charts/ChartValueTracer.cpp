#include "charts/ChartValueTracer.h"

#include "NumberText.h"

#include <QCoreApplication>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

QString ValueLine(const QString& quantity, double value, const QString& unit, bool shortNumbers = false)
{
    const std::string text = shortNumbers ? FormatShortNumberText(value) : FormatNumberText(value);
    return QStringLiteral("%1 = %2 %3").arg(quantity, QString::fromStdString(text), unit);
}

QString Translated(const char* context, const QString& words)
{
    return context ? QCoreApplication::translate(context, words.toUtf8().constData()) : words;
}

bool KeyBefore(const QCPGraphData& point, double key) { return point.key < key; }

}  // namespace

QString CurveWords(Chart chart, int index)
{
    const std::optional<CurveRow> row = RowAt(chart, index);
    return row ? QCoreApplication::translate("ChartValueTracer", row->Words) : QString();
}

ChartValueTracer::ChartValueTracer(QCustomPlot& plot, Chart chart) : QObject(&plot), plot_(plot), chart_(chart)
{
    const ChartRow& axes = RowOf(chart);
    words_.XQuantity = QString::fromUtf8(axes.X.Symbol);
    words_.XUnit = QString::fromUtf8(axes.X.Unit);
    for (int k = 0; k < ChartSeriesSet::SeriesCount(chart); ++k)
        words_.Curves.push_back({RowAt(chart, k) ? QString::fromUtf8(RowAt(chart, k)->Words) : QString(),
                                 QString::fromUtf8(axes.Y.Symbol), QString::fromUtf8(axes.Y.Unit)});
    words_.Context = "ChartValueTracer";
    Watch();
}

ChartValueTracer::ChartValueTracer(QCustomPlot& plot, TracerWords words)
    : QObject(&plot), plot_(plot), words_(std::move(words))
{
    Watch();
}

void ChartValueTracer::Watch()
{
    setObjectName(QStringLiteral("ChartValueTracer"));
    layer_ = plot_.layer(QString::fromUtf8(LayerName));
    if (!layer_) {
        plot_.addLayer(QString::fromUtf8(LayerName), plot_.layer(QStringLiteral("main")), QCustomPlot::limAbove);
        layer_ = plot_.layer(QString::fromUtf8(LayerName));
    }
    // Made now: a new child invalidates the layer's buffer, which the chart's
    // next replot rebuilds, not the first hover.
    Mark();
    plot_.setMouseTracking(true);
    hintTimer_.setSingleShot(true);
    hintTimer_.setInterval(HintDelayMilliseconds);
    connect(&hintTimer_, &QTimer::timeout, this, &ChartValueTracer::ShowHint);
    // A full replot shows new curves or ranges: the readout no longer fits.
    connect(&plot_, &QCustomPlot::beforeReplot, this, [this] {
        if (replottingMark_) return;  // the layer's own replot, done in full while buffers are rebuilt
        // Without a mark the layer shares the curves' buffer: a chart at rest
        // paints one buffer, not three (the layer's and the axes' above it).
        layer_->setMode(QCPLayer::lmLogical);
        if (mark_) mark_->setVisible(false);
        if (!shownText_.isEmpty()) {
            QToolTip::hideText();
            shownText_.clear();
        }
    });
    plot_.installEventFilter(this);
}

ChartValueTracer& ChartValueTracer::Of(QCustomPlot& plot, Chart chart)
{
    if (auto* existing = plot.findChild<ChartValueTracer*>(QString(), Qt::FindDirectChildrenOnly)) return *existing;
    return *new ChartValueTracer(plot, chart);
}

ChartValueTracer& ChartValueTracer::Of(QCustomPlot& plot, const TracerWords& words)
{
    if (auto* existing = plot.findChild<ChartValueTracer*>(QString(), Qt::FindDirectChildrenOnly)) return *existing;
    return *new ChartValueTracer(plot, words);
}

QString ChartValueTracer::HintText()
{
    return tr("右クリック: メニュー\n左ドラッグ: 拡大\n右ドラッグ: 移動\nダブルクリック: 元の範囲に戻す");
}

QCPItemTracer& ChartValueTracer::Mark()
{
    // Reconfiguring the chart clears its items, the mark among them.
    if (!mark_) {
        mark_ = new QCPItemTracer(&plot_);
        mark_->setLayer(layer_);
        mark_->setSelectable(false);
        mark_->setClipToAxisRect(true);
        mark_->setStyle(QCPItemTracer::tsCircle);
        mark_->setSize(11);
        mark_->setPen(QPen(Qt::black, 1));
        mark_->setBrush(Qt::NoBrush);
        mark_->position->setType(QCPItemPosition::ptPlotCoords);
        mark_->position->setAxes(plot_.xAxis, plot_.yAxis);
        mark_->setVisible(false);
    }
    return *mark_;
}

bool ChartValueTracer::IsShown() const { return mark_ && mark_->visible(); }

std::optional<TracedValue> ChartValueTracer::Trace(const QPointF& pos) const
{
    if (!QRectF(plot_.axisRect()->rect()).contains(pos)) return std::nullopt;
    return chart_ == std::optional<Chart>(Chart::EnergyBand) ? TraceBandDiagram(pos) : TraceNearestPoint(pos);
}

std::optional<TracedValue> ChartValueTracer::TraceNearestPoint(const QPointF& pos) const
{
    const QCPAxis& xAxis = *plot_.xAxis;
    const QRectF area = QRectF(plot_.axisRect()->rect()).adjusted(-0.5, -0.5, 0.5, 0.5);
    const double mouseKey = xAxis.pixelToCoord(pos.x());

    double best = std::numeric_limits<double>::infinity();  // squared pixels
    TracedValue traced;
    // Topmost curve first, so that of two equally near points the one drawn on
    // top (the operating point over its branch) is marked.
    for (int k = plot_.graphCount() - 1; k >= 0; --k) {
        const QCPAxis& yAxis = *plot_.graph(k)->valueAxis();
        const bool logarithmic = yAxis.scaleType() == QCPAxis::stLogarithmic;
        const auto data = plot_.graph(k)->data();
        const auto begin = data->constBegin();
        const auto end = data->constEnd();
        // Whether to look further in this direction: the x distance alone
        // grows with every point, so it ends the search once it exceeds the best.
        const auto consider = [&](QCPGraphDataContainer::const_iterator point) {
            const double dx = xAxis.coordToPixel(point->key) - pos.x();
            if (dx * dx >= best) return false;
            if (!std::isfinite(point->value) || (logarithmic && point->value <= 0.0)) return true;
            const double py = yAxis.coordToPixel(point->value);
            if (!area.contains(pos.x() + dx, py)) return true;
            const double dy = py - pos.y();
            if (dx * dx + dy * dy < best) {
                best = dx * dx + dy * dy;
                traced.Graph = k;
                traced.X = point->key;
                traced.Y = point->value;
            }
            return true;
        };
        const auto start = std::lower_bound(begin, end, mouseKey, KeyBefore);
        for (auto it = start; it != end && consider(it); ++it) {}
        for (auto it = start; it != begin && consider(it - 1); --it) {}
    }
    if (traced.Graph < 0) return std::nullopt;

    const TracerWords::Curve curve = traced.Graph < static_cast<int>(words_.Curves.size())
                                         ? words_.Curves[static_cast<std::size_t>(traced.Graph)]
                                         : TracerWords::Curve{plot_.graph(traced.Graph)->name(), QStringLiteral("y"), {}};
    traced.Text = Translated(words_.Context, curve.Words) + '\n' + ValueLine(words_.XQuantity, keyToX_ ? keyToX_(traced.X) : traced.X, words_.XUnit, shortNumbers_) + '\n' +
                  ValueLine(curve.YQuantity, traced.Y, curve.YUnit, shortNumbers_);
    return traced;
}

std::optional<TracedValue> ChartValueTracer::TraceBandDiagram(const QPointF& pos) const
{
    constexpr int Ec = RowOf(Curve::ConductionBand).Index, Ev = RowOf(Curve::ValenceBand).Index,
                  FermiN = RowOf(Curve::FermiLevelN).Index, FermiP = RowOf(Curve::FermiLevelP).Index;
    if (plot_.graphCount() <= FermiP) return std::nullopt;
    const auto ec = plot_.graph(Ec)->data();
    const auto ev = plot_.graph(Ev)->data();
    if (ec->isEmpty() || ec->size() != ev->size()) return std::nullopt;

    // The grid point nearest the mouse's x.
    const double mouseKey = plot_.xAxis->pixelToCoord(pos.x());
    auto it = std::lower_bound(ec->constBegin(), ec->constEnd(), mouseKey, KeyBefore);
    if (it == ec->constEnd() || (it != ec->constBegin() && mouseKey - (it - 1)->key < it->key - mouseKey)) --it;
    const int index = static_cast<int>(it - ec->constBegin());
    const double x = it->key;

    struct Level {
        int Graph;
        double Energy;
    };
    std::vector<Level> levels = {{Ec, it->value}, {Ev, ev->at(index)->value}};
    for (int fermi : {FermiN, FermiP}) {
        // A Fermi line is drawn between its first and last point only.
        const auto line = plot_.graph(fermi)->data();
        if (line->isEmpty()) continue;
        const QCPGraphData& first = *line->constBegin();
        const QCPGraphData& last = *(line->constEnd() - 1);
        if (x < first.key || x > last.key) continue;
        const double t = last.key > first.key ? (x - first.key) / (last.key - first.key) : 0.0;
        levels.push_back({fermi, first.value + (last.value - first.value) * t});
    }

    const Level* marked = &levels.front();
    for (const Level& level : levels)
        if (std::fabs(plot_.yAxis->coordToPixel(level.Energy) - pos.y()) <
            std::fabs(plot_.yAxis->coordToPixel(marked->Energy) - pos.y()))
            marked = &level;

    TracedValue traced{marked->Graph, x, marked->Energy, CurveWords(Chart::EnergyBand, marked->Graph)};
    traced.Text += '\n' + ValueLine(words_.XQuantity, x, words_.XUnit);
    for (const Level& level : levels) {
        const QString quantity = level.Graph == Ec   ? QString::fromUtf8(RowOf(Curve::ConductionBand).Key)
                                 : level.Graph == Ev ? QString::fromUtf8(RowOf(Curve::ValenceBand).Key)
                                                     : tr("フェルミ準位");
        traced.Text += '\n' + ValueLine(quantity, level.Energy, RowOf(Chart::EnergyBand).Y.Unit);
    }
    return traced;
}

void ChartValueTracer::MoveTo(const QPointF& pos)
{
    lastPos_ = pos;
    const std::optional<TracedValue> traced = Trace(pos);
    QString text = traced ? traced->Text : QString();
    if (traced && !note_.isEmpty()) text += QStringLiteral("\n") + note_;
    if (hintShowing_) text = text.isEmpty() ? HintText() : text + QStringLiteral("\n\n") + HintText();
    if (text.isEmpty()) {
        Hide();
        return;
    }

    QCPItemTracer& mark = Mark();
    const QPointF at = traced ? QPointF(traced->X, traced->Y) : QPointF();
    if (mark.visible() != traced.has_value() || mark.position->coords() != at) {
        mark.setVisible(traced.has_value());
        if (traced) mark.position->setAxes(plot_.xAxis, plot_.graph(traced->Graph)->valueAxis());
        mark.position->setCoords(at);
        ReplotMark();
    }
    shownText_ = text;
    QToolTip::showText(plot_.mapToGlobal(pos).toPoint(), text, &plot_);
}

void ChartValueTracer::Hide()
{
    if (mark_ && mark_->visible()) {
        mark_->setVisible(false);
        ReplotMark();
    }
    if (!shownText_.isEmpty()) {
        QToolTip::hideText();
        shownText_.clear();
    }
}

void ChartValueTracer::ReplotMark()
{
    replottingMark_ = true;
    // A buffer of its own while the mark moves: each move redraws the mark
    // alone. The first move after a full replot rebuilds the buffers once.
    layer_->setMode(QCPLayer::lmBuffered);
    layer_->replot();
    replottingMark_ = false;
}

void ChartValueTracer::ShowHint()
{
    hintGiven_ = true;
    hintShowing_ = true;
    MoveTo(lastPos_);
}

bool ChartValueTracer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &plot_) return false;
    switch (event->type()) {
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        lastPos_ = mouse->position();
        if (mouse->buttons() == Qt::NoButton)
            MoveTo(lastPos_);
        else
            Hide();  // a drag is under way
        break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        Hide();
        break;
    case QEvent::Enter:
        lastPos_ = static_cast<QEnterEvent*>(event)->position();
        if (!hintGiven_) hintTimer_.start();
        break;
    case QEvent::Leave:
        hintTimer_.stop();
        hintShowing_ = false;
        Hide();
        break;
    default:
        break;
    }
    return false;
}
