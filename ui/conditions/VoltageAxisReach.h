#pragma once

class QCustomPlot;

// The voltage axes of the two current–voltage charts end at 1 V, past the last
// sweep voltage of every silicon junction at 300 K. A junction whose Vbi lies
// beyond (gallium arsenide, or any material when cold) has its axis end at
// the next tenth of a volt above Vbi, so that the sweep stays in view; the
// axis is back at 1 V as soon as Vbi is. Sets the chart's home range and
// shows it.
void FollowDiffusionPotential(QCustomPlot& currentVoltageChart, double diffusionPotential);
