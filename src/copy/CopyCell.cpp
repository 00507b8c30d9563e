/*
 * Builds one row of widgets once and refills it for each order bound to it. The constructor
 * creates the middle, left and right parts, bindMo copies an order into them, and layoutRight
 * places whatever hangs on the row's width. Hovering the translate icon asks the shared
 * LTPublicData for a translation, and the answer comes back later through a notification that
 * transResult matches against the reason now bound. Clicks and hovers pass the current order to
 * the callbacks, or open the copy window directly.
 */
#include "copy/CopyCell.h"
#include "foundation/Shorthands.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSAttributedString_LT.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSString_LTABStr_Attributed.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "model/CopyMo.h"
#include "model/HoldMO.h"
#include "model/LTPublicData.h"
#include "model/ProductCodeMO.h"
#include "net/TrackManager.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/Resources.h"
#include "shell/WindowCenter.h"
#include "ui/LTImageCache.h"
#include "ui/LTPushButton.h"
#include "ui/NSButton_LTInit.h"
#include "ui/NSView_SaveImg_MouseTip.h"
#include "ui/WQButton.h"
#include "ui/WQLabel.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPointer>

#include <algorithm>
#include <cmath>

namespace {

// Left edge of the middle area, width of a grid value, and the widest the reason label may grow.
constexpr double kMidX = 168, kValueW = 107, kReasonMaxW = 518;
// Caption keys by column: kUpper[i] belongs to the label tagged 100 + i, kLower[i] to 200 + i.
constexpr const char* kUpper[] = {"LSK_3_44", "LSK_3_41", "LSK_3_42"};
constexpr const char* kLower[] = {"LSK_3_114", "LSK_3_45", "LSK_3_43"};

WQLabel* label(QWidget* parent, const QRectF& frame, const QFont& font, const QColor& color, int alignment)
{
    auto* l = new WQLabel(frame, parent);
    l->setFont(font);
    l->minH = frame.height();
    l->setTextColor(color);
    l->setTextAlignment(alignment);
    return l;
}

// Rounded up, so a width of 80.2 becomes 81 and the last glyph is not cut.
double textW(const QString& text, const QFont& font) { return std::ceil(QFontMetricsF(font).horizontalAdvance(text)); }

// Gives the form of a reason that the in-flight set stores and that the source text of a finished
// translation is compared with.
QString withoutBreaks(QString text)
{
    text.remove(u'\n');
    text.remove(u'\r');
    return text;
}

// Without an event the point is (0, 0).
QPointF pointOf(const std::shared_ptr<const QMouseEvent>& e) { return e ? NSView_SaveImg::mousePointWithEvent(*e) : QPointF(); }

} // namespace

CopyCell::CopyCell(const QRectF& frame, QWidget* parent) : LTBaseTableRow(parent)
{
    NSView_SaveImg::setFrame(this, frame);
    // Kept because layoutRight places the middle grid column from the width at construction, not
    // from the current one.
    m_builtW = frame.width();
    // Must come before createRightView, which puts the translate icon beside the optionLab made
    // here.
    createMidView();
    createLeftView();
    createRightView();
    m_bottomLine = new QWidget(this);
    NSView_SaveImg::setLt_bgColor(m_bottomLine, theme().Line_BG());
    // Translations are not returned by the request. They are announced with the translated source
    // text as the object, so a cell also hears of texts it did not ask for.
    NotificationCenter::defaultCenter().addObserver(this, NFCK_TransFinshReload,
                                                    [this](const Notification& n) { transResult(n.object.toString()); });
    layoutRight();
    configTrans();
}

// Null when no label carries the tag, which is how reloadDetailLab tells the first build from a
// later refresh.
WQLabel* CopyCell::gridLab(int tag) const { return qobject_cast<WQLabel*>(NSView_SaveImg::viewWithATag(this, tag)); }

