#include "scaling/ScreenFit.h"

#include <algorithm>
#include <cmath>

namespace {

int Percent(double scale) { return static_cast<int>(std::lround(scale * 100.0)); }

bool Fits(const QSize& design, double scale, const ScreenRoom& room)
{
    const QSize client = ScaledSize(design, scale);
    const QMargins& frame = room.Frame;
    return client.width() + frame.left() + frame.right() <= room.Available.width() &&
           client.height() + frame.top() + frame.bottom() <= room.Available.height();
}

}  // namespace

int ScaledLength(int design, double scale) { return static_cast<int>(std::lround(design * scale)); }

QRect ScaledRect(const QRect& design, double scale)
{
    return QRect(ScaledLength(design.x(), scale), ScaledLength(design.y(), scale), ScaledLength(design.width(), scale),
                 ScaledLength(design.height(), scale));
}

QSize ScaledSize(const QSize& design, double scale) { return ScaledRect(QRect(QPoint(), design), scale).size(); }

double LargestFittingScale(const QSize& design, const ScreenRoom& room)
{
    // The first guess from the room's proportions, then whole hundredths
    // down (or up) to where the rounded size settles.
    const double roomWidth = room.Available.width() - room.Frame.left() - room.Frame.right();
    const double roomHeight = room.Available.height() - room.Frame.top() - room.Frame.bottom();
    const double guess = std::min(roomWidth / std::max(design.width(), 1), roomHeight / std::max(design.height(), 1));
    int percent = std::max(1, static_cast<int>(std::floor(guess * 100.0)));
    while (percent > 1 && !Fits(design, percent / 100.0, room)) --percent;
    while (Fits(design, (percent + 1) / 100.0, room)) ++percent;
    return percent / 100.0;
}

double StartScale(double wanted, const QSize& design, const ScreenRoom& room)
{
    return std::min(wanted, LargestFittingScale(design, room));
}

double SmallestKeyScale(const QSize& design, const ScreenRoom& room)
{
    return std::min(1.0, LargestFittingScale(design, room));
}

double SteppedScale(double current, int direction, double smallest)
{
    const int step = Percent(ScaleStep);
    const int percent = Percent(current);
    int next = percent;
    if (direction > 0) next = (percent / step + 1) * step;
    else if (direction < 0) next = percent % step == 0 ? percent - step : percent - percent % step;
    next = std::clamp(next, Percent(smallest), Percent(LargestScale));
    return next / 100.0;
}

QPoint PlaceOnScreen(const QPoint& wantedFrameTopLeft, const QSize& clientSize, const ScreenRoom& room)
{
    const QRect& available = room.Available;
    const int frameWidth = clientSize.width() + room.Frame.left() + room.Frame.right();
    const int frameHeight = clientSize.height() + room.Frame.top() + room.Frame.bottom();
    const int x = std::max(available.left(), std::min(wantedFrameTopLeft.x(), available.left() + available.width() - frameWidth));
    const int y = std::max(available.top(), std::min(wantedFrameTopLeft.y(), available.top() + available.height() - frameHeight));
    return QPoint(x, y);
}

QPoint PlaceBeside(const QRect& otherFrame, const QSize& clientSize, const ScreenRoom& room)
{
    const QRect& available = room.Available;
    const int frameWidth = clientSize.width() + room.Frame.left() + room.Frame.right();
    const int right = otherFrame.left() + otherFrame.width();
    int x = available.left() + available.width() - frameWidth;  // no room either side
    if (right + frameWidth <= available.left() + available.width()) x = right;
    else if (otherFrame.left() - frameWidth >= available.left()) x = otherFrame.left() - frameWidth;
    return PlaceOnScreen(QPoint(x, otherFrame.top()), clientSize, room);
}

double FillingScale(const QSize& design, const QSize& screen)
{
    return std::min(static_cast<double>(screen.width()) / std::max(design.width(), 1),
                    static_cast<double>(screen.height()) / std::max(design.height(), 1));
}

QPoint CentringOffset(const QSize& design, double scale, const QSize& screen)
{
    const QSize scaled = ScaledSize(design, scale);
    return QPoint(std::max(0, (screen.width() - scaled.width()) / 2), std::max(0, (screen.height() - scaled.height()) / 2));
}
