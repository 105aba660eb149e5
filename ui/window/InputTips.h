#pragma once

class QWidget;

// Each input field's tooltip, in the chosen language: the quantity and its
// unit, the range the intake keeps it in (the bias up to its limit below
// Vbi), and the keys that step it (Up and Down, Shift for the larger step,
// the mouse wheel), which then calculate. Found in the main window by the
// fields' names; set again after a switch of language.
void AttachInputTips(QWidget& window);
