#pragma once

#include "HomePageViewer.h"

// The one function the viewer module exports, looked up by this name. It
// makes the hidden viewer window for homePageUrl (UTF-8; the laboratory home
// page when null) and hands it over to the caller. When the engine cannot
// run, it returns null and writes the reason to *whyNot.
#define BANDWELL_VIEWER_ENTRY "BandwellCreateHomePageViewer"
using CreateHomePageViewerFunction = HomePageViewer* (*)(const char* homePageUrl, char* whyNot, int whyNotSize);
