/*
 * Runs the chart header: it shows the product, its holding badge and prices, and turns clicks into
 * callbacks, notifications or new windows. The period and the pane count live in user defaults,
 * with separate keys for style 2; configMenu and configNumMenu store, show and report them.
 * Product, style and size changes go through relayout, which first measures whether two lines are
 * enough and then places the parts in a fixed order, because later steps read positions set by
 * earlier ones. The owner should call setChartStyle before relying on stored values, as the
 * constructor only shows a provisional period and reports nothing.
 */
#include "chart/view/LTChartHead.h"
#include "foundation/Shorthands.h"

#include "chart/view/AskBidView2.h"
#include "chart/view/KLineMenu.h"
#include "chart/view/KLineMenuManager.h"
#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/NSUserDefaults_LT.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "model/LTPublicData.h"
#include "model/ProductCodeMO.h"
#include "model/QuotationMO.h"
#include "net/TrackManager.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/Resources.h"
#include "shell/WindowCenter.h"
#include "ui/LTSubBase.h"
#include "ui/NSButton_LTInit.h"
#include "ui/TolTipButton.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

// Style 2 reads and writes a key of its own, which keeps its period apart from that of the other
// styles.
QString timeKey(uint style)
{
    return style == 2 ? QStringLiteral("UDK_CTInterval_SelIdx_Newbie") : QStringLiteral("UDK_CTInterval_SelIdx");
}
QString numKey(uint style)
{
    return style == 2 ? QStringLiteral("UDK_SelectChart_Number_Newbie") : QStringLiteral("UDK_SelectChart_Number");
}
// Anything that does not convert to a number, or lies outside lo to hi, gives the fallback: with
// the range 0 to 7 a stored 9 is refused. The test runs on the 64-bit value, before it is narrowed
// to int.
int storedInt(const QString& key, int lo, int hi, int fallback)
{
    bool ok = false;
    const qint64 v = NSUserDefaults_LT::lt_objFoKey(key).toLongLong(&ok);
    return ok && v >= lo && v <= hi ? int(v) : fallback;
}
const QColor kClosedBadge(121, 137, 169);
// The tops of the three lines of a narrow header: names, prices with the product buttons, the trade
// button with the chart tools.
constexpr double kCompactNameY = 3, kCompactPriceY = 23, kCompactToolY = 44;
} // namespace

LTChartHead::LTChartHead(QWidget* parent) : LTChartBaseView(parent)
{
    holdNum = 0;
    list = {QStringLiteral("M1"), QStringLiteral("M5"), QStringLiteral("M15"), QStringLiteral("M30"),
            QStringLiteral("H1"), QStringLiteral("H4"), QStringLiteral("D1"), QStringLiteral("W1")};
    // The views come first because the observers, the tips and the pictures all use the buttons
    // made here.
    createView();
    addObservers();
    configTolTips();
    configImages();
}

LTChartHead::~LTChartHead() = default;

// CV_ZoomIn stays as it is by day and becomes B_CV_ZoomIn at night. The full-chart picture takes a
// lower-case prefix and is put together in configImages instead.
QString LTChartHead::themed(const QString& n) const { return theme().isDay() ? n : QStringLiteral("B_") + n; }

// Compares top-level windows, so the nesting depth of the header does not matter. A null keyWindow
// gives false, which keeps the order and F10 buttons hidden.
bool LTChartHead::inMainWindow() const
{
    const QWidget* key = LTPublicData::sharedData().keyWindow.data();
    return key && window() == key->window();
}

void LTChartHead::createView()
{
    auto makeBtn = [this](LTPushButton::Action action) {
        auto* b = new TolTipButton(this);
        b->setBordered(false);
        b->setAction(std::move(action));
        b->setTolBgColor(theme().Line_BG());
        return b;
    };
    // The ground is the layer's colour and the bottom line a line view under every other child,
    // not painted by the head: its rounded buttons then sit on a known plain colour.
    m_bottomLine = NSView_SaveImg::wq_addBottomLinePinned(this);
    m_nameLab = NSButton_LTInit::lt_labFont(NSFont_LT::lt_boldFontSize(15), Qt::AlignLeft | Qt::AlignVCenter);
    m_nameLab->setParent(this);
    m_nameLab->setTitle(name);
    m_holdLab = NSButton_LTInit::lt_btnWithTarget(this, [this](QWidget*) { holdNumAction(); });
    m_holdLab->setParent(this);
    m_holdLab->setTitle(QStringLiteral("0"));
    m_holdLab->setFont(NSFont_LT::lt_autoFont(10));
    m_holdLab->hide();
    m_fullNameLab = NSButton_LTInit::lt_labFont(NSFont_LT::lt_autoFont(16), Qt::AlignLeft | Qt::AlignVCenter);
    m_fullNameLab->setParent(this);
    m_fullNameLab->setLineBreakMode(LTPushButton::LineBreakTruncatingTail);
    m_fullBtn = makeBtn([this](QWidget*) { fullAction(); });
    m_f10Btn = makeBtn([this](QWidget*) { f10Action(); });
    m_f10Btn->setTitle(QStringLiteral("F10"));
    m_f10Btn->setFont(NSFont_LT::lt_autoBoldFontSize(15));
    m_f10Btn->hide();
    m_vsBtn = makeBtn([this](QWidget*) { vsAction(); });
    m_vsBtn->setTitle(QStringLiteral("VS"));
    m_vsBtn->setFont(NSFont_LT::lt_autoBoldFontSize(15));
    m_orderBtn = makeBtn([this](QWidget*) { orderAction(); });
    m_orderBtn->setFont(NSFont_LT::lt_autoFont(14));
    m_orderBtn->setTitle(lsk("LSK_3_1"));
    // Counted when the header is built; orderAction counts the click under a different code.
    TrackManager::track(QStringLiteral("1_55_1"));
    m_hideRightBtn = makeBtn([this](QWidget*) { hideRightAction(); });
    hideRS = false;
    createSecondLine();
    // Must follow createSecondLine, since it recolours the price view, the tool group and the
    // buttons made there.
    changeThemeColor();
}

