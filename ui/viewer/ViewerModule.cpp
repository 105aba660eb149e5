#include "ViewerModule.h"

#include "LoadViewerPlugin.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

ViewerModule::ViewerModule(QString modulePath, QUrl homePage)
    : modulePath_(std::move(modulePath)), homePage_(std::move(homePage))
{
}

ViewerModule::~ViewerModule() = default;

QString ViewerModule::ViewerModulePathFor(const QString& programFolder)
{
    // BANDWELL_VIEWER_RELATIVE: the module's path relative to the program's
    // folder, the same in the build tree as in the installed tree.
    return QDir::cleanPath(programFolder + QLatin1Char('/') + QStringLiteral(BANDWELL_VIEWER_RELATIVE));
}

QString ViewerModule::InstalledViewerModulePath()
{
    return ViewerModulePathFor(QCoreApplication::applicationDirPath());
}

void ViewerModule::ShowHomePage()
{
    if (!viewer_) viewer_ = LoadHomePageViewer(modulePath_, homePage_);
    viewer_->ShowHomePage();
}
