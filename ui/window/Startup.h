#pragma once

#include "Html.h"

#include <functional>
#include <memory>

using ViewerFactory = std::function<std::unique_ptr<TFormHTML>()>;

// The viewer of the laboratory's home page, hidden until it is first asked for.
std::unique_ptr<TFormHTML> CreateHomePageViewer();

// Creates the main window, then the hidden viewer, and runs the event loop
// until the main window closes. A failure during start-up shows the error
// box, and the main window is never shown. Returns 0 in every case.
int RunBandwell(const ViewerFactory& createViewer = CreateHomePageViewer);