void CopyCell::createLeftView()
{
    headIcon = new LTPushButton(this);
    headIcon->setBordered(false);
    headIcon->setImagePosition(LTPushButton::ImageOnly);
    NSView_SaveImg::setFrame(headIcon, QRectF(54, 18, 42, 42));
    // Half of the 42-point side, which makes the picture round.
    NSView_SaveImg::lt_layerRadius(headIcon, 21);
    headIcon->setImage(Resources::image(QStringLiteral("cy_head"), devicePixelRatioF()));
    const auto& t = theme();
    nickLab = label(this, QRectF(3, 65, 144, 15), NSFont_LT::lt_autoMediumFontSize(16), t.Dark_Title(), kTextAlignCenter);
    weekRateLab = label(this, QRectF(3, 93, 144, 15), NSFont_LT::lt_autoFont(16), t.Dark_Title(), kTextAlignCenter);
    weekRateTip = label(this, QRectF(3, 111, 144, 15), NSFont_LT::lt_autoFont(16), t.Medium_Title(), kTextAlignCenter);
}

void CopyCell::createMidView()
{
    const auto& t = theme();
    // The callbacks hold a guarded pointer, which turns null when the cell is destroyed, so a late
    // call does nothing.
    QPointer<CopyCell> self(this);
    codeLab = label(this, QRectF(kMidX, 17, 90, 21), NSFont_LT::lt_autoBoldFontSize(24), t.Dark_Title(), kTextAlignLeft);
    codeLab->setTarget(this);
    codeLab->setAction([self](QWidget*) {
        if (self) self->tapCodeAction(pointOf(self->codeLab->mouseDownEvent));
    });
    plLab = label(this, QRectF(NSView_SaveImg::lt_right(codeLab), 17, 90, 21), NSFont_LT::lt_autoFont(18), t.Green_Title(), kTextAlignCenter);
    moreBtn = new WQButton(QRectF(NSView_SaveImg::lt_right(plLab) + 3, 23, 12, 12), this);
    moreBtn->setImagePosition(LTPushButton::ImageOnly);
    moreBtn->setImage(Resources::image(QStringLiteral("OV_Icon1"), devicePixelRatioF()));
    moreBtn->setHasArea(true);
    // m_mo is read when the pointer enters, so after a new binding the callback gets the new order
    // without being set again.
    moreBtn->mouseInAction = [self] {
        if (self && self->feeMoreAction) self->feeMoreAction(self->m_mo, pointOf(self->moreBtn->mouseInEvent));
    };
    moreBtn->mouseOutAction = [self] {
        if (self && self->feeMoreOutAction) self->feeMoreOutAction();
    };
    reloadDetailLab();
}

// Serves both to build the grid and to refresh it: the first call creates the labels, later calls
// only move them and renew the captions, leaving the values as they are.
void CopyCell::reloadDetailLab()
{
    const auto& t = theme();
    const QFont font = NSFont_LT::lt_autoFont(16);
    double x = kMidX;
    for (int i = 0; i < 3; ++i) {
        const QString up = lsk(kUpper[i]), low = lsk(kLower[i]);
        // The wider of the two captions sets the column. With captions of 60 and 75, w is 87, the
        // values start at 168 + 87 = 255 and the next column at 255 + 107 + 39 = 401.
        const double w = std::max(textW(up, font), textW(low, font)) + 12;
        const struct {
            int tag;
            QRectF frame;
            bool caption;
            QString text;
        } parts[] = {{100 + i, QRectF(x, 59, w, 15), true, up},
                     {200 + i, QRectF(x, 83, w, 15), true, low},
                     {300 + i, QRectF(x + w, 59, kValueW, 15), false, QString()},
                     {400 + i, QRectF(x + w, 83, kValueW, 15), false, QString()}};
        for (const auto& p : parts) {
            WQLabel* l = gridLab(p.tag);
            if (!l) {
                l = label(this, p.frame, font, p.caption ? t.Medium_Title() : t.Dark_Title(), p.caption ? kTextAlignLeft : kTextAlignRight);
                NSView_SaveImg::setATag(l, p.tag);
            }
            NSView_SaveImg::setFrame(l, p.frame);
            if (p.caption) l->setText(p.text);
        }
        x += w + kValueW + 39;
    }
    if (!optionTip) {
        optionTip = label(this, QRectF(kMidX, 118, 90, 14), font, t.Medium_Title(), kTextAlignLeft);
        optionLab = label(this, QRectF(kMidX + 93, 118, 90, 14), font, t.Dark_Title(), kTextAlignLeft);
    }
    optionTip->setText(lsk("LSK_9_23"));
    NSView_SaveImg::setSW(optionTip, textW(optionTip->text(), font) + 6);
    // Moves columns 1 and 2 to places based on the row's width, so only column 0 keeps the
    // positions computed above.
    layoutRight();
    // During construction this runs before createRightView, when there is no translate button for
    // configTrans to place.
    if (translateBtn) configTrans();
}

