#include "window/Bandwell.h"

#include "charts/ChartPanels.h"
#include "charts/ChartValueTracer.h"
#include "ConditionValues.h"
#include "conditions/ConditionsLink.h"
#include "conditions/ConditionsOnWindow.h"
#include "conditions/VoltageAxisReach.h"
#include "window/DepletionEdgeNote.h"
#include "window/Explanations.h"
#include "application/HandlerGuard.h"
#include "window/InputStepper.h"
#include "fonts/JapaneseFont.h"
#include "details/JunctionDetailsLink.h"
#include "language/LanguageMenu.h"
#include "language/ModelTexts.h"
#include "window/MainWindowScale.h"
#include "pictures/Pictures.h"
#include "PotentialProfile.h"
#include "RegionCaptions.h"
#include "realdiode/RealDiodeLink.h"
#include "export/ResultsOut.h"
#include "scaling/WindowScale.h"
#include "ui_Bandwell.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QMenu>

#include <tuple>

namespace {

// The window's 12-point texts at 96 dots per inch.
constexpr int NumberFontPixels = 16;

// The labels whose text is a caption in the chosen language; their size
// follows their text.
const char* const CaptionLabels[] = {"Label2", "Label3",  "Label5",  "Label16", "Label14", "Label7", "Label9",
                                     "Label10", "Label19", "Label13", "Label24", "Label25", "Label26"};

}  // namespace

TFormBandwell::TFormBandwell(QWidget* parent) : QWidget(parent), ui_(std::make_unique<Ui::TFormBandwell>())
{
    // The window's face at 12 points, before the controls exist: they take
    // its family with their own sizes, and each lays its text out once.
    QFont font(JapaneseFontFamily());
    font.setPointSize(12);
    setFont(font);
    ui_->setupUi(this);
    // The client area is the bounding box of the controls, whatever is dragged.
    setFixedSize(1088, 713);
    move(180, 4);

    const std::pair<TextId, QLineEdit*> edits[] = {
        {TextId::EditDonorDensity, ui_->EditDonorDensity},
        {TextId::EditAcceptorDensity, ui_->EditAcceptorDensity},
        {TextId::EditJunctionArea, ui_->EditJunctionArea},
        {TextId::EditBias, ui_->EditBias},
    };
    for (const auto& [id, edit] : edits) fields_[id] = std::make_unique<LineEditField>(*edit);
    // Each value label with the unit label beside it.
    const std::tuple<TextId, QLabel*, QLabel*> labels[] = {
        {TextId::LabelDonorDensity, ui_->LabelDonorDensity, ui_->Label11},
        {TextId::LabelAcceptorDensity, ui_->LabelAcceptorDensity, ui_->Label12},
        {TextId::LabelJunctionArea, ui_->LabelJunctionArea, ui_->Label20},
        {TextId::LabelBias, ui_->LabelBias, ui_->Label18},
        {TextId::LabelDiffusionPotential, ui_->LabelDiffusionPotential, ui_->Label8},
        {TextId::LabelDiffusionCurrentN, ui_->LabelDiffusionCurrentN, ui_->Label27},
        {TextId::LabelDiffusionCurrentP, ui_->LabelDiffusionCurrentP, ui_->Label28},
    };
    std::vector<LabelField*> labelFields;
    for (const auto& [id, label, unit] : labels) {
        auto field = std::make_unique<LabelField>(*label, unit);
        labelFields.push_back(field.get());
        fields_[id] = std::move(field);
    }
    // Number texts in the face whose digits are half an em, as the layout expects.
    for (const auto& [id, edit] : edits) edit->setFont(NumberFont(NumberFontPixels));
    for (const auto& [id, label, unit] : labels) label->setFont(NumberFont(NumberFontPixels));

    for (QLabel* label : findChildren<QLabel*>()) label->adjustSize();
    const std::pair<QLabel*, int> pictures[] = {
        {ui_->Image1, 1}, {ui_->Image2, 2}, {ui_->Image3, 3}, {ui_->Image4, 4}};
    for (const auto& [label, number] : pictures) {
        const QPixmap picture = LoadPicture(number, devicePixelRatioF());
        label->setPixmap(picture);
        label->resize(picture.deviceIndependentSize().toSize());
    }

    for (Chart chart : AllCharts) ConfigureChartPanel(ChartPanel(chart), chart);
    // The captions their saved pictures carry as titles.
    const std::pair<Chart, const char*> captions[] = {{Chart::IV, QT_TR_NOOP("電流-電圧特性")},
                                                      {Chart::LnIV, QT_TR_NOOP("電流-電圧特性 (対数)")},
                                                      {Chart::EnergyBand, QT_TR_NOOP("エネルギーバンド図")},
                                                      {Chart::Voltage, QT_TR_NOOP("電位分布")}};
    for (const auto& [chart, caption] : captions) ChartPanel(chart).setAccessibleName(tr(caption));

    connect(ui_->ButtonCalcuationIV, &QPushButton::clicked, this, Guarded([this] { ButtonCalcuationIVClick(); }));
    connect(ui_->ButtonReset, &QPushButton::clicked, this, Guarded([this] { ButtonResetClick(); }));
    connect(ui_->ButtonHTML, &QPushButton::clicked, this, Guarded([this] { ButtonHTMLClick(); }));
    conditionsShown_ = std::make_unique<ConditionsOnWindow>(*this, *ui_->Label2);

    AddExploringActions();

    // Numbers can be selected with the mouse, which must not put them into the tab order.
    for (const auto& [id, label, unit] : labels) {
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        label->setFocusPolicy(Qt::NoFocus);
    }
    ResultSources sources{this, &model_, {}};
    for (Chart chart : AllCharts) sources.Panels.emplace_back(chart, &ChartPanel(chart));
    results_ = new ResultsOut(std::move(sources), *this);
    AddFollowers();
    ConnectResultsOut();
    results_->AddChartMenuAction(AttachMainWindowScale(*this, std::move(labelFields)).HighContrastAction());
    explanations_ = new Explanations(*this, *results_, model_);

    WriteDefaultTexts(*this);
    results_->RunCompleted();
    ui_->ButtonHTML->setFocus();
}

