#pragma once

#include "Translatable.h"

#include <stdexcept>
#include <string>

// The program's exceptions: each carries the message the error box shows.
class BandwellError : public std::runtime_error {
public:
    explicit BandwellError(const std::string& message) : std::runtime_error(message), message_(message) {}

    // The whole message, also when the text it quotes holds a NUL character.
    const std::string& Message() const { return message_; }

    // For a message made from a translatable pattern: the pattern (with %1
    // where the quoted text goes, context "Messages") and that text; the
    // windows build the message again in the chosen language. Null otherwise.
    const char* Pattern() const { return pattern_; }
    const std::string& Quoted() const { return quoted_; }

protected:
    BandwellError(const char* pattern, const std::string& quoted)
        : BandwellError(Fill(pattern, quoted))
    {
        pattern_ = pattern;
        quoted_ = quoted;
    }

private:
    static std::string Fill(const std::string& pattern, const std::string& quoted)
    {
        std::string text = pattern;
        return text.replace(text.find("%1"), 2, quoted);
    }

    std::string message_;
    const char* pattern_ = nullptr;
    std::string quoted_;
};

// A text that is not a number.
class EConvertError : public BandwellError {
public:
    explicit EConvertError(const std::string& text)
        : BandwellError(BANDWELL_TRANSLATABLE("Messages", "'%1' is not a valid floating point value"), text)
    {
    }
};
