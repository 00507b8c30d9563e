/*
 * Adds hover images, a level gate and tooltip placement to a push button, on top of the hover
 * handling in TolTipHover. A pointer event first passes checkCanShow and windowViewBlocks, then
 * swaps the image, and runEnter or runExit does the highlight, the blocks and the tooltip. Web
 * images arrive later, so every image change takes a ticket that outdates the earlier ones. The
 * static factories build preset variants without a parent.
 */
#include "ui/TolTipButton.h"

#include "foundation/NSDate_LT.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/NSString_LTABStr_Validation.h"
#include "foundation/NSView_SaveImg.h"
#include "ui/NSView_SaveImg_MouseTip.h"
#include "model/LTPublicData.h"
#include "platform/CurrentUser.h"
#include "platform/Resources.h"
#include "ui/LTImageCache.h"
#include "ui/LTTrackingArea.h"

#include <QDebug>
#include <QMouseEvent>

double TolTipButton::lastTipMs = 0;

TolTipButton::TolTipButton(QWidget* parent) : LTPushButton(parent), TolTipHover(this)
{
    setTitle(QString());
    setBezelStyle(2);
    setBordered(false);
    updateTrackingAreas();
    // During construction a virtual call stops at this class, so the empty createView runs here. A
    // subclass has to call its own version from its own constructor.
    createView();
}

void TolTipButton::setFrame(const QRectF& frame)
{
    NSView_SaveImg::setFrame(this, frame);
    // frameChanged drops a highlight size given with setTolBgSize, so set that size after the
    // frame. A plain resize goes through sizeChanged and keeps it.
    frameChanged(false);
}

void TolTipButton::resizeEvent(QResizeEvent* event)
{
    LTPushButton::resizeEvent(event);
    sizeChanged();
}

void TolTipButton::showEvent(QShowEvent* event)
{
    LTPushButton::showEvent(event);
    updateTrackingAreas();
}

void TolTipButton::setOption(unsigned option)
{
    m_option = option;
    lt_addTrackingArea();
}

void TolTipButton::updateTrackingAreas()
{
    installArea(QRectF(rect()), m_option);
}

// The area leaves out one point on the left and right: a button 30 wide tracks 28. The next
// showEvent replaces it with one over the full rectangle.
void TolTipButton::lt_addTrackingArea() { installArea(QRectF(1, 0, width() - 2, height()), m_option); }

bool TolTipButton::levelCheck() const
{
    // The order decides: 9999 passes before login is looked at, and the tab counts only for a
    // logged-in user. Level 4 is therefore refused on every tab while nobody is logged in.
    if (level == 9999) return true;
    if (!NSString_LTABStr::lt_notemptyString(CurrentUser::userId())) return level >= 9998;
    switch (LTPublicData::sharedData().mainTabType) {
    case 0: return level == 4;
    case 1: return level == 3;
    case 2: return level == 1;
    case 3: return level == 0;
    default: return true;
    }
}

bool TolTipButton::checkCanShow() const
{
    // The image sources count here too, so a button with only a hover image still reacts. An empty
    // but non-null tolTip also passes, though showTolTip then shows nothing.
    return canShow && levelCheck()
        && (!tolTip.isNull() || showTolBg || !tolImgNor.isNull() || !tolImgSel.isNull() || !img_tolSel.isNull()
            || !img_tolNor.isNull() || enterBlock || userControlEnterBlock);
}

void TolTipButton::applyImage(const QString& name, const QImage& object)
{
    // The ticket is taken on every call, even without a name, so a download begun for an earlier
    // state is outdated in that case too.
    const ReplyGuard::Ticket image = m_imageGuard.next(this);
    if (NSString_LTABStr::lt_notemptyString(name)) {
        // is_URL knows no five-digit ports; any http or https address is one too.
        if (NSString_LTABStr::is_URL(name) || LTImageCache::isLoadableAddress(name)) {
            // A download that finishes after the pointer moved on must not put back an old state's image.
            LTImageCache::shared().load(name, this, image.wrap([this](const QImage& img) {
                // A failed download gives a null image, and the button keeps the one it has.
                if (!img.isNull()) setImage(img);
            }));
        } else {
            setImage(Resources::image(name, 2.0));
        }
    }
    if (!object.isNull()) setImage(object);
}

void TolTipButton::mouseEntered(const QMouseEvent& event)
{
    if (!checkCanShow() || windowViewBlocks()) return;
    applyImage(tolImgSel, img_tolSel);
    runEnter(event);
}

void TolTipButton::mouseMoved(const QMouseEvent& event)
{
    if (!checkCanShow() || windowViewBlocks()) return;
    // The image was already set on entry; doing it here would request a web image again at every
    // pointer step.
    runEnter(event);
}