void CopyCell::createRightView()
{
    QPointer<CopyCell> self(this);
    translateBtn = new WQButton(QRectF(NSView_SaveImg::lt_right(optionLab) + 3, 121, 14, 14), this);
    translateBtn->setImagePosition(LTPushButton::ImageOnly);
    translateBtn->setCheckable(true);
    translateBtn->img_in = QStringLiteral("cy_translate1");
    translateBtn->img_out = QStringLiteral("cy_translate");
    translateBtn->setImage(Resources::image(QStringLiteral("cy_translate"), devicePixelRatioF()));
    translateBtn->setMouseTip(lsk("LSK_9_33"));
    translateBtn->mouseInAction = [self] {
        if (self) self->translateHover(true);
    };
    translateBtn->mouseOutAction = [self] {
        if (self) self->translateHover(false);
    };
    followBtn = new WQButton(QRectF(0, 14, 150, 36), this);
    followBtn->setImagePosition(LTPushButton::NoImage);
    followBtn->setFont(NSFont_LT::lt_autoMediumFontSize(20));
    NSButton_LTInit::lt_setTitleColor(followBtn, theme().White_Title());
    followBtn->mouseDownAction = [self] {
        if (self) self->copyAction();
    };
    followBtn->mouseInAction = [self] {
        if (self) self->followInAction();
    };
    followBtn->mouseOutAction = [self] {
        if (self) self->followOutAction();
    };
    followBtn->setHasArea(true);
    myHoldBtn = new WQButton(QRectF(0, 14, 150, 36), this);
    myHoldBtn->setImagePosition(LTPushButton::NoImage);
    myHoldBtn->setFont(NSFont_LT::lt_autoFont(16));
    myHoldBtn->setAlignment(kTextAlignRight);
    myHoldBtn->setLineBreakMode(LTPushButton::LineBreakTruncatingTail);
    NSButton_LTInit::lt_setTitleColor(myHoldBtn, theme().Blue_Title());
    myHoldBtn->mouseDownAction = [self] {
        if (self && self->holdNumAction) self->holdNumAction(self->m_mo, pointOf(self->myHoldBtn->mouseInEvent));
    };
    // Stays hidden until configHoldBtn finds a holding that belongs to the order.
    myHoldBtn->hide();
}

void CopyCell::resizeEvent(QResizeEvent* event)
{
    LTBaseTableRow::resizeEvent(event);
    layoutRight();
}