// Needs m_toolView to exist. Slots are btnH + spaceW apart, a pitch that periodButtonX,
// configFrame_2line and the position of the pane-count list rely on too.
TolTipButton* LTChartHead::toolButton(int index)
{
    auto* b = new TolTipButton(m_toolView);
    b->setBordered(false);
    b->setTolBgColor(theme().Line_BG());
    b->setFrame(QRectF(index * (btnH + spaceW), 0, btnH, btnH));
    return b;
}

void LTChartHead::createSecondLine()
{
    m_sellBuyView2 = new AskBidView2(QRectF(0, 10.5 + nameLabH + 12, 360, btnH), this);
    // Set directly, because setShowPrice would call relayout while the buttons below are still
    // null.
    m_showPrice = true;
    m_menuBtn = new TolTipButton(this);
    m_menuBtn->setBordered(false);
    m_menuBtn->setAction([this](QWidget*) { showMenu(); });
    m_menuBtn->setImagePosition(LTPushButton::ImageRight);
    m_menuBtn->setFont(NSFont_LT::lt_autoFont(14));
    // The D1 default of the main window's header waits for its style: a beginner header must not
    // write the main chart's period.
    m_toolView = LTSubBase::subBase(theme().White_MainBG());
    m_toolView->setParent(this);
    m_zoomInBtn = toolButton(0);
    m_zoomInBtn->setAction([this](QWidget*) { zoomInAction(); });
    m_zoomOutBtn = toolButton(1);
    m_zoomOutBtn->setAction([this](QWidget*) { zoomOutAction(); });
    m_chartNumBtn = toolButton(2);
    m_chartNumBtn->setAction([this](QWidget*) { showNumMenu(); });
    m_remindBtn = toolButton(3);
    m_remindBtn->setAction([this](QWidget*) { remindAction(); });
    m_drawLineBtn = toolButton(4);
    m_drawLineBtn->setAction([this](QWidget*) { drawLineAction(); });
    m_showLineBtn = new TolTipButton(this);
    m_showLineBtn->setBordered(false);
    m_showLineBtn->setTolBgColor(theme().Line_BG());
    m_showLineBtn->setAction([this](QWidget*) { showLineAction(); });
    // The stored count is read when the style is set: a beginner header seeds nothing.
    m_chartNum = 0;
    m_chartNumImage = QStringLiteral("CV_ChartNum3j_%1").arg(m_chartNum + 1);
    // A provisional title from the style 0 key; setChartStyle replaces it with the period of the
    // actual style.
    curIdx = storedInt(timeKey(0), 0, 7, 0);
    m_menuBtn->setTitle(list.value(curIdx));
}

void LTChartHead::addObservers()
{
    auto& nc = NotificationCenter::defaultCenter();
    nc.addObserver(this, NFCK_ReSingleHoldNum, [this](const Notification&) { changeHoldNum(); });
    nc.addObserver(this, QStringLiteral("UDK_StockOnlykeys_Saved"), [this](const Notification&) { checkShowF10(); });
    // Works once: the observer removes itself after the first post, and later checks come with
    // each changeMO.
    nc.addObserver(this, NFCK_FirstLoadRemindSets, [this](const Notification&) {
        checkRemindBtnEnabled();
        NotificationCenter::defaultCenter().removeObserver(this, NFCK_FirstLoadRemindSets);
    });
    nc.addObserver(this, NFCK_UpdateFullName, [this](const Notification&) { nfc_updateFullName(); });
    nc.addObserver(this, NFCK_Logout, [this](const Notification&) { nfc_logout(); });
    // Index 6 of the list is D1, so a login stores D1 and reports it to the owner.
    nc.addObserver(this, NFCK_Login, [this](const Notification&) { configMenu(6, true); });
}

// ---------------------------------------------------------------- style and product

