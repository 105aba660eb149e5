#pragma once

#include "Translatable.h"

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

// The program's exceptions: each carries the message the error box shows.
class BandwellError : public std::runtime_error {
public:
    explicit BandwellError(const std::string& message) : std::runtime_error(message), message_(message) {}

    // A message made from a translatable pattern (context "Messages") with
    // %1, %2, … where the quoted texts go, in their order; the windows and
    // the command line build the message again in the chosen language.
    BandwellError(const char* pattern, std::initializer_list<std::string> quoted)
        : BandwellError(Fill(pattern, quoted))
    {
        pattern_ = pattern;
        quoted_ = quoted;
    }
    BandwellError(const char* pattern, const std::string& quoted)
        : BandwellError(pattern, std::initializer_list<std::string>{quoted})
    {
    }

    // The whole message, also when the text it quotes holds a NUL character.
    const std::string& Message() const { return message_; }

    // For a message made from a pattern: the pattern and the texts for its
    // %1, %2, …; null and none otherwise.
    const char* Pattern() const { return pattern_; }
    const std::vector<std::string>& Quoted() const { return quoted_; }

    // The pattern with each %n (n from 1 to 9) replaced by the nth quoted
    // text, in one pass: a quoted text that holds "%2" stays as it is. A %n
    // without its text is left in place. UTF-8 throughout.
    static std::string Fill(const std::string& pattern, const std::vector<std::string>& quoted)
    {
        std::string text;
        for (std::size_t i = 0; i < pattern.size(); ++i) {
            if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
                const auto n = static_cast<std::size_t>(pattern[i + 1] - '1');
                if (n < quoted.size()) {
                    text += quoted[n];
                    ++i;
                    continue;
                }
            }
            text += pattern[i];
        }
        return text;
    }

private:
    std::string message_;
    const char* pattern_ = nullptr;
    std::vector<std::string> quoted_;
};

// A text that is not a number.
class EConvertError : public BandwellError {
public:
    explicit EConvertError(const std::string& text)
        : BandwellError(BANDWELL_TRANSLATABLE("Messages", "'%1' is not a valid floating point value"), text)
    {
    }
};
