#pragma once

// The viewer's own process: the program started again by ViewerProcess as
//   PROGRAM --viewer-process MODULE [HOME_PAGE_URL]
// It prepares the web engine (sandbox, shared OpenGL contexts) before its
// application object, loads the viewer module and makes the hidden viewer
// window, then obeys one command a line on standard input:
//   show          shows the window in front and loads the home page
// and answers one line each on standard output:
//   shown         after each show
//   loaded OK T   after each page load (OK 1 or 0, T the page's title)
//   failed WHY    when the viewer cannot be made; the process then ends
// Texts are UTF-8, percent-encoded. At the end of its standard input (the
// program closed it, or ended) the process closes the viewer and ends.

constexpr const char* ViewerProcessArgument = "--viewer-process";

// Whether the program was started as the viewer's process.
bool IsViewerProcess(int argc, char** argv);

// Runs the viewer's process; returns its exit status.
int RunViewerProcess(int argc, char** argv);
