#pragma once
#include "foundation/LTAttributedString.h"
#include "ui/LTPushButton.h"

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>

class LTBaseScView;
class LTBaseView;
class WQImageView;
class WQLabel;
class WQTextField;
class QWidget;

// Factories of views, lines, labels, fields, buttons and the scroll view, so that every control of a
// kind comes out alike; each returns a new widget that the caller owns and adds to its view.
namespace NSView_SaveImg {

using Action = LTPushButton::Action;

// A plain view with a layer; zero frame.
QWidget* lt_view();
QWidget* lt_viewWithBgColor(const QColor& color);
// An LTBaseView (follows theme and language) with the frame.
LTBaseView* wq_viewF(const QRectF& rect);
LTBaseView* wq_viewF(const QRectF& rect, const QColor& bgcor);
// A line in Line_BG, or in the colour.
QWidget* lineF(const QRectF& rect);
QWidget* lineF(const QRectF& rect, const QColor& bgcor);

// Labels; alignment codes 0 left, 1 right, 2 centre.
WQLabel* wq_labF(const QRectF& rect, const QFont& font, const QColor& cor, int alignment);
WQLabel* wq_labF(const QRectF& rect, const QFont& font, const QColor& cor);
// The label's own default text colour.
WQLabel* wq_labF(const QRectF& rect, const QFont& font, LTTextAlignment alignment);
WQTextField* wq_txfRect(const QRectF& rect, const QFont& font, const QColor& textColor);

// Borderless push buttons; an empty title gives "", an empty image name no image.
LTPushButton* wq_btnF(const QRectF& rect, const QString& title, QObject* target, Action action);
LTPushButton* wq_btnFImg(const QRectF& rect, const QString& imageName, QObject* target, Action action);
LTPushButton* wq_btnF(const QRectF& rect, const QString& title, const QString& imageName, bool isImageLeft,
                      QObject* target, Action action);

// A scroll view that grows with its parent, vertical scroller shown when needed, no background,
// with a clear LTBaseView of its own size as document view.
LTBaseScView* wq_scrollF(const QRectF& rect);

// The clickable image view; target and action set only when given, the image only for a non-empty name.
WQImageView* imgF(const QRectF& rect, const QString& imageName, QObject* target, Action action);
WQImageView* imgF(const QRectF& rect, const QString& imageName);
// Covers the whole view with a transparent button pinned to its edges that takes the mouse
// clicks aimed at the area; no highlight, no tooltip. Each call adds one more.
QWidget* wq_noMouseBGPinned(QWidget* view);

} // namespace NSView_SaveImg
