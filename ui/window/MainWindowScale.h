#pragma once

class TFormBandwell;
class WindowScale;

// The main window's scaler (WindowScale.h): its pictures drawn at their
// scaled size from their sources, each unit label kept beside its value.
// Called once, by the window's constructor.
WindowScale& AttachMainWindowScale(TFormBandwell& window);
