#pragma once

class QCustomPlot;
class QFont;

// A chart's look at a window scale, and in high contrast for a projector.
//
// At scale s the axis texts are laid out at s times their size, and pens
// (curves, axes, ticks, grid), tick lengths, paddings and markers are s times
// as wide or long. Pens are s pixels of the chart wide for each configured
// pixel (a cosmetic one-pixel pen counts as 1), so that on a screen of device
// ratio r every line is s × r device pixels per configured pixel. Curves are
// antialiased where s × r is above 1, markers where s is. High contrast
// doubles the curves' widths, makes markers half as large again, draws axes
// and ticks 2 pixels wide in black with bold labels and a darker grid; the
// colours stay as they are. At scale 1 without high contrast on a screen of
// ratio 1 the chart is exactly as it was configured.
//
// The configured look is read from the chart the first time it is changed
// (each curve, marker or item added later is read when first seen), and the
// look is applied again before each replot, so that curves added later (a
// pinned run, the value tracer's mark) follow it, and so does the device ratio
// of the screen the chart is on now (its drawing buffers included).
void ApplyChartLook(QCustomPlot& plot, double scale, bool highContrast);

// The font at s times its size: pixel sizes rounded to whole pixels, point
// sizes kept fractional.
QFont ScaledFont(const QFont& design, double scale);
