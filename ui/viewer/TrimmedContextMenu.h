#pragma once

class QMenu;
class QWebEngineView;

// The page's context menu, trimmed to moving through the history, reloading
// and copying: Back, Forward, Reload, Copy. Nothing in it saves, downloads or
// opens another window.
QMenu* CreateTrimmedContextMenu(QWebEngineView& view);

// Makes the view show the trimmed menu in place of the engine's own.
void UseTrimmedContextMenu(QWebEngineView& view);
