#pragma once

#include <QFont>
#include <QString>

// The face of the window's texts, "ＭＳ Ｐゴシック" (its name in full-width
// letters). Where it is missing it is replaced by IPA P Gothic through a font
// substitution, which JapaneseFontFamily and JapaneseFont register on first use
// (the main window registers the same one at start-up; registering twice is
// harmless).
QString JapaneseFontFamily();

// Registers the substitution "ＭＳ Ｐゴシック" -> IPA P Gothic once.
void InsertJapaneseFontSubstitution();

// The face at a character height in pixels.
QFont JapaneseFont(int pixelSize);

// The face of number texts, IPA Gothic, whose digits, full stop, signs and
// "E" are half an em wide: the window's layout gives a number 8 pixels a
// character at 16 pixels.
QFont NumberFont(int pixelSize);