void LTChartHead::setChartStyle(uint style)
{
    // Read before the flag flips, so only the first call can force D1; a later setChartStyle(0)
    // keeps the period the user picked.
    const bool first = !m_styleApplied;
    m_styleApplied = true;
    m_style = style;
    if (first && style == 0) {
        // Only the main window's header starts the chart windowed and on D1; a beginner header in
        // an order window leaves the main chart's full screen and stored period alone.
        LTPublicData::sharedData().fullChartView = false;
        // m_style is already set, so 6 is written under this style's key and the configMenu()
        // further down reads it back.
        configMenu(6, true);
    }
    const bool newbie = style == 2;
    m_fullBtn->setVisible(!newbie);
    m_vsBtn->setVisible(!newbie);
    m_hideRightBtn->setVisible(!newbie);
    m_holdLab->setVisible(!newbie && holdNum != 0);
    // Applying the stored count also fires changeChartNum when the owner has set it.
    configNumMenu(currentChartNumType(style));
    // This button and the next occupy slots 4 and 3, the last two, so hiding them lets
    // configFrame_2line narrow the group to three slots without moving the others.
    m_drawLineBtn->setVisible(!newbie);
    m_remindBtn->setVisible(!newbie);
    if (!newbie) m_remindBtn->setFrame(QRectF(3 * (btnH + spaceW), 0, btnH, btnH));
    m_sellBuyView2->setCanClick(!newbie);
    configMenu();
    relayout();
}

void LTChartHead::changeMO(const std::shared_ptr<QuotationMO>& mo)
{
    // The record is stored first because the steps below read m_mo. A null record shows an
    // underscore as name, clears the full name and the badge, disables the reminder and ends the
    // quote feed.
    m_mo = mo;
    name = mo ? mo->name : QStringLiteral("_");
    m_nameLab->setTitle(name);
    QString full = mo ? mo->webName : QString();
    // A record without a full name borrows it from the product table, and the label stays empty if
    // the table has no such code.
    if (mo && NSString_LTABStr::lt_emptyString(full)) {
        const auto product = LTPublicData::sharedData().productFromCode(mo->code);
        full = product ? product->webName : QString();
    }
    m_fullNameLab->setTitle(full);
    configHoldNum(mo ? LTPublicData::sharedData().holdNums.value(mo->code, 0) : 0);
    configLabsFrame();
    checkRemindBtnEnabled();
    checkShowF10();
    // The record's own prices show at once; matching quotes later replace them through the same
    // call.
    m_sellBuyView2->setMo(mo);
    // The names and prices of this product may need the other layout.
    relayout();
    if (mo) {
        m_quotes.observe(this, mo->code, [this](const std::shared_ptr<QuotationMO>& quote) {
            // Another quote source of the same code is not this header's product.
            if (quote && m_mo && quote->code == m_mo->code && quote->onlyKey() == m_mo->onlyKey()) m_sellBuyView2->setMo(quote);
        });
    } else {
        m_quotes.stop();
    }
}

// ---------------------------------------------------------------- first line

void LTChartHead::configHoldNum(qint64 n)
{
    // Style 2 leaves before holdNum is written, so there the count keeps the 0 set in the
    // constructor.
    if (m_style == 2) {
        m_holdLab->hide();
        return;
    }
    holdNum = n;
    if (n > 0) {
        m_holdLab->show();
        configHoldBG();
        // 9 shows as it is and 10 shows as 9+. The exact count stays in holdNum.
        m_holdLab->setTitle(n <= 9 ? QString::number(n) : QStringLiteral("9+"));
    } else {
        m_holdLab->hide();
    }
    // The badge takes 25 points between the name and the full name, so showing or hiding it can
    // change which layout fits.
    relayout();
}

void LTChartHead::configHoldBG()
{
    // Without a product or a code record the badge keeps the colour it had.
    if (!m_mo) return;
    const auto record = LTPublicData::sharedData().codeMoWitCode(m_mo->code);
    if (!record) return;
    const QColor bg = record->isClosed_fmt() ? kClosedBadge : theme().Blue_Title();
    NSView_SaveImg::lt_layerRadius(m_holdLab, 3, bg);
    // The property marks that a record has chosen the colour; changeThemeColor tests for it and
    // then works the colour out again for the new theme.
    m_holdLab->setProperty("badgeColor", bg);
}

void LTChartHead::changeHoldNum()
{
    if (!m_mo) return;
    const qint64 n = LTPublicData::sharedData().holdNums.value(m_mo->code, 0);
    // An unchanged count is dropped here, which spares a relayout for each notification that does
    // not concern this product.
    if (n != holdNum) configHoldNum(n);
}

void LTChartHead::holdNumAction()
{
    if (!m_mo) return;
    // The count goes into the shared record before the posts, so receivers of the record can read
    // it there.
    m_mo->holdNum_fmt = holdNum;
    auto& nc = NotificationCenter::defaultCenter();
    nc.post(NFCK_ChangeProductMO, QVariant::fromValue(m_mo));
    nc.post(NFCK_ChangeToHoldListCode, m_mo->code);
}

void LTChartHead::nfc_updateFullName()
{
    if (!m_mo) return;
    // Unlike changeMO, which prefers the record's own webName, this reads only the product table
    // and clears the label when the code is not found.
    const auto product = LTPublicData::sharedData().productFromCode(m_mo->code);
    m_fullNameLab->setTitle(product ? product->webName : QString());
    relayout();
}

void LTChartHead::checkShowF10()
{
    // Visibility is settled before relayout, which tests isHidden() on this button to see how much
    // of the line is left for the order button and the full name.
    m_f10Btn->setVisible(inMainWindow() && m_mo && m_mo->isStock());
    relayout();
}

void LTChartHead::f10Action()
{
    TrackManager::track(QStringLiteral("1_2_32"));
    m_f10Btn->hideTolTip();
    if (m_mo) WindowCenter::showStockDetailsWindow(m_mo);
}

