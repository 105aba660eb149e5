#include "follow/FollowerWindow.h"

#include "application/HandlerGuard.h"
#include "charts/AfterChartsPainted.h"
#include "scaling/ScreenFit.h"
#include "scaling/WindowScale.h"

#include <QAction>
#include <QCoreApplication>
#include <QWidget>

FollowerWindow::FollowerWindow(const FollowedWindow& followed, const Entry& entry,
                               std::function<std::unique_ptr<QWidget>()> create, std::function<void()> showRun)
    : entry_(entry), create_(std::move(create)), showRun_(std::move(showRun)), followed_(followed.Window)
{
    afterMainCharts_ = new AfterChartsPainted(
        *followed.Window, followed.Charts,
        [this] {
            if (window_) showRun_();
        },
        this);
    open_ = new QAction(followed.Window);
    open_->setObjectName(QString::fromLatin1(entry_.ObjectName));
    open_->setShortcut(entry_.Key);
    open_->setShortcutContext(Qt::WindowShortcut);
    open_->setShortcutVisibleInContextMenu(true);
    connect(open_, &QAction::triggered, this, Guarded([this] { Open(); }));
    followed.Window->addAction(open_);
    Retranslate();
}

FollowerWindow::~FollowerWindow() = default;

void FollowerWindow::Open()
{
    if (!window_) {
        window_ = create_();
        showRun_();
        // Beside the main window where the screen has room, so that it covers
        // none of its charts; at the scale that fits the screen.
        (new WindowScale(*window_))->StartAtWantedScale();
        // Not shown yet, a window not resized by its scale takes its size hint.
        const QSize size = window_->testAttribute(Qt::WA_Resized) ? window_->size() : window_->sizeHint();
        window_->move(PlaceBeside(followed_->frameGeometry(), size, WindowScale::RoomOf(*window_)));
    }
    window_->show();
    window_->raise();
    window_->activateWindow();
}

void FollowerWindow::ShowRunAfterMainCharts()
{
    if (window_) afterMainCharts_->Schedule();
}

void FollowerWindow::ShowRunNow()
{
    afterMainCharts_->Cancel();
    if (window_) showRun_();
}

void FollowerWindow::Retranslate() { open_->setText(QCoreApplication::translate(entry_.Context, entry_.Text)); }
