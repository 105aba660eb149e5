#include "window/Explanations.h"

#include "charts/ChartPanels.h"
#include "charts/ChartTitleTip.h"
#include "help/HelpWindow.h"
#include "JunctionDetails.h"
#include "window/InputTips.h"
#include "window/PictureTips.h"
#include "window/RunNotes.h"

#include <qcustomplot.h>

#include <QWidget>

#include <exception>

Explanations::Explanations(QWidget& window, ResultsOut& results, const JunctionModel& model)
    : QObject(&window), model_(model)
{
    setObjectName(QStringLiteral("Explanations"));
    notes_ = new RunNotes(window, results, model);
    pictures_ = new PictureTips(window);
    AttachInputTips(window);
    for (Chart chart : AllCharts)
        if (auto* plot = window.findChild<QCustomPlot*>(ChartObjectName(chart)))
            SetChartTitleTip(*plot, [chart] { return ChartAssumptions(chart); });
    AddHelpKey(window);
}

Explanations::Press::Press(Explanations& explanations)
    : explanations_(explanations), exceptions_(std::uncaught_exceptions())
{
}

Explanations::Press::~Press() { explanations_.AfterPress(std::uncaught_exceptions() == exceptions_); }

void Explanations::AfterPress(bool completed)
{
    notes_->AfterPress();
    // A press that stopped left the model half written: the pictures keep
    // the run the curves belong to.
    if (completed) pictures_->ShowRun(SnapshotOf(model_));
}

void Explanations::Reset()
{
    notes_->Clear();
    pictures_->ShowRun(std::nullopt);
}
