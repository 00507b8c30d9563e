#pragma once
#include <QPointF>
#include <QString>

class QMouseEvent;
class WQLabel;
class QWidget;

// The one mouse tooltip label of the client. It lives in the front window's content view, is found
// again by its text tag "mouseLab" and is removed by hideMouseTip; the next show makes a new one.
// Points are in the front window view's coordinates (y down).
namespace NSView_SaveImg {

inline const QString kMouseLabTag = QStringLiteral("mouseLab");

// The event's pointer position in the front window view.
QPointF mousePointWithEvent(const QMouseEvent& event);
// The label, made (hidden) when missing; its background follows the theme at each fetch.
// Null without a front window view.
WQLabel* getMouseLab();
// Centred text, the label's top left 12 points below the point, kept 8 points inside the view.
void showMouseTip(const QString& text, const QPointF& mousePoint);
// Left-aligned wrapped text, at least 24 points high, kept inside the view.
void showMouseTip_leftAlignment(const QString& text, const QPointF& mousePoint);
// New text for a visible label.
void updateMouseTip(const QString& text);
// The label when the front window view has one; never makes one.
WQLabel* getCurMouseLab();
void hideMouseTip();

} // namespace NSView_SaveImg
