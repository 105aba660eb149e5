#pragma once

#include <string>

// A shared library loaded while the program runs (dlopen) instead of linked:
// a library that one seldom used piece needs then costs the start-up nothing.
// Unloaded when this object ends, unless kept for the rest of the run.
class LoadedLibrary {
public:
    // Throws an error carrying the loader's reason; must not return.
    using Failure = void (*)(const std::string& reason);

    // Loads `file`, its symbols resolved at once and kept to itself; calls
    // `fail` where it cannot be loaded.
    LoadedLibrary(const char* file, Failure fail);
    ~LoadedLibrary();

    LoadedLibrary(const LoadedLibrary&) = delete;
    LoadedLibrary& operator=(const LoadedLibrary&) = delete;

    // The function `name` of the library; calls the failure function where
    // the library has none.
    template <typename Function>
    Function Symbol(const char* name) const
    {
        return reinterpret_cast<Function>(Address(name));
    }

    // Leaves the library loaded after this object ends, as a linked library
    // would be (a thread may still be running its code at exit).
    void KeepLoaded() { handle_ = nullptr; }

private:
    void* Address(const char* name) const;
    [[noreturn]] void Fail(const std::string& reason) const;

    void* handle_;
    Failure fail_;
};
