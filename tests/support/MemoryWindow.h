#pragma once

#include "CalculationRun.h"

#include <map>
#include <string>
#include <vector>

// In-memory texts that record every write, in order.
class MemoryField : public TextField {
public:
    MemoryField(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}
    std::string Text() const override { return text_; }
    void SetText(const std::string& text) override
    {
        text_ = text;
        log_.push_back(name_);
    }
    void Put(const std::string& text) { text_ = text; }
    const std::string& Name() const { return name_; }

private:
    std::string name_;
    std::string text_;
    std::vector<std::string>& log_;
};

// A window of in-memory fields and series for driving the calculation run.
class MemoryWindow : public CalculationWindow {
public:
    MemoryWindow()
    {
        const std::pair<TextId, const char*> names[] = {
            {TextId::EditDonorDensity, "EditDonorDensity"},
            {TextId::EditAcceptorDensity, "EditAcceptorDensity"},
            {TextId::EditJunctionArea, "EditJunctionArea"},
            {TextId::EditBias, "EditBias"},
            {TextId::LabelDonorDensity, "LabelDonorDensity"},
            {TextId::LabelAcceptorDensity, "LabelAcceptorDensity"},
            {TextId::LabelJunctionArea, "LabelJunctionArea"},
            {TextId::LabelBias, "LabelBias"},
            {TextId::LabelDiffusionPotential, "LabelDiffusionPotential"},
            {TextId::LabelDiffusionCurrentN, "LabelDiffusionCurrentN"},
            {TextId::LabelDiffusionCurrentP, "LabelDiffusionCurrentP"},
        };
        for (const auto& [id, name] : names) fields.emplace(id, MemoryField(name, writes));
        WriteDefaultTexts(*this);
        writes.clear();
    }

    TextField& Field(TextId id) override { return fields.at(id); }
    ChartSeries& Series(Chart chart, int index) override { return series.At(chart, index); }

    void SetInputs(const std::string& donor, const std::string& acceptor, const std::string& area,
                   const std::string& bias)
    {
        fields.at(TextId::EditDonorDensity).Put(donor);
        fields.at(TextId::EditAcceptorDensity).Put(acceptor);
        fields.at(TextId::EditJunctionArea).Put(area);
        fields.at(TextId::EditBias).Put(bias);
    }
    std::string Text(TextId id) const { return fields.at(id).Text(); }

    std::map<TextId, MemoryField> fields;
    ChartSeriesSet series;
    std::vector<std::string> writes;
};
