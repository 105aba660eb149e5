#include "export/ResultsOut.h"

#include "BandwellError.h"
#include "export/ChartMenuKey.h"
#include "charts/ChartNavigator.h"
#include "ConditionValues.h"
#include "language/ModelTexts.h"
#include "export/Printing.h"
#include "export/SaveFeedback.h"
#include "export/SaveFile.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>

namespace {

constexpr TextId AllTexts[] = {
    TextId::EditDonorDensity,     TextId::EditAcceptorDensity,     TextId::EditJunctionArea,
    TextId::EditBias,             TextId::LabelDonorDensity,       TextId::LabelAcceptorDensity,
    TextId::LabelJunctionArea,    TextId::LabelBias,               TextId::LabelDiffusionPotential,
    TextId::LabelDiffusionCurrentN, TextId::LabelDiffusionCurrentP,
};

bool IsInput(const std::string& key) { return key.ends_with("_input"); }

}  // namespace

QString InputsLine(const std::vector<ShownValue>& values)
{
    const std::vector<ShownValue> named = WithTranslatedNames(values);
    QStringList parts;
    for (const char* key : {"donor_density", "acceptor_density", "junction_area", "bias"})
        for (const ShownValue& value : named)
            if (value.Key == key)
                parts << QString::fromStdString(value.Name + ' ' + value.Text + ' ' + value.Unit).trimmed();
    return parts.join(QCoreApplication::translate("Separators", "、"));
}

ResultsOut::ResultsOut(ResultSources sources, QWidget& window)
    : QObject(&window), sources_(std::move(sources)), window_(window)
{
    setObjectName(QStringLiteral("ResultsOut"));
    for (const auto& [chart, plot] : sources_.Panels) {
        connect(&ChartNavigator::Of(*plot), &ChartNavigator::ContextMenuRequested, this,
                [this, chart = chart](const QPoint& globalPos) { OpenChartMenu(chart, globalPos); });
    }

    shortcuts_ = AddResultShortcuts(
        window, [this] { SaveEverything(); },
        [this] { PrintWidgetWithDialog(window_, &window_, [this](QPrinter& printer) { PrintWindow(printer); }); },
        [this] { CopyEveryValue(); });
    chartMenuActions_ << shortcuts_.SaveEverything << shortcuts_.PrintWindow << shortcuts_.CopyEveryValue;

    new ChartMenuKey(window, [this](const QPoint& globalPos) {
        const std::optional<Chart> chart = ChartAt(globalPos);
        if (chart) OpenChartMenu(*chart, globalPos);
        return chart.has_value();
    });
}

ResultsOut::Completed ResultsOut::Current() const
{
    Completed now;
    for (TextId id : AllTexts) now.Texts[id] = sources_.Shown->Field(id).Text();
    now.Values = MainWindowValues(*sources_.Shown, sources_.Model->Conditions.Substance);
    for (const auto& [chart, plot] : sources_.Panels) now.Charts.push_back(MainChartData(*sources_.Shown, chart));
    now.Record = RunRecordOf(sources_.Model->Parameters, ProgramVersion());
    now.Record.Notes = ConditionHeaderLines(sources_.Model->Conditions);
    return now;
}

SaveFeedback& ResultsOut::Feedback()
{
    // Made at the first save: its style sheet and fading effect cost the
    // start nothing.
    if (feedback_ == nullptr) feedback_ = new SaveFeedback(window_);
    return *feedback_;
}

ResultsOut::Completed ResultsOut::Last() const { return completed_ ? *completed_ : Current(); }

void ResultsOut::RunCompleted() { completed_ = Current(); }

void ResultsOut::AddChartMenuAction(QAction* action) { chartMenuActions_.append(action); }

void ResultsOut::AddValues(std::function<void(std::vector<ShownValue>&)> extend)
{
    valueExtenders_.push_back(std::move(extend));
}

void ResultsOut::AddCharts(std::function<void(std::vector<ExportChart>&)> extend)
{
    chartExtenders_.push_back(std::move(extend));
}

void ResultsOut::AddFiles(FolderWriter write) { fileWriters_.push_back(std::move(write)); }

std::vector<ShownValue> ResultsOut::ShownValues()
{
    std::vector<ShownValue> values = Last().Values;
    for (const auto& extend : valueExtenders_) extend(values);
    return values;
}

std::vector<ExportChart> ResultsOut::ExportCharts()
{
    const Completed last = Last();
    std::vector<ExportChart> charts;
    for (std::size_t i = 0; i < sources_.Panels.size(); ++i) charts.push_back({last.Charts[i], sources_.Panels[i].second, {}});
    for (const auto& extend : chartExtenders_) extend(charts);
    return charts;
}

