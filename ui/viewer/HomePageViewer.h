#pragma once

#include <QString>

#include <functional>

// What the main window knows of the web page viewer: a window that can be
// shown on the laboratory's home page. The viewer itself, and the web engine
// behind it, live in a module that is loaded only when it is first asked for.
class HomePageViewer {
public:
    // Told after each page load whether it succeeded, and the page's title.
    using PageLoadedHandler = std::function<void(bool ok, const QString& title)>;

    virtual ~HomePageViewer() = default;

    // Shows the viewer in front and loads the home page. Throws BandwellError
    // when the viewer cannot be made.
    virtual void ShowHomePage() = 0;

    // Sets what is told of each page load from now on.
    virtual void OnPageLoaded(PageLoadedHandler handler) = 0;
};
