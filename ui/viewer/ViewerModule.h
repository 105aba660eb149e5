#pragma once

#include "HomePageViewer.h"

#include <QString>
#include <QUrl>

#include <memory>

// The viewer as the main program holds it: nothing but a file name until the
// first ShowHomePage, which loads the viewer module, a Qt plugin, through
// QPluginLoader (and with it Qt WebEngine) and creates the viewer window. When the module or the engine cannot be
// loaded, ShowHomePage throws a BandwellError naming what is missing and why;
// nothing is kept of the failed attempt, so the next call tries again.
//
// The module stays loaded for the rest of the process (the engine cannot be
// unloaded); the viewer window is destroyed with this object, which must go
// before the QApplication.
class ViewerModule : public HomePageViewer {
public:
    // The module at modulePath; the viewer opens homePage, or the laboratory
    // home page when it is empty.
    explicit ViewerModule(QString modulePath = InstalledViewerModulePath(), QUrl homePage = QUrl());
    ~ViewerModule() override;

    ViewerModule(const ViewerModule&) = delete;
    ViewerModule& operator=(const ViewerModule&) = delete;

    void ShowHomePage() override;

    // Whether the module is loaded and the viewer window made.
    bool Loaded() const { return viewer_ != nullptr; }

    // Where the module is found for a program in programFolder: the same
    // place relative to the program in the build tree, the install tree and
    // the Debian package.
    static QString ViewerModulePathFor(const QString& programFolder);
    // ViewerModulePathFor the running program's own folder.
    static QString InstalledViewerModulePath();

private:
    const QString modulePath_;
    const QUrl homePage_;
    std::unique_ptr<HomePageViewer> viewer_;
};