// The windows that follow the calculations: the junction details (whose
// charts' menus end with the window's save and pin entries), the real
// junction and the conditions dialog.
void TFormBandwell::AddFollowers()
{
    FollowedWindow followed{this, {}, {results_->Shortcuts().SaveEverything, pinAction_, unpinAction_}};
    for (Chart chart : AllCharts) followed.Charts.push_back(&ChartPanel(chart));
    details_ = std::make_unique<JunctionDetailsLink>(followed);
    realDiode_ = std::make_unique<RealDiodeLink>(
        followed, [this](const DeviceModels& models) { SetDeviceModels(models); },
        Guarded([this] { ButtonCalcuationIVClick(); }));
    conditions_ = std::make_unique<ConditionsLink>(
        followed, [this](const CalculationConditions& conditions) { SetConditions(conditions); },
        Guarded([this] { ButtonCalcuationIVClick(); }));
    followers_ = {details_.get(), realDiode_.get(), conditions_.get()};
}

// The followers and the pinned run join what leaves the window: their entries
// in every chart's menu, the details' numbers and charts after the window's,
// the real junction's charts and values file, and the pinned curves in their
// chart's data.
void TFormBandwell::ConnectResultsOut()
{
    results_->AddChartMenuAction(&details_->OpenAction());
    results_->AddChartMenuAction(&realDiode_->OpenAction());
    results_->AddChartMenuAction(&conditions_->OpenAction());
    results_->AddChartMenuAction(pinAction_);
    results_->AddChartMenuAction(unpinAction_);
    languageMenu_ = CreateLanguageMenu(this, [](Language language) { Guarded([language] { SwitchLanguage(language); })(); });
    results_->AddChartMenuAction(languageMenu_->menuAction());
    results_->AddValues([this](std::vector<ShownValue>& values) { details_->AppendValues(values); });
    results_->AddValues([this](std::vector<ShownValue>& values) { PrependConditionValues(values, model_.Conditions); });
    results_->AddValues([this](std::vector<ShownValue>& values) {
        if (!details_->LastRun()) return;
        InsertConditionNotes(values, model_.Conditions, details_->LastRun()->Parameters);
        values = WithTranslatedNotes(std::move(values));
    });
    results_->AddCharts([this](std::vector<ExportChart>& charts) {
        for (ExportChart& exported : charts)
            for (Chart chart : AllCharts)
                if (exported.Plot == &ChartPanel(chart))
                    for (NamedCurve& curve : PinnedCurves(chart)) exported.Data.Curves.push_back(std::move(curve));
        details_->AppendCharts(charts);
        realDiode_->AppendCharts(charts);
    });
    results_->AddFiles([this](const QString& folder) { realDiode_->SaveValuesInto(folder); });
}

