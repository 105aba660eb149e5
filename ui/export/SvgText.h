#pragma once

#include <QByteArray>
#include <QStringList>

// The text of an SVG that QSvgGenerator wrote, made to render alike in other
// renderers (librsvg, browsers, Inkscape):
// - every font-family names the face this machine draws the family asked for
//   with (a family that fontconfig replaces by another face here is unknown
//   elsewhere), then sans-serif;
// - a text the chart draws in one piece, which Qt writes as one <text> per
//   script ("エネルギー　[" and "eV]"), each placed by this machine's
//   metrics, becomes one <text> again at the first piece's place, naming the
//   faces of all its pieces. A renderer with other metrics then lays the
//   whole line out itself instead of overlapping its pieces.
// `wholeTexts` are the texts drawn in one piece (axis titles, captions);
// only sibling pieces on one baseline that together spell one of them are
// joined. Throws BandwellError when the SVG cannot be read.
QByteArray WithWholeSvgTexts(const QByteArray& svg, const QStringList& wholeTexts);