void TolTipButton::mouseExited(const QMouseEvent& event)
{
    // Only canShow is tested, so the normal image returns and the tooltip goes even if the level,
    // tab or front window changed while the pointer was inside.
    if (!canShow) return;
    applyImage(tolImgNor, img_tolNor);
    runExit(event);
}

void TolTipButton::showTolTip(const QMouseEvent& event)
{
    if (tolTip.isEmpty()) return;
    auto show = [this](const QPointF& p) {
        if (leftAlignment) NSView_SaveImg::showMouseTip_leftAlignment(tolTip, p);
        else NSView_SaveImg::showMouseTip(tolTip, p);
    };
    // A fixed point is used as it stands, without the time check. (0, 0) counts as not set, while
    // (0, 5) is a fixed point.
    if (tolTipPoint.x() > 0 || tolTipPoint.y() > 0) {
        show(tolTipPoint);
        return;
    }
    const double now = NSDate_LT::curMS();
    // The absolute difference lets tooltips through again after the clock has been set back.
    if (!(std::abs(now - lastTipMs) > 0.2)) return;
    lastTipMs = now;
    QWidget* reference = windowView ? windowView.data() : LTPublicData::sharedData().frontWinView();
    const QPointF p = tipPoint(event, reference);
    qDebug().noquote() << QStringLiteral("_tolTip===%1 rp===(%2, %3)").arg(tolTip).arg(p.x()).arg(p.y());
    show(p);
}

bool TolTipButton::isVisibleInWindow() const
{
    if (!window() || !isVisible()) return false;
    const QVariant alpha = property("lt_alpha");
    if (alpha.isValid() && alpha.toDouble() == 0) return false;
    // The region is empty when ancestors clip the button away completely, for example after it is
    // scrolled out of view.
    return !visibleRegion().isEmpty();
}

// ---- factories

TolTipButton* TolTipButton::lt_btnWithTarget(QObject* target, Action action)
{
    // The button has no parent yet, so it belongs to the caller until it is placed in a view.
    auto* b = new TolTipButton;
    if (target) b->setTarget(target);
    if (action) b->setAction(std::move(action));
    b->setTitle(QString());
    b->setAlignment(kTextAlignCenter);
    b->setBezelStyle(2);
    b->setBordered(false);
    NSView_SaveImg::lt_makeLayer(b);
    return b;
}

TolTipButton* TolTipButton::lt_btnWithTarget(QObject* target, Action action, const QColor& bgColor)
{
    auto* b = lt_btnWithTarget(target, std::move(action));
    NSView_SaveImg::setLt_layerColor(b, bgColor);
    return b;
}

TolTipButton* TolTipButton::lt_btnWithTarget(QObject* target, Action action, const QString& imageName)
{
    auto* b = lt_btnWithTarget(target, std::move(action));
    b->setImage(Resources::image(imageName, 2.0));
    return b;
}

TolTipButton* TolTipButton::lt_btnWithImageName(const QString& imageName) { return lt_btnWithTarget(nullptr, nullptr, imageName); }

TolTipButton* TolTipButton::lt_btnWithTarget(QObject* target, Action action, const QImage& image)
{
    auto* b = lt_btnWithTarget(target, std::move(action));
    b->setImage(image);
    return b;
}

TolTipButton* TolTipButton::wq_noteBtnF(const QRectF& frame, const QString& toltip)
{
    auto* b = lt_btnWithTarget(nullptr, nullptr);
    b->setImage(Resources::image(QStringLiteral("note"), 2.0));
    b->tolImgNor = QStringLiteral("note");
    b->tolImgSel = QStringLiteral("note1");
    b->showTolBg = false;
    b->setFrame(frame);
    // Without a text tolTip stays null, but the two image names still make the icon change on
    // hover.
    if (NSString_LTABStr::lt_notemptyString(toltip)) b->tolTip = toltip;
    return b;
}

TolTipButton* TolTipButton::lt_lab()
{
    auto* b = new TolTipButton;
    b->setBezelStyle(2);
    b->setBordered(false);
    b->setTitle(QString());
    b->setAlignment(kTextAlignLeft);
    return b;
}

TolTipButton* TolTipButton::lt_labCenter()
{
    auto* b = lt_lab();
    b->setAlignment(kTextAlignCenter);
    return b;
}

TolTipButton* TolTipButton::lt_labFont(const QFont& font)
{
    auto* b = lt_lab();
    b->setFont(font);
    return b;
}

TolTipButton* TolTipButton::lt_labFont(const QFont& font, int alignment)
{
    auto* b = lt_labFont(font);
    b->setAlignment(alignment);
    return b;
}