void LTChartHead::vsAction()
{
    if (m_mo) WindowCenter::showChartVSWindow(m_mo);
    m_vsBtn->hideTolTip();
}

void LTChartHead::fullAction()
{
    m_full = !m_full;
    // The shared flag changes before the notifications go out, so an observer that reads
    // fullChartView finds the new state.
    LTPublicData::sharedData().fullChartView = m_full;
    if (m_full) NotificationCenter::defaultCenter().post(NFCK_MG_Hide);
    m_fullBtn->setTolTip(lsk(m_full ? "LSK_2_94" : "LSK_2_93"));
    configImages();
    NotificationCenter::defaultCenter().post(m_full ? NFCK_FullChartView : NFCK_NotFullChartView);
    m_fullBtn->hideTolTip();
}

void LTChartHead::hideRightAction()
{
    m_hideRightBtn->hideTolTip();
    // Flipped first, so the picture, the tip and the notification all describe the new state; the
    // tip and the picture name what the next click does.
    hideRS = !hideRS;
    configImages();
    m_hideRightBtn->setTolTip(lsk(hideRS ? "LSK_2_54" : "LSK_2_55"));
    NotificationCenter::defaultCenter().post(hideRS ? NFCK_HideRightView : NFCK_ShowRightView);
}

void LTChartHead::nfc_logout()
{
    // Goes through the button's own action, so the right view, the picture and the tip return
    // together. With the right view already open nothing is posted.
    if (hideRS) hideRightAction();
}

void LTChartHead::orderAction()
{
    TrackManager::track(QStringLiteral("2_12_2"));
    if (m_mo) WindowCenter::showCreateOrderWindow(m_mo->code, true);
}

void LTChartHead::configLabsFrame()
{
    const double y = m_compact ? kCompactNameY : (vh_old - nameLabH) / 2;
    // A measured name width of 60 gives w = 65, so the badge starts at 75 and the full name at
    // 100, or at 75 when there is no badge.
    const double w = NSString_LTABStr::lt_boundingW(name, nameLabH, NSFont_LT::lt_boldFontSize(15)) + 5;
    NSView_SaveImg::setFrame(m_nameLab, QRectF(10, y, w, nameLabH));
    NSView_SaveImg::setFrame(m_holdLab, QRectF(10 + w, y, 15, 15));
    // isHidden() tells only whether the badge itself was hidden. isVisible() would also be false
    // while the window is not yet on screen and would give the wrong offset.
    const double x = m_holdLab->isHidden() ? 10 + w : 10 + w + 15 + 10;
    const QFont fullFont = NSFont_LT::lt_autoFont(16);
    if (m_compact) {
        // The full name has its line to itself: a step smaller where it needs, cut only past that.
        const double room = std::max(0.0, width() - mar - x);
        m_fullNameLab->fitTitle(fullFont, room, 0);
        NSView_SaveImg::setFrame(m_fullNameLab, QRectF(x, y, room, nameLabH));
    } else {
        m_fullNameLab->setFont(fullFont);
        // 200 is the upper limit; configNewOrderFrame cuts it back to the room before the first
        // button.
        NSView_SaveImg::setFrame(m_fullNameLab, QRectF(x, y, 200, nameLabH));
    }
    // Uses the button positions of the last pass. Within relayout, configRightFrame moves the
    // buttons afterwards and calls it again.
    if (width() > 0) configNewOrderFrame();
}

// Must give the same x that configFrame_2line gives the period button when the group has five
// slots, since the fit test and the narrow order button use it before that button is placed. The
// fixed parts add up to 78, so a width of 800 gives 722 less the five slots.
double LTChartHead::periodButtonX() const
{
    // Right to left on the tools' line: the margin, the lines button, the tool group, a gap, the period button.
    return width() - 9 - 18 - 5 * (btnH + spaceW) - 9 - 42;
}

// A title measured at 51.2 gives 52 + 24 = 76. Both the fit test and the button's frame use this
// value, so they agree.
double LTChartHead::orderTitleWidth() const
{
    return std::ceil(QFontMetricsF(NSFont_LT::lt_autoFont(14)).horizontalAdvance(lsk("LSK_3_1"))) + 24;
}

