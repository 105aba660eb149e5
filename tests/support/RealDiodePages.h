#pragma once

#include "realdiode/AnalysisPage.h"
#include "realdiode/RealDiodeWindow.h"

#include <QTabWidget>
#include <QTest>

// A page of the real junction window solves only while it is shown: a test
// that looks at every page's charts and numbers shows each page in turn until
// it shows its solution of the last run, then the first page again. False
// when a page shows none within `timeout` ms.
inline bool SolveEveryPage(TFormRealDiode& window, int timeout)
{
    QTabWidget& pages = window.Pages();
    bool solved = true;
    for (int i = 0; i < pages.count() && solved; ++i) {
        auto* page = qobject_cast<AnalysisPage*>(pages.widget(i));
        pages.setCurrentIndex(i);
        solved = page && QTest::qWaitFor([page] { return page->ShowsSolution(); }, timeout);
    }
    pages.setCurrentIndex(0);
    return solved;
}