// Also runs while the cell is still being built, from createMidView through reloadDetailLab, so
// parts that do not exist yet are skipped.
void CopyCell::layoutRight()
{
    const double w = width();
    if (m_bottomLine) NSView_SaveImg::setFrame(m_bottomLine, QRectF(0, height() - 1, w, 1));
    // Columns 1 and 2 of the grid: the last one on the right edge, the middle one from the middle.
    for (int row = 0; row < 2; ++row) {
        const int base = row == 0 ? 300 : 400, tipBase = row == 0 ? 100 : 200;
        const double y = row == 0 ? 59 : 83;
        WQLabel* last = gridLab(base + 2);
        WQLabel* lastTip = gridLab(tipBase + 2);
        WQLabel* mid = gridLab(base + 1);
        WQLabel* midTip = gridLab(tipBase + 1);
        if (!last || !lastTip || !mid || !midTip) continue;
        // In a row 900 wide the last value starts at 900 - 30 - 107 = 763 and its caption one
        // value width earlier, at 656.
        NSView_SaveImg::setFrame(last, QRectF(w - 30 - kValueW, y, kValueW, 15));
        NSView_SaveImg::setFrame(lastTip, QRectF(w - 30 - 2 * kValueW, y, kValueW, 15));
        // For a row built 900 wide, X is 168 + 366 - 30 = 504 and the caption starts at 397.
        const double X = kMidX + (m_builtW - kMidX) / 2 - 30;
        NSView_SaveImg::setFrame(mid, QRectF(X, y, kValueW, 15));
        NSView_SaveImg::setFrame(midTip, QRectF(X - kValueW, y, kValueW, 15));
    }
    if (followBtn) {
        // The Vietnamese interface gets wider buttons. At 150 wide in a row of 900, the follow
        // button starts at 720 and the holdings button, 6 points before it, at 564.
        const double fw = WQLanguage::currentLanguageIsVi() ? 240 : 150;
        NSView_SaveImg::setFrame(followBtn, QRectF(w - 30 - fw, 14, fw, 36));
        NSView_SaveImg::setFrame(myHoldBtn, QRectF(w - 30 - fw - 6 - fw, 14, fw, 36));
    }
}

// ---------------------------------------------------------------- binding

void CopyCell::bindData(const std::any& data)
{
    // The pointer form of any_cast gives null for another type, so other data leaves the row
    // unchanged.
    if (const auto* mo = std::any_cast<std::shared_ptr<CopyMo>>(&data)) bindMo(*mo);
}

void CopyCell::bindMo(const std::shared_ptr<CopyMo>& mo)
{
    if (!mo) return;
    // Compared before m_mo is replaced. Binding an order with the same reason again keeps the
    // translate tip as it is.
    const bool other = !m_mo || m_mo->reason != mo->reason;
    m_mo = mo;
    const auto& t = theme();
    // The row is reused, so the default picture goes in first and the previous trader's does not
    // stay while the new one loads.
    headIcon->setImage(Resources::image(QStringLiteral("cy_head"), devicePixelRatioF()));
    if (LTImageCache::isLoadableAddress(mo->avatarPic)) {
        QPointer<LTPushButton> icon(headIcon);
        // The address is captured because the row may be bound to another order before the image
        // arrives. An image for an address no longer shown is dropped.
        const QString asked = mo->avatarPic;
        LTImageCache::shared().load(asked, this, [this, icon, asked](const QImage& image) {
            if (icon && !image.isNull() && m_mo && m_mo->avatarPic == asked) icon->setImage(image);
        });
    }
    nickLab->setText(mo->nickName);
    weekRateLab->setText(mo->weekProfit_Fmt());
    weekRateTip->setText(lsk("LSK_9_19"));
    codeLab->setText(mo->code);
    const QString pl = mo->profitAndRate_Fmt();
    plLab->setText(pl);
    NSView_SaveImg::setFrame(plLab, QRectF(NSView_SaveImg::lt_x(plLab), NSView_SaveImg::lt_y(codeLab), textW(pl, plLab->font()) + 18, 21));
    // Follows the profit label, whose width was just fitted to its text.
    NSView_SaveImg::setOX(moreBtn, NSView_SaveImg::lt_right(plLab));
    // The colour hangs on a minus sign in realTimeProfitLoss, so zero counts as green.
    plLab->setTextColor(mo->realTimeProfitLoss.contains(u'-') ? t.Red_BG() : t.Green_BG());
    configCopyBtn();
    configHoldBtn();
    // These lookups are not checked for null: they rely on the constructor having built the whole
    // grid through reloadDetailLab.
    gridLab(300)->setText(mo->price);
    gridLab(400)->setText(mo->currentPrice);
    gridLab(301)->setText(mo->buyTypeStr());
    gridLab(401)->setText(mo->createTime_fmt());
    gridLab(302)->setText(QStringLiteral("%1 %2").arg(mo->weight, mo->unit));
    gridLab(402)->setText(QStringLiteral("$%1").arg(mo->margin));
    for (int i = 0; i < 3; ++i) {
        gridLab(100 + i)->setText(lsk(kUpper[i]));
        gridLab(200 + i)->setText(lsk(kLower[i]));
    }
    optionTip->setText(lsk("LSK_9_23"));
    NSView_SaveImg::setSW(optionTip, textW(optionTip->text(), optionTip->font()) + 6);
    // The tip belongs to the reason bound: its cached translation, else the prompt.
    if (other) {
        const QString cached = mo->reason.isEmpty() ? QString() : LTPublicData::sharedData().transValue(mo->reason);
        translateBtn->setMouseTip(cached.isEmpty() ? lsk("LSK_9_33") : cached);
    }
    // Has to follow the resizing of optionTip, because the reason label is placed at its right
    // edge.
    configTrans();
}

