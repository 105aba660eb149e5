#pragma once

#include <thread>

// Reads the system's font configuration on a second thread while the
// application object starts. The first text the main window measures would
// otherwise wait for it: parsing fontconfig's XML files is the largest single
// cost of building the window. Qt then finds the configuration loaded (or
// loads it itself, if asked first: fontconfig keeps whichever is complete
// first). The destructor waits for the thread too.
class FontConfigWarmUp {
public:
    FontConfigWarmUp();
    ~FontConfigWarmUp();

    // Waits for the configuration, so that the window's first text does not
    // read it a second time alongside.
    void Wait();

    FontConfigWarmUp(const FontConfigWarmUp&) = delete;
    FontConfigWarmUp& operator=(const FontConfigWarmUp&) = delete;

private:
    std::thread thread_;
};
