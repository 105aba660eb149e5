#pragma once

#include "window/Bandwell.h"

#include <QTest>

#include <memory>

// The main window a window suite gives each of its test functions: a new
// one, shown and active (keys and shortcuts go to it), deleted after the
// function so that nothing of one function reaches the next. A suite derives
// from it beside QObject and calls OpenMainWindow() from its init() and
// CloseMainWindow() from its cleanup(); a failure to show the window fails
// init(), and QtTest then skips the function.
class MainWindowFixture {
protected:
    void OpenMainWindow()
    {
        window_ = std::make_unique<TFormBandwell>();
        window_->show();
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    }
    void CloseMainWindow() { window_.reset(); }

    std::unique_ptr<TFormBandwell> window_;
};
