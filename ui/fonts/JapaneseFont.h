#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

// The face of the window's texts: "ＭＳ Ｐゴシック" (its name in full-width
// letters) where the system has it, or else IPA P Gothic, a proportional
// Japanese Gothic face of the same character heights.
//
// The face is named by a family the font database lists, not by a font
// substitution: Qt resolves a family it cannot find by asking fontconfig to
// sort every installed font, once for each writing system of each text, and
// with a substitution once more for the face it settles on. That work came
// before the main window's first paint. Chosen at the first call, which needs
// the application object.
QString JapaneseFontFamily();

// The first of "ＭＳ Ｐゴシック" and IPA P Gothic's two names (English,
// Japanese) that `installed` lists, or IPA P Gothic's English name where it
// lists none (Qt then finds the nearest face through fontconfig).
QString JapaneseFontFamilyAmong(const QStringList& installed);

// The face at a character height in pixels.
QFont JapaneseFont(int pixelSize);

// The face of number texts, IPA Gothic, whose digits, full stop, signs and
// "E" are half an em wide: the window's layout gives a number 8 pixels a
// character at 16 pixels.
QFont NumberFont(int pixelSize);
