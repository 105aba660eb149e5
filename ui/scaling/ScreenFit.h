#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

// Where a window may lie: the screen's available geometry (panels left out)
// and the frame the window manager puts around the client area, both in
// logical pixels.
struct ScreenRoom {
    QRect Available;
    QMargins Frame;
};

// The scales a window is shown at: from the fit scale up to twice the size,
// by hand in steps of a tenth.
inline constexpr double LargestScale = 2.0;
inline constexpr double ScaleStep = 0.1;

// A design length at scale s: times s, rounded.
int ScaledLength(int design, double scale);

// A design rectangle at scale s: left, top, width and height each times s, rounded.
QRect ScaledRect(const QRect& design, double scale);
QSize ScaledSize(const QSize& design, double scale);

// The largest scale, in whole hundredths, at which the client area of the
// given design size with its frame fits the available geometry (0.01 at least).
double LargestFittingScale(const QSize& design, const ScreenRoom& room);

// The scale a window starts at: the one asked for (1 when nothing was), but
// never larger than what fits the screen.
double StartScale(double wanted, const QSize& design, const ScreenRoom& room);

// The smallest scale the keys reach: 1, or the largest fitting scale where 1
// does not fit. Ctrl+0 returns to it.
double SmallestKeyScale(const QSize& design, const ScreenRoom& room);

// One press of Ctrl+Plus (+1) or Ctrl+Minus (-1): the next whole tenth in
// that direction, kept between the smallest key scale and LargestScale.
double SteppedScale(double current, int direction, double smallest);

// The top-left corner of the frame: the wanted one, moved just enough to put
// the whole frame inside the available geometry (to its top-left corner when
// the frame is larger).
QPoint PlaceOnScreen(const QPoint& wantedFrameTopLeft, const QSize& clientSize, const ScreenRoom& room);

// Where a window that follows another starts (the top-left corner of its
// frame): beside the other's frame, on its right where the whole frame fits
// there, else on its left where it fits there, else as far to the right as
// it stays on screen (covering as little of the other as it can); level with
// the other's top, moved onto the screen.
QPoint PlaceBeside(const QRect& otherFrame, const QSize& clientSize, const ScreenRoom& room);

// Full screen: the largest scale at which the design fits the screen, and
// the offset that centres the scaled design on it.
double FillingScale(const QSize& design, const QSize& screen);
QPoint CentringOffset(const QSize& design, double scale, const QSize& screen);