// Decides on the wide layout before any button is placed, so it repeats the arithmetic of
// configRightFrame and configNewOrderFrame; a size or gap changed there has to change here as
// well. Style 2 and a header without a width count as fitting.
bool LTChartHead::twoLinesHold() const
{
    const double W = width();
    if (m_style == 2 || W <= 0) return true;
    // The first line: the full name between the name (and badge) and the buttons at the right.
    const double x0 = W - mar - btnH;
    // In full chart the right-view button is gone and the full-chart button moves into its place
    // at the margin.
    const double fullX = m_full ? x0 : x0 - spaceW - btnH;
    const double vsX = fullX - spaceW - 20;
    double buttonsLeft = !m_f10Btn->isHidden() ? vsX - spaceW - 30 : vsX;
    if (inMainWindow()) buttonsLeft -= 9 + orderTitleWidth();
    const double nameW = NSString_LTABStr::lt_boundingW(name, nameLabH, NSFont_LT::lt_boldFontSize(15)) + 5;
    const double fullNameX = 10 + nameW + (m_holdLab->isHidden() ? 0 : 15 + 10);
    const QString full = m_fullNameLab->title();
    // The layout gives the full name 200 at most, so a name of 260 is tested as 200 and simply
    // cut; length alone beyond that does not force the narrow layout.
    const double fullW = std::min(200.0, std::ceil(QFontMetricsF(NSFont_LT::lt_autoFont(16)).horizontalAdvance(full)));
    // A full name starting at 100 and 180 wide needs buttonsLeft to be at least 289. An empty name
    // passes.
    if (!full.isEmpty() && fullNameX + fullW > buttonsLeft - 9) return false;
    // The second line: both prices left of the period button.
    if (m_showPrice) {
        // The price view gets 360 at most, so prices that need more than that call for the narrow
        // layout however wide the header is.
        if (m_sellBuyView2->leastWidthForBoth() > std::min(360.0, periodButtonX() - 9)) return false;
    }
    return true;
}

void LTChartHead::relayout()
{
    // Decided first, because the three steps below choose their lines by it. The labels come next,
    // then the right-hand buttons, which trim the full name, and last the second line, which reads
    // the name's bottom edge and the buttons' x.
    m_compact = !twoLinesHold();
    configLabsFrame();
    configRightFrame();
    configFrame_2line();
}

void LTChartHead::configRightFrame()
{
    const double W = width();
    const double x0 = W - mar - btnH;
    const double y = m_compact ? kCompactPriceY : btnY;
    if (m_style == 2) {
        // Style 2 hides the full-chart, VS and right-view buttons, so F10 has the right margin to
        // itself.
        m_f10Btn->setFrame(QRectF(W - 9 - 30, y, 30, btnH));
    } else {
        double fullX = x0;
        if (!m_full) {
            m_hideRightBtn->setFrame(QRectF(x0, y, btnH, btnH));
            m_hideRightBtn->show();
            fullX = x0 - spaceW - btnH;
        } else {
            // Hidden with no width in full chart; the other branch restores its size and shows it
            // again.
            m_hideRightBtn->setFrame(QRectF(x0, y, 0, btnH));
            m_hideRightBtn->hide();
        }
        m_fullBtn->setFrame(QRectF(fullX, y, btnH, btnH));
        m_vsBtn->setFrame(QRectF(fullX - spaceW - 20, y, 20, btnH));
        m_f10Btn->setFrame(QRectF(m_vsBtn->x() - spaceW - 30, y, 30, btnH));
    }
    // Comes last because the wide layout hangs the order button on the x of F10 or VS just set.
    configNewOrderFrame();
}

void LTChartHead::configNewOrderFrame()
{
    const QString title = lsk("LSK_3_1");
    const QFont font = NSFont_LT::lt_autoFont(14);
    m_orderBtn->setTitle(title);
    double w = orderTitleWidth();
    if (m_compact) {
        // On the tools' line, between the header's left margin and the period button.
        const double right = periodButtonX() - 9;
        const double room = std::max(0.0, right - 9);
        // A title wider than the room is fitted and the button takes exactly the room. Otherwise
        // the normal font is set again, as an earlier narrow pass may have left a fitted one.
        if (w > room) {
            m_orderBtn->fitTitle(font, room, 6);
            w = room;
        } else {
            m_orderBtn->setFont(font);
        }
        m_orderBtn->setFrame(QRectF(right - w, kCompactToolY, w, btnH));
        m_orderBtn->setVisible(inMainWindow());
    } else {
        m_orderBtn->setFont(font);
        const double right = !m_f10Btn->isHidden() ? m_f10Btn->x() - 9 : m_vsBtn->x() - 9;
        m_orderBtn->setFrame(QRectF(right - w, btnY, w, btnH));
        // Set before the limit below is worked out, which asks whether this button is hidden.
        m_orderBtn->setVisible(inMainWindow());
        // The full name ends, cut with an ellipsis, before the first button on its line.
        const QRectF full = NSView_SaveImg::frame(m_fullNameLab);
        // The limit is the leftmost visible button, order, then F10, then VS, less a gap of 9. A
        // full name at 100 with a limit of 250 gets 150; a limit of 80 gives 0, not a negative
        // width.
        const double limit = (m_orderBtn->isHidden() ? (!m_f10Btn->isHidden() ? m_f10Btn->x() : m_vsBtn->x()) : m_orderBtn->x()) - 9;
        NSView_SaveImg::setFrame(m_fullNameLab, QRectF(full.x(), full.y(), std::clamp(limit - full.x(), 0.0, 200.0), full.height()));
    }
    m_orderBtn->showTolBg = false;
    NSButton_LTInit::lt_setTitleColor(m_orderBtn, theme().Blue_Title());
    NSView_SaveImg::lt_layerRadius(m_orderBtn, 3, theme().Blue_Title(), 1);
}

// ---------------------------------------------------------------- second line