std::vector<ResultsOut::Difference> ResultsOut::Differences() const
{
    // Typed but not yet calculated inputs are no difference: the echoes and
    // results are.
    const std::vector<ShownValue> run = Last().Values;
    const std::vector<ShownValue> shown = MainWindowValues(*sources_.Shown, sources_.Model->Conditions.Substance);
    std::vector<Difference> differences;
    for (std::size_t i = 0; i < run.size() && i < shown.size(); ++i)
        if (!IsInput(run[i].Key) && run[i].Text != shown[i].Text)
            differences.push_back({run[i].Key, run[i].Name, shown[i].Text, run[i].Text});
    return differences;
}

RunRecord ResultsOut::Run() const
{
    RunRecord record = Last().Record;
    for (const Difference& d : Differences())
        record.Notes.push_back("the window shows " + d.Key + " " + d.Shown + ", this run " + d.Run);
    return record;
}

void ResultsOut::SaveEverythingInto(const QString& folder)
{
    // Counted as written, the files of the extenders (numerical-values.txt) too.
    const QStringList paths =
        ::SaveEverything(folder, ExportCharts(), ShownValues(), Run(), ImageFormat::Png, fileWriters_);
    Feedback().Show(tr("%1 個のファイル (グラフの CSV と画像、values.txt) を %2 に保存しました")
                        .arg(paths.size())
                        .arg(QDir::toNativeSeparators(folder)));
}

void ResultsOut::SaveEverything()
{
    const QString folder = AskFolderForEverything(window_);
    if (folder.isEmpty()) return;
    int earlier = 0;
    for (const QString& path : EverythingPaths(folder, ExportCharts(), ImageFormat::Png))
        if (QFileInfo(path).isFile()) ++earlier;
    if (earlier > 0 &&
        QMessageBox::question(&window_, tr("上書きの確認"),
                              tr("%1 には前に保存した %2 個のファイルがあります。上書きしますか？")
                                  .arg(QDir::toNativeSeparators(folder))
                                  .arg(earlier),
                              QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Cancel) != QMessageBox::Yes)
        return;
    SaveEverythingInto(folder);
}

void ResultsOut::CopyEveryValue()
{
    std::string notes;
    for (const Difference& d : Differences())
        notes += tr("# 画面の %1 は %2 ですが、この計算では %3 です\n")
                     .arg(QString::fromStdString(d.Name), QString::fromStdString(d.Shown), QString::fromStdString(d.Run))
                     .toStdString();
    QGuiApplication::clipboard()->setText(QString::fromStdString(notes + ValueTable(ShownValues())));
}

void ResultsOut::PrintWindow(QPrinter& printer)
{
    const Completed last = Last();
    QStringList header{tr("計算条件: %1").arg(InputsLine(last.Values))};
    if (!Differences().empty()) header << tr("(画面の表示はこの計算と異なっていたため、この計算の値で印刷しています)");
    // The window as the run left it, then as it was.
    std::map<TextId, std::string> now;
    for (TextId id : AllTexts) now[id] = sources_.Shown->Field(id).Text();
    for (TextId id : AllTexts) sources_.Shown->Field(id).SetText(last.Texts.at(id));
    try {
        PrintWidget(window_, printer, header);
    } catch (...) {
        for (TextId id : AllTexts) sources_.Shown->Field(id).SetText(now[id]);
        throw;
    }
    for (TextId id : AllTexts) sources_.Shown->Field(id).SetText(now[id]);
}

std::optional<Chart> ResultsOut::ChartAt(const QPoint& globalPos) const
{
    for (const auto& [chart, plot] : sources_.Panels)
        if (plot->isVisible() && plot->rect().contains(plot->mapFromGlobal(globalPos))) return chart;
    return std::nullopt;
}

QMenu* ResultsOut::OpenChartMenu(Chart chart, const QPoint& globalPos)
{
    return OpenChartContextMenu(TargetOf(chart), chartMenuActions_, &window_, globalPos);
}

QCustomPlot& ResultsOut::Panel(Chart chart) const
{
    for (const auto& [shown, plot] : sources_.Panels)
        if (shown == chart) return *plot;
    throw BandwellError("No panel for the chart");
}

ChartMenuTarget ResultsOut::TargetOf(Chart chart)
{
    QCustomPlot* plot = &Panel(chart);
    return {[this, plot] {
                for (ExportChart& exported : ExportCharts())
                    if (exported.Plot == plot) return exported;
                return ExportChart{};
            },
            [this] { return Run(); }};
}