void CopyCell::configTrans()
{
    const auto& t = theme();
    // Without an order or a reason, a lighter placeholder text is shown and the translate icon is
    // hidden.
    const bool has = m_mo && !m_mo->reason.isEmpty();
    const QString text = has ? m_mo->reason : lsk("LSK_9_26");
    optionLab->setTextColor(has ? t.Dark_Title() : t.Light_Title());
    translateBtn->setVisible(has);
    // A text 200 wide gets a label of 212 and stays whole. One 600 wide gets the cap of 518 and is
    // shortened to fit 516.
    const double w = std::min(textW(text, optionLab->font()) + 12, kReasonMaxW);
    NSView_SaveImg::setFrame(optionLab, QRectF(NSView_SaveImg::lt_right(optionTip), NSView_SaveImg::lt_y(optionTip), w, optionTip->height()));
    // Cut at the end so the translate icon stays beside it.
    optionLab->setText(QFontMetricsF(optionLab->font()).elidedText(text, Qt::ElideRight, w - 2));
    NSView_SaveImg::setOX(translateBtn, NSView_SaveImg::lt_right(optionLab));
}

// Needs a bound order: m_mo is used without a check, and bindMo sets it before calling.
void CopyCell::configCopyBtn()
{
    const auto& t = theme();
    const QString count = m_mo->aCopyCount.isEmpty() ? QStringLiteral("0") : m_mo->aCopyCount;
    const QString copiers = WQLanguage::localizedStr(QStringLiteral("LSK_9_25"), {count});
    const QString title = QStringLiteral("%1 %2").arg(lsk("LSK_9_24"), copiers);
    followBtn->setTitle(title);
    NSButton_LTInit::lt_setTitleColor(followBtn, t.White_Title());
    // The copier count ends the title, so its range is counted from the back. With a caption of 6
    // characters and a count text of 9, the title has 16 and the range starts at 7.
    const LTRange copiersRange{title.size() - copiers.size(), copiers.size()};
    followBtn->setAttributedTitle(NSAttributedString_LT::configAlignment(
        NSString_LTABStr::ABStrColor(title, t.White_Title(), NSFont_LT::lt_autoFont(14), copiersRange), kTextAlignCenter, 8));
    // Only the colour shows that an order cannot be copied. The button stays enabled, its hover
    // tip gives the reason, and copyAction checks again.
    NSView_SaveImg::lt_layerRadius(followBtn, 3, m_mo->canCopy() ? t.Blue_Title() : t.Light_Title());
    followBtn->setEnabled(true);
    // An empty hover tip (a copyable order) stopped the tracking; each binding starts it again.
    followBtn->setHasArea(true);
    // Picks up the button width for the current language.
    layoutRight();
}

