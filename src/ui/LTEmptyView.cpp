/*
 * Shows a placeholder of icon, message and button, stacked round the middle of the view. The
 * setters store their value and run the whole layout again, as does a resize, so positions depend
 * only on the current contents and size. The layout and the two factory functions are static and
 * work through Parts, whose pointers let them fill in and reuse the image view and button of
 * whichever widget hosts the placeholder.
 */
#include "ui/LTEmptyView.h"

#include "foundation/DayNightThemeManager.h"
#include "ui/NSButton_LTInit.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/NSView_SaveImg.h"
#include "ui/NSView_SaveImg_Factory.h"
#include "foundation/WQLanguage.h"
#include "platform/Resources.h"
#include "ui/LTPushButton.h"
#include "ui/WQImageView.h"
#include "ui/WQLabel.h"

using namespace NSView_SaveImg;

namespace {
constexpr double kGap = 18;
QString defaultMsg() { return WQLanguage::ltLocalizedStr(QStringLiteral("LSK_5_27")); }
} // namespace

LTEmptyView::LTEmptyView(const QRectF& frame, QWidget* parent) : LTBaseView(frame, parent)
{
    msg = defaultMsg();
    textLabel = makeLabel(this);
    textLabel->setText(msg);
    textColor = DayNightThemeManager::sharedData().Light_Title();
    setLt_bgColor(this, DayNightThemeManager::sharedData().White_MainBG());
}

WQLabel* LTEmptyView::makeLabel(QWidget* placeholder)
{
    WQLabel* label = wq_labF(QRectF(0, 0, placeholder->width(), placeholder->height()), NSFont_LT::lt_autoFont(16),
                             DayNightThemeManager::sharedData().Light_Title(), kTextAlignCenter);
    label->setParent(placeholder);
    // The label takes its text's height: made as high as the placeholder, it would stay so and draw its
    // text below an icon, outside the placeholder.
    label->minH = 14;
    return label;
}

void LTEmptyView::makeButton(QWidget* placeholder, const Parts& parts)
{
    // The button keeps a pointer to the owner's function, not a copy, so a new action takes effect
    // without a new button. The function object must therefore stay in place as long as the button
    // can be clicked; an empty one is ignored.
    std::function<void()>* action = parts.action;
    LTPushButton* b = NSButton_LTInit::lt_btnWithTarget(parts.owner, [action](QWidget*) {
        if (action && *action) (*action)();
    });
    b->setFont(NSFont_LT::lt_autoFont(15));
    lt_layerRadius(b, 3);
    b->setParent(placeholder);
    *parts.btn = b;
}