void TFormBandwell::AddExploringActions()
{
    for (Chart chart : AllCharts) ChartValueTracer::Of(ChartPanel(chart), chart);

    std::vector<QCustomPlot*> charts;
    for (Chart chart : AllCharts) charts.push_back(&ChartPanel(chart));
    // Owned by the window, it watches the four fields for Up, Down and the wheel.
    new InputStepper({{ui_->EditDonorDensity, SteppedInput::Density},
                      {ui_->EditAcceptorDensity, SteppedInput::Density},
                      {ui_->EditJunctionArea, SteppedInput::Area},
                      {ui_->EditBias, SteppedInput::Bias}},
                     charts, Guarded([this] { ButtonCalcuationIVClick(); }), this);

    calculateAction_ = new QAction(this);
    calculateAction_->setObjectName(QStringLiteral("ActionCalculate"));
    calculateAction_->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)});
    connect(calculateAction_, &QAction::triggered, this, Guarded([this] { ButtonCalcuationIVClick(); }));

    pinAction_ = new QAction(this);
    pinAction_->setObjectName(QStringLiteral("ActionPin"));
    pinAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
    connect(pinAction_, &QAction::triggered, this, Guarded([this] { PinCurves(); }));

    unpinAction_ = new QAction(this);
    unpinAction_->setObjectName(QStringLiteral("ActionUnpin"));
    unpinAction_->setEnabled(false);
    connect(unpinAction_, &QAction::triggered, this, Guarded([this] { UnpinCurves(); }));

    for (QAction* action : {calculateAction_, pinAction_, unpinAction_}) {
        action->setShortcutContext(Qt::WindowShortcut);
        action->setShortcutVisibleInContextMenu(true);
        addAction(action);
    }
    RetranslateActions();
}

void TFormBandwell::RetranslateActions()
{
    calculateAction_->setText(tr("計算"));
    pinAction_->setText(tr("ピン留め"));
    unpinAction_->setText(tr("ピン留めを外す"));
}

void TFormBandwell::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui_->retranslateUi(this);
        RetranslateActions();
        ShowRegionCaptions();
        for (const char* name : CaptionLabels) findChild<QLabel*>(name)->adjustSize();
        // The .ui's title and heading are those of the defaults again.
        conditionsShown_->Retranslated(model_.Conditions);
        for (CalculationFollower* follower : followers_) follower->LanguageChanged();
    }
    QWidget::changeEvent(event);
}

TFormBandwell::~TFormBandwell() = default;

void TFormBandwell::SetShowHomePage(std::function<void()> showHomePage) { showHomePage_ = std::move(showHomePage); }

void TFormBandwell::ShowRegionCaptions()
{
    const RegionCaptions& captions = RegionCaptionsOf(model_.Conditions.Substance);
    const auto text = [](const char* source) { return QCoreApplication::translate("Regions", source); };
    ui_->Label25->setText(text(captions.P));
    ui_->Label26->setText(text(captions.N));
    ui_->LabelDiffusionCurrentN->setAccessibleName(text(captions.CurrentLabelP));
    ui_->LabelDiffusionCurrentP->setAccessibleName(text(captions.CurrentLabelN));
    ui_->Label25->adjustSize();
    ui_->Label26->adjustSize();
}

