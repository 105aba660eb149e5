#pragma once

#include <stdexcept>
#include <string>

// The program's exceptions: each carries the message the error box shows.
class BandwellError : public std::runtime_error {
public:
    explicit BandwellError(const std::string& message) : std::runtime_error(message), message_(message) {}

    // The whole message, also when the text it quotes holds a NUL character.
    const std::string& Message() const { return message_; }

private:
    std::string message_;
};

// A text that is not a number.
class EConvertError : public BandwellError {
public:
    explicit EConvertError(const std::string& text)
        : BandwellError("'" + text + "' is not a valid floating point value") {}
};
