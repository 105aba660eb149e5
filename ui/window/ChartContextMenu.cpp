#include "ChartContextMenu.h"

#include "ChartPanels.h"
#include "Clipboard.h"
#include "HandlerGuard.h"
#include "LastFolder.h"
#include "Printing.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>

namespace {

QString PngFilter() { return QCoreApplication::translate("ChartContextMenu", "PNG 画像 (*.png)"); }
QString SvgFilter() { return QCoreApplication::translate("ChartContextMenu", "SVG 画像 (*.svg)"); }
QString PdfFilter() { return QCoreApplication::translate("ChartContextMenu", "PDF 文書 (*.pdf)"); }

// The path with the suffix the chosen type asks for, when it has none of it.
QString WithSuffix(QString path, const QString& suffix)
{
    if (QFileInfo(path).suffix().compare(suffix, Qt::CaseInsensitive) != 0) path += '.' + suffix;
    return path;
}

QString AskSavePath(QWidget* parent, const QString& caption, const QString& fileName, const QString& filters,
                    QString* chosenFilter)
{
    KeepDialogSettingsInThisRun();
    const QString start = LastFolder().isEmpty() ? fileName : QDir(LastFolder()).filePath(fileName);
    const QString path = QFileDialog::getSaveFileName(parent, caption, start, filters, chosenFilter);
    if (!path.isEmpty()) LastFolder() = QFileInfo(path).absolutePath();
    return path;
}

void SaveImage(const ChartMenuTarget& target, QWidget* parent)
{
    const ExportChart chart = target.Chart();
    QString filter = PngFilter();
    const QString path =
        AskSavePath(parent, QCoreApplication::translate("ChartContextMenu", "グラフを画像として保存"), QString::fromStdString(chart.Data.FileStem) + ".png",
                    PngFilter() + ";;" + SvgFilter() + ";;" + PdfFilter(), &filter);
    if (path.isEmpty() || !chart.Plot) return;
    const ImageFormat format = filter == SvgFilter() ? ImageFormat::Svg
                               : filter == PdfFilter() ? ImageFormat::Pdf
                                                       : ImageFormat::Png;
    SaveChartImage(*chart.Plot, format, WithSuffix(path, ImageSuffix(format)));
}

void SaveCsv(const ChartMenuTarget& target, QWidget* parent)
{
    const ExportChart chart = target.Chart();
    const QString filter = QStringLiteral("CSV (*.csv)");
    const QString path = AskSavePath(parent, QCoreApplication::translate("ChartContextMenu", "グラフのデータをCSVで保存"),
                                     QString::fromStdString(chart.Data.FileStem) + ".csv", filter, nullptr);
    if (path.isEmpty()) return;
    SaveChartCsv(chart.Data, target.Run(), WithSuffix(path, QStringLiteral("csv")));
}

}  // namespace

QMenu* CreateChartContextMenu(const ChartMenuTarget& target, const QList<QAction*>& extraActions, QWidget* parent)
{
    auto* menu = new QMenu(parent);
    const std::pair<QString, std::function<void()>> entries[] = {
        {QCoreApplication::translate("ChartContextMenu", "画像として保存..."), [target, parent] { SaveImage(target, parent); }},
        {QCoreApplication::translate("ChartContextMenu", "データをCSVで保存..."), [target, parent] { SaveCsv(target, parent); }},
        {QCoreApplication::translate("ChartContextMenu", "画像をコピー"),
         [target] {
             if (QCustomPlot* plot = target.Chart().Plot) CopyChartImage(*plot);
         }},
        {QCoreApplication::translate("ChartContextMenu", "データをコピー"), [target] { CopyChartData(target.Chart().Data); }},
        {QCoreApplication::translate("ChartContextMenu", "印刷..."),
         [target, parent] {
             if (QCustomPlot* plot = target.Chart().Plot) PrintChartWithDialog(*plot, parent);
         }},
        {QCoreApplication::translate("ChartContextMenu", "表示範囲を元に戻す"),
         [target] {
             if (QCustomPlot* plot = target.Chart().Plot) ResetChartZoom(*plot);
         }},
    };
    for (std::size_t i = 0; i < std::size(entries); ++i) {
        QAction* action = menu->addAction(entries[i].first);
        action->setObjectName(QString::fromLatin1(ChartMenuEntryNames[i]));
        QObject::connect(action, &QAction::triggered, menu, Guarded(entries[i].second));
    }
    if (!extraActions.isEmpty()) {
        menu->addSeparator();
        menu->addActions(extraActions);
    }
    return menu;
}

QMenu* OpenChartContextMenu(const ChartMenuTarget& target, const QList<QAction*>& extraActions, QWidget* parent,
                            const QPoint& globalPos)
{
    QMenu* menu = CreateChartContextMenu(target, extraActions, parent);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(globalPos);
    return menu;
}
