#include "SpiceModelCard.h"

#include <cmath>
#include <cstdio>

std::string SpiceNumber(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", value);
    return text;
}

std::string ModelCardText(const SpiceModelCard& card, const std::vector<std::string>& comments)
{
    std::string text;
    for (const std::string& line : comments) text += "* " + line + '\n';
    const auto put = [&](const char* name, double value) { text += std::string(" ") + name + '=' + SpiceNumber(value); };
    text += ".model " + card.Name + " D(\n+";
    put("IS", card.IS);
    put("N", card.N);
    put("ISR", card.ISR);
    put("NR", card.NR);
    put("RS", card.RS);
    text += "\n+";
    put("CJO", card.CJO);
    put("VJ", card.VJ);
    put("M", card.M);
    put("FC", card.FC);
    put("TT", card.TT);
    text += "\n+";
    if (std::isfinite(card.BV)) {
        put("BV", card.BV);
        put("IBV", card.IBV);
    }
    put("EG", card.EG);
    put("XTI", card.XTI);
    put("TNOM", card.TNOM);
    text += " )\n";
    return text;
}
