#include "ViewerModule.h"

#include "BandwellError.h"
#include "ViewerModuleEntry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

#include <array>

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
    if (!viewer_) {
        // Without the file the loader would go on to try other names and
        // report the last of them.
        if (!QFileInfo::exists(modulePath_))
            throw BandwellError(QCoreApplication::translate("ViewerModule", "ウェブページ表示部品 %1 を読み込めません: ファイルがありません")
                                    .arg(QDir::toNativeSeparators(modulePath_))
                                    .toStdString());
        // A fresh loader for every attempt: a failed one keeps its failure.
        QLibrary module(modulePath_);
        if (!module.load())
            throw BandwellError(QCoreApplication::translate("ViewerModule", "ウェブページ表示部品 %1 を読み込めません: %2")
                                    .arg(QDir::toNativeSeparators(modulePath_), module.errorString())
                                    .toStdString());
        const auto create = reinterpret_cast<CreateHomePageViewerFunction>(module.resolve(BANDWELL_VIEWER_ENTRY));
        if (!create)
            throw BandwellError(QCoreApplication::translate("ViewerModule", "ウェブページ表示部品 %1 に %2 がありません: %3")
                                    .arg(QDir::toNativeSeparators(modulePath_), QStringLiteral(BANDWELL_VIEWER_ENTRY),
                                         module.errorString())
                                    .toStdString());
        const QByteArray address = homePage_.toEncoded();
        std::array<char, 1024> whyNot{};
        viewer_.reset(create(homePage_.isEmpty() ? nullptr : address.constData(), whyNot.data(),
                             static_cast<int>(whyNot.size())));
        if (!viewer_)
            throw BandwellError(QCoreApplication::translate("ViewerModule", "ウェブエンジンを起動できません: %1")
                                    .arg(QString::fromUtf8(whyNot.data()))
                                    .toStdString());
    }
    viewer_->ShowHomePage();
}
