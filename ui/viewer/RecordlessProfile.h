#pragma once

class QObject;
class QWebEngineProfile;

// The viewer's browsing profile: off the record, so the engine keeps its
// cache and cookies in memory only and writes nothing to disk; every
// download is refused (the program writes no files of its own choosing).
QWebEngineProfile* CreateRecordlessProfile(QObject* parent);
