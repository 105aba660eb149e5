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
