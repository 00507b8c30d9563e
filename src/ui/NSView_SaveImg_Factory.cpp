/*
 * Builds the common controls with the same starting values for a kind. The push buttons take
 * frame, target and action from plainButton, then their look from borderless, and differ only in
 * title, image and alignment. Some short overloads pass defaults on to a longer one, so a change
 * there reaches both. Most widgets come back without a parent and not yet shown; the mouse cover
 * is instead created inside the view it covers and shown at once.
 */
#include "ui/NSView_SaveImg_Factory.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/NSView_SaveImg.h"
#include "platform/Resources.h"
#include "ui/LTBaseScView.h"
#include "ui/LTBaseView.h"
#include "ui/LTFollowParent.h"
#include "ui/TolTipButton.h"
#include "ui/WQImageView.h"
#include "ui/WQLabel.h"
#include "ui/WQTextField.h"

#include <QEvent>
#include <QPointer>
#include <QResizeEvent>
#include <QScrollBar>

namespace {
// The action is taken by value and moved on, so a caller that hands it over with std::move must
// not use its own copy afterwards.
LTPushButton* plainButton(const QRectF& rect, QObject* target, NSView_SaveImg::Action action)
{
    auto* b = new LTPushButton;
    NSView_SaveImg::setFrame(b, rect);
    b->setTarget(target);
    b->setAction(std::move(action));
    return b;
}

void borderless(LTPushButton* b)
{
    b->setBezelStyle(2);
    b->setBordered(false);
    NSView_SaveImg::lt_makeLayer(b);
}
} // namespace

namespace NSView_SaveImg {

QWidget* lt_view()
{
    auto* v = new QWidget;
    lt_makeLayer(v);
    return v;
}

QWidget* lt_viewWithBgColor(const QColor& color)
{
    QWidget* v = lt_view();
    setLt_layerColor(v, color);
    return v;
}

LTBaseView* wq_viewF(const QRectF& rect) { return new LTBaseView(rect); }

LTBaseView* wq_viewF(const QRectF& rect, const QColor& bgcor)
{
    LTBaseView* v = wq_viewF(rect);
    setLt_bgColor(v, bgcor);
    return v;
}

// Line_BG is read once, at the call; nothing here sets the colour again later.
QWidget* lineF(const QRectF& rect) { return lineF(rect, DayNightThemeManager::sharedData().Line_BG()); }

QWidget* lineF(const QRectF& rect, const QColor& bgcor)
{
    auto* v = new QWidget;
    setFrame(v, rect);
    setLt_layerColor(v, bgcor);
    return v;
}

WQLabel* wq_labF(const QRectF& rect, const QFont& font, const QColor& cor, int alignment)
{
    auto* l = new WQLabel(rect);
    l->setFont(font);
    l->setTextColor(cor);
    l->setTextAlignment(alignment);
    return l;
}

WQLabel* wq_labF(const QRectF& rect, const QFont& font, const QColor& cor) { return wq_labF(rect, font, cor, kTextAlignLeft); }

// An LTTextAlignment as third argument selects this overload instead of the colour one. Without a
// setTextColor call the label keeps the colour it was constructed with.
WQLabel* wq_labF(const QRectF& rect, const QFont& font, LTTextAlignment alignment)
{
    auto* l = new WQLabel(rect);
    l->setFont(font);
    l->setTextAlignment(alignment);
    return l;
}

WQTextField* wq_txfRect(const QRectF& rect, const QFont& font, const QColor& textColor)
{
    auto* f = new WQTextField(rect);
    f->setFont(font);
    // The font is held twice, by the field and by its customCell; code that changes one later has
    // to change the other to keep them equal.
    f->customCell.font = font;
    f->setTextColor(textColor);
    return f;
}

LTPushButton* wq_btnF(const QRectF& rect, const QString& title, QObject* target, Action action)
{
    LTPushButton* b = plainButton(rect, target, std::move(action));
    b->setTitle(NSString_LTABStr::lt_notemptyString(title) ? title : QString());
    borderless(b);
    b->setAlignment(kTextAlignCenter);
    return b;
}

LTPushButton* wq_btnFImg(const QRectF& rect, const QString& imageName, QObject* target, Action action)
{
    LTPushButton* b = plainButton(rect, target, std::move(action));
    b->setTitle(QString());
    borderless(b);
    if (NSString_LTABStr::lt_notemptyString(imageName)) b->setImage(Resources::image(imageName, 2.0));
    return b;
}

LTPushButton* wq_btnF(const QRectF& rect, const QString& title, const QString& imageName, bool isImageLeft,
                      QObject* target, Action action)
{
    LTPushButton* b = plainButton(rect, target, std::move(action));
    b->setTitle(NSString_LTABStr::lt_notemptyString(title) ? title : QString());
    borderless(b);
    // The image position is set only together with an image, so isImageLeft has no effect when the
    // name is empty.
    if (NSString_LTABStr::lt_notemptyString(imageName)) {
        b->setImage(Resources::image(imageName, 2.0));
        b->setImagePosition(isImageLeft ? LTPushButton::ImageLeft : LTPushButton::ImageRight);
    }
    return b;
}

LTBaseScView* wq_scrollF(const QRectF& rect)
{
    auto* sc = new LTBaseScView;
    setFrame(sc, rect);
    lt_makeLayer(sc);
    sc->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    sc->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    new LTFollowParent(sc, LTFollowParent::Grow);
    LTBaseView* doc = wq_viewF(QRectF(0, 0, rect.width(), rect.height()), Qt::transparent);
    sc->setWidget(doc);
    // The document keeps the size it was given instead of being stretched to the viewport. It
    // starts as large as the scroll view, so there is something to scroll only after the owner
    // enlarges it.
    sc->setWidgetResizable(false);
    return sc;
}

WQImageView* imgF(const QRectF& rect, const QString& imageName, QObject* target, Action action)
{
    auto* iv = new WQImageView;
    setFrame(iv, rect);
    // The two-argument overload passes nullptr for both; the null action arrives as an empty
    // Action, and neither setter is called.
    if (target) iv->setTarget(target);
    if (action) iv->setAction(std::move(action));
    if (NSString_LTABStr::lt_notemptyString(imageName)) iv->setImage(Resources::image(imageName, 2.0));
    return iv;
}

WQImageView* imgF(const QRectF& rect, const QString& imageName) { return imgF(rect, imageName, nullptr, nullptr); }

QWidget* wq_noMouseBGPinned(QWidget* view)
{
    if (!view) return nullptr;
    auto* cover = new TolTipButton(view);
    cover->setFrame(QRectF(0, 0, w_(view), h_(view)));
    cover->tolTip = QStringLiteral("");
    cover->canShow = false;
    lt_makeLayer(cover);
    setLt_bgColor(cover, Qt::transparent);
    new LTFollowParent(cover, LTFollowParent::Pinned);
    // Raising puts the cover above the children the view has now; a child added later is stacked
    // above it and gets its own clicks. The explicit show is needed because a child added to an
    // already visible widget stays hidden.
    cover->raise();
    cover->show();
    return cover;
}

} // namespace NSView_SaveImg
