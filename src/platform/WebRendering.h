#pragma once

class QString;

// How the web views are drawn into the windows that hold them.
//
// A web view makes its whole window compose through OpenGL on every repaint. Where OpenGL is a
// software rasteriser (a virtual machine, a remote desktop, no graphics driver) each repaint of the
// window, a quote or the clock, then costs a full-window composite on the processor. There the web
// pages are drawn by the software scene graph instead, and the windows flush as plain pixels.
namespace WebRendering {

// Once, after the application exists and before the first web view. Leaves a scene graph the user
// chose through the environment (QT_QUICK_BACKEND, QSG_RHI_BACKEND) alone. Returns true when the
// software drawing was chosen.
bool chooseForThisMachine();

// Whether the named OpenGL renderer draws on the processor; no context at all counts as such.
bool isSoftwareRenderer(const QString& glRenderer, bool contextMade);

} // namespace WebRendering
