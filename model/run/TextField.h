#pragma once

#include <string>

// A text the model reads or writes: an edit field or a label of the window,
// or an in-memory text in tests. Texts are UTF-8.
class TextField {
public:
    virtual ~TextField() = default;
    virtual std::string Text() const = 0;
    virtual void SetText(const std::string& text) = 0;
};