int LTChartHead::currentChartNumType(uint style)
{
    // Style 2 only reads, and starts at 0 when nothing usable is stored.
    if (style == 2) return storedInt(numKey(2), 0, 2, 0);
    const QString seeded = QStringLiteral("UDK_CNNum_DefSet");
    // The starting counts are written once, 0 for style 2 and 2 for the others. The mark goes in
    // last, after both values, and from then on the user's choices are left alone.
    if (!NSUserDefaults_LT::lt_objFoKey(seeded).toBool()) {
        NSUserDefaults_LT::lt_setObj(qint64(0), numKey(2));
        NSUserDefaults_LT::lt_setObj(qint64(2), numKey(0));
        NSUserDefaults_LT::lt_setObj(true, seeded);
    }
    return storedInt(numKey(0), 0, 2, 2);
}

int LTChartHead::currentTimeInd(uint style) { return storedInt(timeKey(style), 0, 7, 0); }

// An index outside 0 to 7 is ignored and not stored. The callback runs after storing and titling,
// so an owner that reads the period back gets the new one; needBlock false changes the header
// without telling the owner.
void LTChartHead::configMenu(int idx, bool needBlock)
{
    if (idx < 0 || idx > 7) return;
    curIdx = idx;
    NSUserDefaults_LT::lt_setObj(qint64(idx), timeKey(m_style));
    m_menuBtn->setTitle(list.value(idx));
    if (needBlock && changeChartTimeInd) changeChartTimeInd(idx);
}

// Reads user defaults, not curIdx, so a period stored by another header of the same style is taken
// over here and reported.
void LTChartHead::configMenu() { configMenu(currentTimeInd(m_style), true); }

void LTChartHead::changeTimeInd(int n) { configMenu(n, true); }

// The count is an index from 0 to 2, so n = 1 stores 1 and shows CV_ChartNum3j_2, with the B_
// prefix at night. There is no quiet form: a valid count is reported whenever the owner has set
// the callback, even if it is unchanged.
void LTChartHead::configNumMenu(int n)
{
    if (n < 0 || n > 2) return;
    m_chartNum = n;
    NSUserDefaults_LT::lt_setObj(qint64(n), numKey(m_style));
    m_chartNumImage = themed(QStringLiteral("CV_ChartNum3j_%1").arg(n + 1));
    m_chartNumBtn->setImage(Resources::image(m_chartNumImage, devicePixelRatioF()));
    if (changeChartNum) changeChartNum(n);
}

void LTChartHead::changeChartNumType(int n) { configNumMenu(n); }

void LTChartHead::showMenu()
{
    QVariantList titles;
    for (const QString& t : list) titles.push_back(t);
    auto pick = [this](int idx, const QVariant&) { configMenu(idx, true); };
    const QRectF b = NSView_SaveImg::frame(m_menuBtn);
    // Style 2 opens the list over its own parent, the other styles over the main window. Going
    // through global coordinates gives the right point whichever widget is the host.
    if (m_style != 2) {
        QWidget* host = KLineMenuManager::host();
        if (!host) return;
        const QPointF o = host->mapFromGlobal(this->mapToGlobal(b.topLeft().toPoint()));
        // A button 42 wide gives a list 59 wide that starts 4 to the left of it.
        KLineMenuManager::showMenu(QRectF(o.x() - 4, o.y() + 24, b.width() + 17, 0), titles, curIdx, pick);
        return;
    }
    QWidget* host = parentWidget() ? parentWidget() : this;
    const QPointF o = host->mapFromGlobal(this->mapToGlobal(b.topLeft().toPoint()));
    auto* menu = new KLineMenu(host);
    menu->configCVRect(QRectF(o.x() - 4, o.y() + b.height() + 6, b.width() + 17, 0));
    menu->configDatas(titles);
    menu->setIdx(curIdx);
    // Set before the menu shows, so that no click can go unreported.
    menu->selIdxBlock = pick;
    menu->show(true);
}

void LTChartHead::showNumMenu()
{
    m_chartNumBtn->hideTolTip();
    const bool day = theme().isDay();
    QVariantList rows;
    // Row k stands for the stored count k while text and picture show k + 1, so the chosen row
    // index goes to configNumMenu unchanged.
    for (int k = 0; k < 3; ++k) {
        const QString img = QStringLiteral("CV_ChartNum%1").arg(k + 1);
        rows.push_back(QVariantMap{{QStringLiteral("text"), QStringLiteral("%1 %2").arg(k + 1).arg(lsk("LSK_2_8"))},
                                   {QStringLiteral("imgName"), day ? img : QStringLiteral("B_") + img}});
    }
    const QPointF origin = NSView_SaveImg::frame(m_toolView).topLeft();
    QWidget* host = m_style != 2 ? KLineMenuManager::host() : parentWidget();
    // With no other widget to hold the list the header holds it, and the mapping below then gives
    // back the header's own coordinates.
    if (!host) host = this;
    const QPointF o = host->mapFromGlobal(this->mapToGlobal(origin.toPoint()));
    const QRectF r = m_style != 2 ? QRectF(o.x() + 2 * (btnH + spaceW), o.y() + 24, 102, 0)
                                  : QRectF(o.x() + btnH - 2 * (btnH + spaceW), o.y() + m_toolView->height() + 6, 102, 0);
    auto* menu = new KLineMenu(host);
    // Switches to icon rows, the form that the text and imgName maps above are made for.
    menu->configChartNumMenu();
    menu->configCVRect(r);
    menu->configDatas(rows);
    menu->setIdx(currentChartNumType());
    menu->selIdxBlock = [this](int idx, const QVariant&) { configNumMenu(idx); };
    menu->show(true);
}

