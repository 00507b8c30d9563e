#pragma once
#include <QString>
#include <QtGlobal>

class QWidget;

// Overlays shown over any view: the tip banner.
namespace NSView_SaveImg {

// The tip banner: one for the whole client, white text on a dark translucent box centred over the
// view (the front window's view when null), removed 3 s after the last show. An empty text shows
// nothing but still restarts the removal of a banner already up.
void lt_showTips(QWidget* view, const QString& text);
void lt_showTips(QWidget* view, const QString& text, qint64 afterHide);
// Removes the banner at once, wherever it is.
void lt_hideTips();

} // namespace NSView_SaveImg
