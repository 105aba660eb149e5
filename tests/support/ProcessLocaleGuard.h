#pragma once

#include <clocale>
#include <string>

// Switches the C library's locale (all categories) for one scope and puts the
// one before it back when the scope ends. Taken() says whether the locale was
// there to switch to: the test command's set-up generates de_DE.UTF-8, so a
// test that needs it fails when it is missing instead of passing untested.
class ProcessLocaleGuard {
public:
    explicit ProcessLocaleGuard(const char* name)
    {
        const char* current = std::setlocale(LC_ALL, nullptr);
        previous_ = current ? current : "C";
        taken_ = std::setlocale(LC_ALL, name) != nullptr;
    }
    ~ProcessLocaleGuard() { std::setlocale(LC_ALL, previous_.c_str()); }
    ProcessLocaleGuard(const ProcessLocaleGuard&) = delete;
    ProcessLocaleGuard& operator=(const ProcessLocaleGuard&) = delete;

    bool Taken() const { return taken_; }

private:
    std::string previous_;
    bool taken_ = false;
};
