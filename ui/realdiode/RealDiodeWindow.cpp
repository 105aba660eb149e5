#include "realdiode/RealDiodeWindow.h"

#include "export/SaveFile.h"
#include "fonts/JapaneseFont.h"
#include "realdiode/DirectCurrentPage.h"
#include "realdiode/BreakdownPage.h"
#include "realdiode/CircuitModelPage.h"
#include "realdiode/LightPage.h"
#include "realdiode/SmallSignalPage.h"
#include "realdiode/SwitchingPage.h"

#include <QDir>
#include <QEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int WindowTextPixels = 12;

// Tabs in document mode without their bar draw nothing around the page:
// they ask for the room of their largest page, not for the style's frame
// (four pixels more each way) as QTabWidget does. The page's labels that wrap
// make its height depend on its width.
class PageTabs : public QTabWidget {
public:
    using QTabWidget::QTabWidget;

    QSize sizeHint() const override
    {
        return tabBar()->isHidden() ? LargestPage(&QWidget::sizeHint) : QTabWidget::sizeHint();
    }
    QSize minimumSizeHint() const override
    {
        return tabBar()->isHidden() ? LargestPage(&QWidget::minimumSizeHint) : QTabWidget::minimumSizeHint();
    }
    int heightForWidth(int width) const override
    {
        if (!tabBar()->isHidden()) return QTabWidget::heightForWidth(width);
        int height = -1;
        for (int i = 0; i < count(); ++i) height = std::max(height, widget(i)->heightForWidth(width));
        return height;
    }

private:
    QSize LargestPage(QSize (QWidget::*hint)() const) const
    {
        QSize largest;
        for (int i = 0; i < count(); ++i) largest = largest.expandedTo((widget(i)->*hint)());
        return largest;
    }
};

}  // namespace

TFormRealDiode::TFormRealDiode(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("FormRealDiode"));
    // Only the main window keeps the program running.
    setAttribute(Qt::WA_QuitOnClose, false);
    setFont(JapaneseFont(WindowTextPixels));

    tabs_ = new PageTabs(this);
    tabs_->setObjectName(QStringLiteral("RealDiodePages"));
    // No frame around the pages, and no tab bar while there is one page: a
    // single page looks as the window without pages did.
    tabs_->setDocumentMode(true);
    tabs_->setTabBarAutoHide(true);
    directCurrent_ = new DirectCurrentPage(tabs_);
    AddPage(directCurrent_);
    smallSignal_ = new SmallSignalPage(tabs_);
    AddPage(smallSignal_);
    switching_ = new SwitchingPage(tabs_);
    AddPage(switching_);
    breakdown_ = new BreakdownPage(tabs_);
    AddPage(breakdown_);
    light_ = new LightPage(tabs_);
    AddPage(light_);
    circuitModel_ = new CircuitModelPage(tabs_);
    AddPage(circuitModel_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    Retranslate();
}

TFormRealDiode::~TFormRealDiode() = default;

void TFormRealDiode::AddPage(AnalysisPage* page)
{
    // The page's own margins are the window's.
    page->layout()->setContentsMargins(0, 0, 0, 0);
    tabs_->addTab(page, QString());
    pages_.push_back(page);
}

void TFormRealDiode::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) Retranslate();
    QWidget::changeEvent(event);
}

void TFormRealDiode::Retranslate()
{
    setWindowTitle(tr("実際の接合（数値解）"));
    for (int i = 0; i < static_cast<int>(pages_.size()); ++i)
        tabs_->setTabText(i, pages_[static_cast<std::size_t>(i)]->Title());
}

void TFormRealDiode::ShowRun(const std::optional<CompletedRun>& run)
{
    for (AnalysisPage* page : pages_) page->SetRun(run);
}

void TFormRealDiode::Pin()
{
    for (AnalysisPage* page : pages_) page->Pin();
}

void TFormRealDiode::Unpin()
{
    for (AnalysisPage* page : pages_) page->Unpin();
}

void TFormRealDiode::AppendCharts(std::vector<ExportChart>& charts) const
{
    for (const AnalysisPage* page : pages_) page->AppendCharts(charts);
}

void TFormRealDiode::SaveValuesInto(const QString& folder) const
{
    for (const AnalysisPage* page : pages_)
        for (const AnalysisPage::ValuesFile& file : page->ValuesFiles())
            SaveBytes(QDir(folder).filePath(file.Name), QByteArray::fromStdString(file.Text));
}
