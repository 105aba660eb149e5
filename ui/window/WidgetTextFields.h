#pragma once

#include "TextField.h"

#include <QLabel>
#include <QLineEdit>

// The model's texts on real controls. Texts cross as UTF-8.

class LineEditField : public TextField {
public:
    explicit LineEditField(QLineEdit& edit) : edit_(edit) {}
    std::string Text() const override { return edit_.text().toStdString(); }
    void SetText(const std::string& text) override { edit_.setText(QString::fromStdString(text)); }

private:
    QLineEdit& edit_;
};

// A label that takes the size of its text on every write, so that a long
// number is never cut.
class LabelField : public TextField {
public:
    explicit LabelField(QLabel& label) : label_(label) {}
    std::string Text() const override { return label_.text().toStdString(); }
    void SetText(const std::string& text) override
    {
        label_.setText(QString::fromStdString(text));
        label_.adjustSize();
    }

private:
    QLabel& label_;
};