void LTChartHead::zoomInAction()
{
    m_zoomInBtn->hideTolTip();
    if (zoomBlock) zoomBlock(true);
}

void LTChartHead::zoomOutAction()
{
    m_zoomOutBtn->hideTolTip();
    if (zoomBlock) zoomBlock(false);
}

void LTChartHead::remindAction()
{
    TrackManager::track(QStringLiteral("1_2_31"));
    m_remindBtn->hideTolTip();
    if (m_mo) WindowCenter::MarketAlertWindow_showWindow(m_mo->code);
}

void LTChartHead::drawLineAction()
{
    if (drawLineWindowShow) drawLineWindowShow();
}

void LTChartHead::showLineAction()
{
    m_showLineBtn->hideTolTip();
    if (!showLineMenuBlock) return;
    QPointF p;
    const QRectF b = NSView_SaveImg::frame(m_showLineBtn);
    // A button at (700, 44) sized 18 by 20 gives its top left corner, (700, 44), or for style 2
    // its bottom right, (718, 64), mapped into the window. Without a window the point stays in the
    // header's coordinates.
    if (m_style != 2) {
        QWidget* host = LTPublicData::sharedData().keyWindow.data();
        p = host ? QPointF(host->mapFromGlobal(this->mapToGlobal(b.topLeft().toPoint()))) : b.topLeft();
    } else {
        QWidget* host = LTPublicData::sharedData().frontWinView();
        const QPoint corner(int(b.right()), int(b.bottom()));
        p = host ? QPointF(host->mapFromGlobal(this->mapToGlobal(corner))) : QPointF(corner);
    }
    showLineMenuBlock(m_style, p);
}

void LTChartHead::checkRemindBtnEnabled()
{
    // No product counts as not allowed, so the button is disabled and its tip changes with it.
    const bool can = m_mo && LTPublicData::sharedData().canSetRemind(m_mo->code);
    m_remindBtn->setEnabled(can);
    m_remindBtn->setTolTip(lsk(can ? "LSK_2_65" : "LSK_2_83"));
}

void LTChartHead::setShowPrice(bool show)
{
    // Stored before relayout: without prices the fit test skips their width and the second line
    // starts at the left margin.
    m_showPrice = show;
    m_sellBuyView2->setVisible(show);
    relayout();
}

void LTChartHead::configFrame_2line()
{
    const bool newbie = m_style == 2;
    const double groupW = (newbie ? 3 : 5) * (btnH + spaceW);
    const double W = width();
    // Style 2 does not get here, as twoLinesHold accepts it at once, so the group has five slots
    // and the period button lands on periodButtonX().
    if (m_compact) {
        // The tools keep to the right of their own line; the prices take the product buttons' line,
        // left of its leftmost button.
        m_showLineBtn->setFrame(QRectF(W - 9 - 18, kCompactToolY, 18, btnH));
        m_showLineBtn->show();
        NSView_SaveImg::setFrame(m_toolView, QRectF(m_showLineBtn->x() - groupW, kCompactToolY, groupW, btnH));
        m_menuBtn->setFrame(QRectF(m_toolView->x() - 9 - 42, kCompactToolY, 42, btnH));
        const double buttonsLeft = !m_f10Btn->isHidden() ? m_f10Btn->x() : m_vsBtn->x();
        // A leftmost button at 300 leaves the prices 291; at 400 they stop at 360.
        NSView_SaveImg::setFrame(m_sellBuyView2, QRectF(0, kCompactPriceY, std::clamp(buttonsLeft - 9.0, 0.0, 360.0), btnH));
        return;
    }
    // Taken from the name's frame, so configLabsFrame must have run for the current layout.
    const double y2 = NSView_SaveImg::frame(m_nameLab).bottom() + 12;
    if (m_showPrice) {
        double groupRight = W - 9;
        if (!newbie) {
            m_showLineBtn->setFrame(QRectF(W - 9 - 18, y2, 18, btnH));
            m_showLineBtn->show();
            groupRight = m_showLineBtn->x();
        } else {
            m_showLineBtn->hide();
        }
        NSView_SaveImg::setFrame(m_toolView, QRectF(groupRight - groupW, y2, groupW, btnH));
        m_menuBtn->setFrame(QRectF(m_toolView->x() - 9 - 42, y2, 42, btnH));
        // The prices take the room left of the period button, at most 360 points.
        NSView_SaveImg::setFrame(m_sellBuyView2, QRectF(0, y2, std::clamp(m_menuBtn->x() - 9.0, 0.0, 360.0), btnH));
    } else {
        // The hidden price view still gets a frame, while the controls close up to the left: the
        // period button runs from 9 to 51 and the tools start at 60.
        NSView_SaveImg::setFrame(m_sellBuyView2, QRectF(0, y2, 360, btnH));
        m_menuBtn->setFrame(QRectF(9, y2, 42, btnH));
        NSView_SaveImg::setFrame(m_toolView, QRectF(9 + 42 + 9, y2, groupW, btnH));
        if (!newbie) {
            m_showLineBtn->setFrame(QRectF(m_toolView->x() + groupW, y2, 18, btnH));
            m_showLineBtn->show();
        } else {
            m_showLineBtn->hide();
        }
    }
}

