#pragma once

// Prepares Qt WebEngine before the QApplication is constructed; the entry point
// and every test that creates a TFormHTML call it first, once, before creating
// the application object (calling it again does nothing more).
//
// The engine's sandbox stays on wherever it can start. Where it cannot — the
// program runs as root (or with differing real and effective ids) — Chromium
// would end the whole process at the viewer's first page load; there the
// engine is told to start without its sandbox (environment
// QTWEBENGINE_DISABLE_SANDBOX=1), which is said once on standard error. A
// QTWEBENGINE_DISABLE_SANDBOX already set by the user is left alone.
//
// It also sets Qt::AA_ShareOpenGLContexts, which the engine needs before the
// QApplication exists. The engine's library, in the viewer module, is loaded
// only long after the application object; without the attribute the engine
// then warns that it "seems to be initialized from a plugin" and has no
// OpenGL context to share. Neither call loads or starts the engine, and
// neither needs its library.
//
// Returns true when the engine will run without its sandbox.
bool PrepareWebEngineSandbox();
