#include "Bandwell.h"

#include "ChartPanels.h"
#include "HandlerGuard.h"
#include "Pictures.h"
#include "ResultsOut.h"
#include "ui_Bandwell.h"

namespace {

constexpr Chart AllCharts[] = {Chart::IV, Chart::LnIV, Chart::EnergyBand, Chart::Voltage};

}  // namespace

TFormBandwell::TFormBandwell(QWidget* parent) : QWidget(parent), ui_(std::make_unique<Ui::TFormBandwell>())
{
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
    const std::pair<TextId, QLabel*> labels[] = {
        {TextId::LabelDonorDensity, ui_->LabelDonorDensity},
        {TextId::LabelAcceptorDensity, ui_->LabelAcceptorDensity},
        {TextId::LabelJunctionArea, ui_->LabelJunctionArea},
        {TextId::LabelBias, ui_->LabelBias},
        {TextId::LabelDiffusionPotential, ui_->LabelDiffusionPotential},
        {TextId::LabelDiffusionCurrentN, ui_->LabelDiffusionCurrentN},
        {TextId::LabelDiffusionCurrentP, ui_->LabelDiffusionCurrentP},
    };
    for (const auto& [id, label] : labels) fields_[id] = std::make_unique<LabelField>(*label);

    for (QLabel* label : findChildren<QLabel*>()) label->adjustSize();
    const std::pair<QLabel*, int> pictures[] = {
        {ui_->Image1, 1}, {ui_->Image2, 2}, {ui_->Image3, 3}, {ui_->Image4, 4}};
    for (const auto& [label, number] : pictures) {
        const QPixmap picture = LoadPicture(number, devicePixelRatioF());
        label->setPixmap(picture);
        label->resize(picture.deviceIndependentSize().toSize());
    }

    for (Chart chart : AllCharts) ConfigureChartPanel(ChartPanel(chart), chart);

    connect(ui_->ButtonCalcuationIV, &QPushButton::clicked, this, Guarded([this] { ButtonCalcuationIVClick(); }));
    connect(ui_->ButtonReset, &QPushButton::clicked, this, Guarded([this] { ButtonResetClick(); }));
    connect(ui_->ButtonHTML, &QPushButton::clicked, this, Guarded([this] { ButtonHTMLClick(); }));

    results_ = new ResultsOut(*this);

    WriteDefaultTexts(*this);
    ui_->ButtonHTML->setFocus();
}

TFormBandwell::~TFormBandwell() = default;

void TFormBandwell::SetShowHomePage(std::function<void()> showHomePage) { showHomePage_ = std::move(showHomePage); }

void TFormBandwell::ButtonCalcuationIVClick()
{
    RunCalculation(*this, model_);
    ShowAllSeries();
}

void TFormBandwell::ButtonResetClick()
{
    ResetWindow(*this);
    ShowAllSeries();
}

void TFormBandwell::ButtonHTMLClick()
{
    if (showHomePage_) showHomePage_();
}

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

void TFormBandwell::AddChartMenuAction(QAction* action) { results_->AddChartMenuAction(action); }

void TFormBandwell::ShowAllSeries()
{
    for (Chart chart : AllCharts) ShowChartSeries(ChartPanel(chart), chart, series_);
}