void CopyCell::configHoldBtn()
{
    int n = 0;
    if (m_mo)
        for (const auto& h : LTPublicData::sharedData().holds)
            if (h && QString::number(h->copyId) == m_mo->orderId) ++n;
    myHoldBtn->setTitle(WQLanguage::localizedStr(QStringLiteral("LSK_9_22"), {QString::number(n)}));
    myHoldBtn->setVisible(n > 0);
}

// ---------------------------------------------------------------- actions

void CopyCell::tapCodeAction(const QPointF& point)
{
    if (codeTapAction) codeTapAction(m_mo, point);
}

void CopyCell::copyAction()
{
    TrackManager::track(QStringLiteral("11_7_4"));
    // Checked at the moment of the click, since the button can be pressed for an order that cannot
    // be copied.
    if (m_mo && m_mo->canCopy()) WindowCenter::showCopyOrderWindow(m_mo);
}

void CopyCell::followInAction()
{
    // An order that can be copied needs no explanation, so its tip is cleared.
    if (!m_mo || m_mo->canCopy()) return followBtn->setMouseTip(QString());
    QString tip = lsk("LSK_9_35");
    if (m_mo->isClosed()) {
        const auto record = LTPublicData::sharedData().codeMoWitCode(m_mo->code);
        // A single space fills the placeholder when no product record is found for the code.
        tip = WQLanguage::localizedStr(QStringLiteral("LSK_2_49"), {record ? record->closeOpenTimeStr() : QStringLiteral(" ")});
    }
    followBtn->setMouseTip(tip);
}

void CopyCell::followOutAction()
{
    // followInAction sets a tip only for orders that cannot be copied, so only then is there one
    // to hide.
    if (m_mo && !m_mo->canCopy()) NSView_SaveImg::hideMouseTip();
}

void CopyCell::setIsTranslate(bool on)
{
    m_isTranslate = on;
    translateBtn->setChecked(on);
}

void CopyCell::translateHover(bool entered)
{
    // Set before the request, because transResult shows an answer only while this flag is on.
    // Leaving the icon clears it but does not cancel the request.
    setIsTranslate(entered);
    if (!entered) return;
    translateAction();
    TrackManager::track(QStringLiteral("11_7_3"));
}

void CopyCell::translateAction()
{
    if (!m_mo || m_mo->reason.isEmpty()) return;
    auto& hub = LTPublicData::sharedData();
    const QString cached = hub.transValue(m_mo->reason);
    // A stored value equal to the LSK_9_34 text does not count as a translation, so the text is
    // requested again.
    if (!cached.isEmpty() && cached != lsk("LSK_9_34")) return;
    // One request per text: a hover while it is on its way asks nothing more.
    const QString key = withoutBreaks(m_mo->reason);
    if (m_transInFlight.contains(key)) return;
    // Entered before the request goes out, so the key is already there however soon the answer
    // comes.
    m_transInFlight.insert(key);
    hub.transStr(m_mo->reason);
}

void CopyCell::transResult(const QString& source)
{
    // Removed before any check, so that a text answered after the row has moved on can be asked
    // for again.
    m_transInFlight.remove(source);
    // An answer is shown only while the pointer is still on the icon and the text is that of the
    // order now bound. Both sides are compared without line breaks.
    if (!m_isTranslate || !m_mo || m_mo->reason.isEmpty() || source != withoutBreaks(m_mo->reason)) return;
    const QString translation = LTPublicData::sharedData().transValue(m_mo->reason);
    if (translation.isEmpty()) return;
    // Kept on the button for the next hover, while the call after it hands the text to the tip of
    // the current hover.
    translateBtn->setMouseTip(translation);
    NSView_SaveImg::updateMouseTip(translation);
}