void LTChartHead::configFrame(const QRectF& rect)
{
    // The new size must be set before relayout, which measures width().
    NSView_SaveImg::setFrame(this, rect);
    relayout();
}

void LTChartHead::configTolTips()
{
    m_fullBtn->setTolTip(lsk(m_full ? "LSK_2_94" : "LSK_2_93"));
    // In full chart a language change therefore posts this again as well.
    if (m_full) NotificationCenter::defaultCenter().post(NFCK_MG_Hide);
    m_vsBtn->setTolTip(lsk("LSK_2_95"));
    m_hideRightBtn->setTolTip(lsk(hideRS ? "LSK_2_54" : "LSK_2_55"));
    m_zoomInBtn->setTolTip(lsk("LSK_6_4"));
    m_zoomOutBtn->setTolTip(lsk("LSK_6_5"));
    m_chartNumBtn->setTolTip(lsk("LSK_2_44"));
    // Follows the state that checkRemindBtnEnabled left on the button and does not ask for the
    // permission again.
    m_remindBtn->setTolTip(lsk(m_remindBtn->isEnabled() ? "LSK_2_65" : "LSK_2_83"));
    m_drawLineBtn->setTolTip(lsk("LSK_2_9"));
    m_showLineBtn->setTolTip(lsk("LSK_5_43"));
}

void LTChartHead::configImages()
{
    const qreal dpr = devicePixelRatioF();
    auto set = [dpr](LTPushButton* b, const QString& n) { b->setImage(Resources::image(n, dpr)); };
    const bool day = theme().isDay();
    // Gives screen_full by day in the windowed chart and b_screen_nor at night in full chart.
    m_fullImage = QString(day ? "" : "b_") + (m_full ? "screen_nor" : "screen_full");
    set(m_fullBtn, m_fullImage);
    set(m_hideRightBtn, themed(hideRS ? QStringLiteral("CV_RS_Show") : QStringLiteral("CV_RS_Hide")));
    set(m_menuBtn, themed(QStringLiteral("P_ShowMenu")));
    set(m_zoomInBtn, themed(QStringLiteral("CV_ZoomIn")));
    set(m_zoomOutBtn, themed(QStringLiteral("CV_ZoomOut")));
    set(m_remindBtn, themed(QStringLiteral("CV_Remind")));
    set(m_drawLineBtn, themed(QStringLiteral("CV_DrawLine")));
    set(m_showLineBtn, themed(QStringLiteral("CV_ShowLine_Arr")));
    // Built again from m_chartNum, since the prefix chosen in configNumMenu may belong to the
    // other theme.
    m_chartNumImage = themed(QStringLiteral("CV_ChartNum3j_%1").arg(m_chartNum + 1));
    set(m_chartNumBtn, m_chartNumImage);
}

void LTChartHead::changeLanguage()
{
    configTolTips();
    configImages();
    m_sellBuyView2->changeLanguage();
    // New texts have new widths, so the choice of layout is made again; configNewOrderFrame also
    // fetches the order title in the new language on the way.
    relayout();
}

void LTChartHead::changeThemeColor()
{
    NSView_SaveImg::setLt_bgColor(this, theme().White_MainBG());
    NSView_SaveImg::setLt_bgColor(m_bottomLine, theme().Line_BG());
    NSButton_LTInit::lt_setTitleColor(m_nameLab, theme().Dark_Title());
    NSButton_LTInit::lt_setTitleColor(m_holdLab, theme().White_Title());
    NSButton_LTInit::lt_setTitleColor(m_fullNameLab, theme().Medium_Title());
    NSButton_LTInit::lt_setTitleColor(m_f10Btn, theme().Dark_Title3());
    NSButton_LTInit::lt_setTitleColor(m_vsBtn, theme().Dark_Title3());
    NSButton_LTInit::lt_setTitleColor(m_orderBtn, theme().Blue_Title());
    NSButton_LTInit::lt_setTitleColor(m_menuBtn, theme().Dark_Title3());
    NSView_SaveImg::setLt_bgColor(m_toolView, theme().White_MainBG());
    for (TolTipButton* b : {m_orderBtn, m_f10Btn, m_vsBtn, m_fullBtn, m_hideRightBtn, m_menuBtn, m_zoomInBtn, m_zoomOutBtn,
                            m_chartNumBtn, m_remindBtn, m_drawLineBtn, m_showLineBtn})
        b->setTolBgColor(theme().Line_BG());
    // Blue_Title depends on the theme, so a badge coloured from a record is worked out again here
    // and not restored from the saved colour.
    if (m_holdLab->property("badgeColor").isValid()) configHoldBG();
    else NSView_SaveImg::lt_layerRadius(m_holdLab, 3, theme().Blue_Title());
    configImages();
    m_sellBuyView2->changeThemeColor();
    // The constructor gets here before a style has chosen the key, so the period is neither stored
    // nor reported on that first pass.
    if (m_styleApplied) {
        // The owner re-applies the period once, then the button shows it again quietly.
        configMenu();
        configMenu(curIdx, false);
    }
    update();
}

void LTChartHead::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && BgClickBlock) BgClickBlock();
}