void TFormBandwell::ButtonCalcuationIVClick()
{
    const Explanations::Press press(*explanations_);
    RunCalculation(*this, model_);
    ShowRegionCaptions();
    results_->RunCompleted();
    for (CalculationFollower* follower : followers_) follower->RunCompleted(model_);
    ShowAllSeries();
    for (Chart chart : {Chart::IV, Chart::LnIV})
        FollowDiffusionPotential(ChartPanel(chart), model_.Parameters.DiffusionPotential);
    // The position charts keep their fixed range; they say when an edge lies beyond it.
    const bool edgeOutside = model_.Results.DepletionWidthP > -physics::GridStart ||
                             model_.Results.DepletionWidthN > physics::GridStart + physics::GridSpan;
    for (Chart chart : {Chart::EnergyBand, Chart::Voltage}) ShowDepletionEdgeNote(ChartPanel(chart), edgeOutside);
}

void TFormBandwell::ButtonResetClick()
{
    ResetWindow(*this);
    explanations_->Reset();
    results_->RunCompleted();
    for (CalculationFollower* follower : followers_) follower->Cleared();
    UnpinCurves();
    ShowAllSeries();
    for (Chart chart : {Chart::EnergyBand, Chart::Voltage}) ShowDepletionEdgeNote(ChartPanel(chart), false);
}

void TFormBandwell::ButtonHTMLClick()
{
    if (showHomePage_) showHomePage_();
}

void TFormBandwell::PinCurves()
{
    for (Chart chart : AllCharts) pinned_.Pin(ChartPanel(chart), chart, series_);
    for (CalculationFollower* follower : followers_) follower->Pinned();
    // Whose curves the grey ones are: the inputs of the run that drew them.
    pinnedInputs_ = InputsLine(results_->ShownValues());
    unpinAction_->setText(tr("ピン留めを外す (%1)").arg(pinnedInputs_));
    unpinAction_->setEnabled(true);
    for (Chart chart : AllCharts)
        ChartValueTracer::Of(ChartPanel(chart), chart).SetNote(tr("灰色の曲線: %1").arg(pinnedInputs_));
}

void TFormBandwell::UnpinCurves()
{
    for (Chart chart : AllCharts) pinned_.Unpin(ChartPanel(chart), chart);
    for (CalculationFollower* follower : followers_) follower->Unpinned();
    pinnedInputs_.clear();
    unpinAction_->setText(tr("ピン留めを外す"));
    unpinAction_->setEnabled(false);
    for (Chart chart : AllCharts) ChartValueTracer::Of(ChartPanel(chart), chart).SetNote(QString());
}

void TFormBandwell::SetConditions(const CalculationConditions& conditions)
{
    model_.Conditions = conditions;
    conditionsShown_->Show(conditions);
    for (CalculationFollower* follower : followers_) follower->ConditionsChanged(conditions);
}

QLabel& TFormBandwell::ConditionsLine() const { return conditionsShown_->Line(); }

TextField& TFormBandwell::Field(TextId id) { return *fields_.at(id); }

ChartSeries& TFormBandwell::Series(Chart chart, int index) { return series_.At(chart, index); }

QCustomPlot& TFormBandwell::ChartPanel(Chart chart)
{
    switch (chart) {
    case Chart::IV: return *ui_->ChartIV;
    case Chart::LnIV: return *ui_->ChartLnIV;
    case Chart::EnergyBand: return *ui_->ChartEnergyBand;
    case Chart::Voltage: return *ui_->ChartVoltage;
    }
    return *ui_->ChartIV;
}

void TFormBandwell::ShowAllSeries()
{
    for (Chart chart : AllCharts) ShowChartSeries(ChartPanel(chart), chart, series_);
}
