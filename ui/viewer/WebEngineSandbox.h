#pragma once

// Prepares Qt WebEngine before the QApplication is constructed; the viewer's
// process and every test that creates a TFormHTML call it first, once, before creating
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
// QApplication exists: the application object then makes the OpenGL context
// the engine shares (loading the OpenGL driver), and without it the engine,
// loaded from the viewer module after the application object, cannot draw.
// That is why only the viewer's own process calls it, never the main
// program. Neither call loads or starts the engine, nor needs its library.
//
// Returns true when the engine will run without its sandbox.
bool PrepareWebEngineSandbox();
