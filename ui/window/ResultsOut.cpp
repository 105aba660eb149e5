#include "ResultsOut.h"

#include "Bandwell.h"
#include "ChartNavigator.h"
#include "Clipboard.h"
#include "HandlerGuard.h"
#include "LastFolder.h"
#include "Printing.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>

namespace {


const char* const SelectableLabels[] = {"LabelDonorDensity",       "LabelAcceptorDensity",   "LabelJunctionArea",
                                        "LabelBias",               "LabelDiffusionPotential", "LabelDiffusionCurrentN",
                                        "LabelDiffusionCurrentP"};

bool IsMenuKey(const QKeyEvent& key)
{
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    return (key.key() == Qt::Key_Menu && modifiers == Qt::NoModifier) ||
           (key.key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier);
}

}  // namespace

ResultsOut::ResultsOut(TFormBandwell& window) : QObject(&window), window_(window)
{
    setObjectName(QStringLiteral("ResultsOut"));
    for (const char* name : SelectableLabels) {
        if (auto* label = window.findChild<QLabel*>(QString::fromLatin1(name))) {
            label->setTextInteractionFlags(Qt::TextSelectableByMouse);
            // Selecting with the mouse must not put the label into the tab order.
            label->setFocusPolicy(Qt::NoFocus);
        }
    }

    for (Chart chart : AllCharts) {
        connect(&ChartNavigator::Of(window.ChartPanel(chart)), &ChartNavigator::ContextMenuRequested, this,
                [this, chart](const QPoint& globalPos) { OpenChartMenu(chart, globalPos); });
    }

    const std::tuple<const char*, QKeySequence, std::function<void()>> shortcuts[] = {
        {"SaveEverything", QKeySequence(Qt::CTRL | Qt::Key_S), [this] { AskAndSaveEverything(); }},
        {"PrintWindow", QKeySequence(Qt::CTRL | Qt::Key_P), [this] { AskAndPrintWindow(); }},
        {"CopyEveryValue", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), [this] { CopyEveryValue(); }},
    };
    for (const auto& [name, keys, handler] : shortcuts) {
        auto* action = new QAction(&window);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, Guarded(handler));
        window.addAction(action);
    }

    // The Menu key goes to the focused control; with the mouse over a chart it
    // opens that chart's menu instead.
    qApp->installEventFilter(this);
}

void ResultsOut::AddChartMenuAction(QAction* action) { chartMenuActions_.append(action); }

void ResultsOut::AddValues(std::function<void(std::vector<ShownValue>&)> extend)
{
    valueExtenders_.push_back(std::move(extend));
}

void ResultsOut::AddCharts(std::function<void(std::vector<ExportChart>&)> extend)
{
    chartExtenders_.push_back(std::move(extend));
}

void ResultsOut::AddFiles(std::function<void(const QString& folder)> write) { fileWriters_.push_back(std::move(write)); }

std::vector<ShownValue> ResultsOut::ShownValues()
{
    std::vector<ShownValue> values = MainWindowValues(window_);
    for (const auto& extend : valueExtenders_) extend(values);
    return values;
}

std::vector<ExportChart> ResultsOut::ExportCharts()
{
    std::vector<ExportChart> charts;
    for (Chart chart : AllCharts) charts.push_back({MainChartData(window_, chart), &window_.ChartPanel(chart)});
    for (const auto& extend : chartExtenders_) extend(charts);
    return charts;
}

RunRecord ResultsOut::Run() const { return RunRecordOf(window_.Model().Parameters, ProgramVersion()); }

void ResultsOut::SaveEverythingInto(const QString& folder)
{
    ::SaveEverything(folder, ExportCharts(), ShownValues(), Run(), ImageFormat::Png);
    for (const auto& write : fileWriters_) write(folder);
}

void ResultsOut::CopyEveryValue() { CopyValues(ShownValues()); }

std::optional<Chart> ResultsOut::ChartAt(const QPoint& globalPos) const
{
    for (Chart chart : AllCharts) {
        QCustomPlot& plot = window_.ChartPanel(chart);
        if (plot.isVisible() && plot.rect().contains(plot.mapFromGlobal(globalPos))) return chart;
    }
    return std::nullopt;
}

QMenu* ResultsOut::OpenChartMenu(Chart chart, const QPoint& globalPos)
{
    return OpenChartContextMenu(TargetOf(chart), chartMenuActions_, &window_, globalPos);
}

bool ResultsOut::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !IsMenuKey(*static_cast<QKeyEvent*>(event))) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != &window_ || !window_.isActiveWindow()) return false;
    const QPoint cursor = QCursor::pos();
    const std::optional<Chart> chart = ChartAt(cursor);
    if (!chart) return false;
    OpenChartMenu(*chart, cursor);
    return true;
}

ChartMenuTarget ResultsOut::TargetOf(Chart chart)
{
    QCustomPlot* plot = &window_.ChartPanel(chart);
    return {[this, plot] {
                for (ExportChart& exported : ExportCharts())
                    if (exported.Plot == plot) return exported;
                return ExportChart{};
            },
            [this] { return Run(); }};
}

void ResultsOut::AskAndSaveEverything()
{
    KeepDialogSettingsInThisRun();
    const QString folder =
        QFileDialog::getExistingDirectory(&window_, QStringLiteral("すべてを保存するフォルダ"), LastFolder());
    if (folder.isEmpty()) return;
    LastFolder() = folder;
    SaveEverythingInto(folder);
}

void ResultsOut::AskAndPrintWindow() { PrintWidgetWithDialog(window_, &window_); }