void LTEmptyView::layoutPlaceholder(QWidget* placeholder, const Parts& parts)
{
    const double W = placeholder->width(), H = placeholder->height();
    const bool hasMsg = NSString_LTABStr::lt_notemptyString(parts.msg);
    const bool hasBtn = NSString_LTABStr::lt_notemptyString(parts.btnTitle);
    // A name without an image counts as no icon, so the message is centred instead of hanging
    // below a gap.
    const bool hasIcon = NSString_LTABStr::lt_notemptyString(parts.icon) && Resources::hasImage(parts.icon);
    // Negative means nothing has been placed yet, and the next part is then centred on its own.
    double below = -1;  // bottom of the part above the next one
    if (hasIcon) {
        const QSizeF size = Resources::imageSize(parts.icon);
        // The image view is made at the first icon and written back to the owner; later layouts
        // reuse or hide it.
        if (!*parts.imageView) {
            *parts.imageView = imgF(QRectF(QPointF(), size), QString());
            (*parts.imageView)->setParent(placeholder);
        }
        WQImageView* iv = *parts.imageView;
        iv->setImage(Resources::image(parts.icon, 2.0));
        // The icon moves up 12 points for each part that follows it. In a placeholder 200 high, a
        // 40-point icon with message and button is centred at 76, so it spans 56 to 96 and the
        // message starts at 114.
        const double up = (hasMsg ? 12 : 0) + (hasBtn ? 12 : 0);
        setFrame(iv, QRectF((W - size.width()) / 2, H / 2 - up - size.height() / 2, size.width(), size.height()));
        iv->show();
        below = lt_yh(iv);
    } else if (*parts.imageView) {
        (*parts.imageView)->hide();
    }
    if (hasMsg) {
        const double h = lt_h(parts.label);
        const double y = below >= 0 ? below + kGap : H / 2 - h / 2;
        setFrame(parts.label, QRectF(kGap, y, W - 2 * kGap, h));
        parts.label->setText(parts.msg);
        // The text is set at its final width first, as that can change the label's height; the
        // frame is then set again from the new height. Without an icon the label is also centred
        // again: growing from 14 to 28 in a height of 200 moves its top from 93 to 86.
        setFrame(parts.label, QRectF(kGap, below >= 0 ? y : H / 2 - lt_h(parts.label) / 2, W - 2 * kGap, lt_h(parts.label)));
        below = lt_yh(parts.label);
    } else {
        // The label is emptied, not hidden, and `below` is left alone, so a button goes directly
        // under the icon.
        parts.label->setText(QString());
    }
    // The button is only placed here; until makeButton has run there is none.
    if (LTPushButton* b = *parts.btn) {
        if (hasBtn) {
            const double y = below >= 0 ? below + kGap : (H - 24) / 2;
            setFrame(b, QRectF((W - 90) / 2, y, 90, 24));
            b->show();
            b->raise();
        } else {
            b->hide();
        }
    }
}

void LTEmptyView::reloadSubView()
{
    // A view narrower than 18 is widened to 90 first, which leaves the message 90 - 36 = 54
    // points.
    if (width() < 18) setFrame(this, QRectF(lt_x(this), lt_y(this), 90, lt_h(this)));
    layoutPlaceholder(this, Parts{msg, icon, btnTitle, textLabel, &imageView, &btn, this, &emptyBtnAction});
}

void LTEmptyView::resizeEvent(QResizeEvent* event)
{
    LTBaseView::resizeEvent(event);
    // Lays out directly, not through reloadSubView, so a resize never changes the view's own width
    // from within the event.
    if (textLabel) layoutPlaceholder(this, Parts{msg, icon, btnTitle, textLabel, &imageView, &btn, this, &emptyBtnAction});
}

void LTEmptyView::setMsg(const QString& text)
{
    msg = text;
    reloadSubView();
}

void LTEmptyView::setIcon(const QString& name)
{
    icon = name;
    reloadSubView();
}

void LTEmptyView::setTextColor(const QColor& color)
{
    // An invalid colour leaves the present one in force.
    if (!color.isValid()) return;
    textColor = color;
    textLabel->setTextColor(color);
}

void LTEmptyView::addEmptyBtnWithTitle(const QString& title, std::function<void()> action)
{
    // Stored before anything else because the button reads this member at each click; an existing
    // button thus gets the new action too.
    emptyBtnAction = std::move(action);
    if (!btn) makeButton(this, Parts{msg, icon, title, textLabel, &imageView, &btn, this, &emptyBtnAction});
    btnTitle = title;
    btn->setTitle(title);
    NSButton_LTInit::lt_setTitleColor(btn, DayNightThemeManager::sharedData().White_Title());
    setLt_bgColor(btn, DayNightThemeManager::sharedData().aBlue_BG());
    lt_layerRadius(btn, 3, DayNightThemeManager::sharedData().aBlue_BG());
    reloadSubView();
}

void LTEmptyView::changeLanguage()
{
    textLabel->setText(NSString_LTABStr::lt_notemptyString(msg) ? msg : defaultMsg());
}

void LTEmptyView::changeThemeColor() { setLt_bgColor(this, DayNightThemeManager::sharedData().White_MainBG()); }
