#pragma once

class QString;

// How the web views are drawn into the windows that hold them.
//
// A web view makes its whole window compose through OpenGL on every repaint. Where OpenGL is a
// software rasteriser (a virtual machine, a remote desktop, no graphics driver) each repaint of the
// window, a quote or the clock, then costs a full-window composite on the processor. There the web
// pages are drawn by the software scene graph instead, and the windows flush as plain pixels.
namespace WebRendering {

// Once, before the application exists. A machine with no graphics device at all (no DRM node, no
// vendor device) can only rasterise OpenGL on the processor: the software drawing is chosen there
// without making any OpenGL context, since the first one loads the rasteriser and its compiler (tens
// of MB resident, a thread per core) for nothing. Elsewhere the web views and widgets share one
// OpenGL context, which the web engine needs set before the application exists. Leaves a scene
// graph the user chose through the environment alone. Returns true when the software drawing was
// chosen.
bool prepareBeforeApplication();

// Once, after the application exists and before the first web view: where the choice was not made
// before, asks OpenGL which renderer it has. Leaves a scene graph the user chose through the
// environment (QT_QUICK_BACKEND, QSG_RHI_BACKEND) alone. Returns true when the software drawing was
// chosen, now or before the application.
bool chooseForThisMachine();

// Whether the device folder (/dev on a real machine) holds a graphics device: a DRM card or render
// node under dri/, or a vendor device that drives OpenGL without DRM (nvidia0).
bool hasGraphicsDevice(const QString& devFolder);

// Whether the named OpenGL renderer draws on the processor; no context at all counts as such.
bool isSoftwareRenderer(const QString& glRenderer, bool contextMade);

} // namespace WebRendering
