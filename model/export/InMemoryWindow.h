#pragma once

#include "CalculationRun.h"

#include <map>
#include <string>

// A window of plain texts and series, for running a calculation without
// controls: what the command line calculates with.
class InMemoryWindow : public CalculationWindow {
public:
    // Starts with the texts of a freshly opened window.
    InMemoryWindow() { WriteDefaultTexts(*this); }

    TextField& Field(TextId id) override { return fields_[id]; }
    ChartSeries& Series(Chart chart, int index) override { return series_.At(chart, index); }

private:
    class PlainText : public TextField {
    public:
        std::string Text() const override { return text_; }
        void SetText(const std::string& text) override { text_ = text; }

    private:
        std::string text_;
    };

    std::map<TextId, PlainText> fields_;
    ChartSeriesSet series_;
};
