/*
 * Draws the account panel and keeps its rows in step with the shared data in LTPublicData, falling
 * back to stored user defaults for some values. Construction builds the rows from top to bottom
 * and then sets texts and colours; configDatas fills in the values later. Opening the panel shows
 * the data at hand straight away and also sends a request, whose successful reply fills the rows
 * again. Change notifications lead into one of these same two paths. Clicks open the matching
 * window or page, and hovering is handled in one event filter.
 */
#include "account/UserInfoView.h"

#include "newbie/TaskMaskView.h"

#include "account/AccountWindowKit.h"
#include "account/AddEmailWindow.h"
#include "account/AddPhoneWindow.h"
#include "account/EmailInfoWindow.h"
#include "account/ModifyEmailNewWindow.h"
#include "account/ModifyFailureWindow.h"
#include "account/ModifyHeadIconWindow.h"
#include "account/ModifyNickNameWindow.h"
#include "account/ModifyPhoneWindow.h"
#include "account/VerifyEmailWindow.h"
#include "foundation/DayNightThemeManager.h"
#include "foundation/LTAttributedString.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSUserDefaults_LT.h"
#include "foundation/NSView_SaveImg.h"
#include "model/CouponMo.h"
#include "model/LTPublicData.h"
#include "model/LTUser.h"
#include "model/UserVipExInfoMo.h"
#include "net/LTResponse.h"
#include "net/TrackManager.h"
#include "net/WQSocketPushServer.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/Resources.h"
#include "shell/WindowCenter.h"
#include "ui/LTBaseIV.h"
#include "ui/LTImageCache.h"
#include "ui/NSButton_LTInit.h"
#include "ui/NSView_SaveImg_MouseTip.h"
#include "ui/TolTipButton.h"

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QFontMetricsF>
#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

#include <cmath>

using namespace AccountWindowKit;

namespace {
// The same id goes into the check whether the hint may be shown and onto the bubble itself, so
// both uses have to stay equal.
constexpr quint64 kAYMaskType = 28;
// Night images carry the day name behind a "B_" prefix, so "BB_More" becomes "B_BB_More" when the
// theme is not the day one.
QString themed(const char* day)
{
    return DayNightThemeManager::sharedData().isDay() ? QLatin1String(day) : QStringLiteral("B_") + QLatin1String(day);
}
QImage img(const QString& name) { return Resources::image(name, 2.0); }
QLabel* rowLabel(QWidget* parent, Qt::Alignment align)
{
    auto* l = new QLabel(parent);
    l->setFont(NSFont_LT::lt_autoFont(14));
    l->setAlignment(align | Qt::AlignVCenter);
    l->setAttribute(Qt::WA_TranslucentBackground);
    return l;
}
QPushButton* plainButton(QWidget* parent)
{
    auto* b = new QPushButton(parent);
    b->setFlat(true);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}
// A round avatar of the button's size.
QIcon roundIcon(const QImage& source, int side)
{
    // The canvas has twice the side in pixels, 84 for a side of 42, so the icon stays sharp at a
    // pixel ratio of 2.
    QImage out(side * 2, side * 2, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    QPainter p(&out);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath clip;
    clip.addEllipse(QRectF(0, 0, side * 2, side * 2));
    p.setClipPath(clip);
    p.drawImage(QRectF(0, 0, side * 2, side * 2), source);
    p.end();
    // The ratio is set only after drawing. With it in place earlier, the painter would count in
    // logical units and the 84-unit circle would run over the edge of the image.
    out.setDevicePixelRatio(2.0);
    return QIcon(QPixmap::fromImage(out));
}
} // namespace

UserInfoView::UserInfoView(const QRectF& frame, QWidget* parent) : LTBaseView(frame, parent)
{
    // The style sheet in changeThemeColor selects by this name, which keeps the panel's background
    // rule off its children. Renaming one without the other loses the background.
    setObjectName(QStringLiteral("UserInfoView"));
    // A default that an owner can replace; verStatusAction also accepts an empty function and then
    // opens nothing.
    openPageBlock = [](const QString& url) { WindowCenter::showCompleteWebWithUrl(url); };
    createView();
    auto& nc = NotificationCenter::defaultCenter();
    // A new nickname or avatar is redrawn from local data, while the email, phone and login
    // notifications below ask the server first and redraw only when it succeeds.
    nc.addObserver(this, NFCK_ChangeSuccess_Nick, [this](const Notification&) { configDatas(); });
    nc.addObserver(this, NFCK_ChangeSuccess_HeadIcon, [this](const Notification&) { configDatas(); });
    for (const QString& name : {NFCK_ChangeSuccess_Email, NFCK_VerifySuccess_Email, NFCK_ChangeSuccess_Phone, NFCK_Login})
        nc.addObserver(this, name, [this](const Notification&) { reqAccountExp(); });
}

// The key holds the user id and is built on each call, so accounts on one computer keep separate
// values and a change of user takes effect at once.
QString UserInfoView::statusKey() { return QStringLiteral("vipInfoStatus_") + LTUser::userId(); }

// Returns -1 when nothing is stored, or when the value is null or not a number. The ok flag is
// what tells a stored 0 from a failed conversion, which also yields 0.
qint64 UserInfoView::userLastVipStatus()
{
    const QVariant stored = NSUserDefaults_LT::lt_objFoKey(statusKey());
    bool ok = false;
    const qint64 v = stored.toLongLong(&ok);
    return stored.isValid() && !stored.isNull() && ok ? v : -1;
}

// With nothing stored, the dot shows for a logged-in user. Otherwise it shows when the current
// status is unknown or differs: stored 1 against current 5 gives true, 5 against 5 gives false.
bool UserInfoView::showRedPoint()
{
    const qint64 last = userLastVipStatus();
    if (last == -1) return LTUser::hasLogin();
    const auto& vip = LTPublicData::sharedData().vipInfoMo;
    return !vip || last != vip->status;
}

// ---------------------------------------------------------------- building

void UserInfoView::createView()
{
    // The builders below read these widths, so they are set first. m_labw is what remains right of
    // the captions once the right margin m_x is taken off.
    m_infow = width();
    m_w = m_infow - 24;
    m_labx = m_x + kTipLabw + 8;
    m_labw = m_infow - m_labx - m_x;
    setAttribute(Qt::WA_StyledBackground);
    // Created first, so it lies beneath the later siblings. As a button it takes left clicks on
    // the empty parts of the panel, which would otherwise go on to the parent.
    m_bg = plainButton(this);
    m_bg->setCursor(Qt::ArrowCursor);
    m_bg->setGeometry(rect());
    m_bg->setFocusPolicy(Qt::NoFocus);
    // The order matters beyond stacking: createSubs_State measures from m_line, which
    // createSub_Mid creates.
    createSub_Head();
    createSub_Mid();
    createSubs_State();
    createSub_Btm();
    auto* shadow = new QGraphicsDropShadowEffect(this);
    shadow->setBlurRadius(16);
    shadow->setOffset(0, 2);
    shadow->setColor(QColor(0, 0, 0, 60));
    setGraphicsEffect(shadow);
    configText();
    changeThemeColor();
}

void UserInfoView::createSub_Head()
{
    m_headInfoIcon = plainButton(this);
    m_headInfoIcon->setGeometry(int(m_x), int(m_x), 42, 42);
    m_headInfoIcon->setIconSize(QSize(42, 42));
    m_headInfoIcon->setStyleSheet(QStringLiteral("border: none; background: transparent;"));
    m_headInfoIcon->installEventFilter(this);
    connect(m_headInfoIcon, &QPushButton::clicked, this, &UserInfoView::clickHeadIcon);
    m_headIconMask = plainButton(this);
    m_headIconMask->setGeometry(m_headInfoIcon->geometry());
    m_headIconMask->setIcon(QIcon(QPixmap::fromImage(img(QStringLiteral("P_Pen")))));
    m_headIconMask->setIconSize(QSize(16, 16));
    // 21 is half the 42 side, so the overlay covers exactly the round avatar.
    m_headIconMask->setStyleSheet(QStringLiteral("border: none; border-radius: 21px; background: rgba(15, 23, 46, 153);"));
    m_headIconMask->installEventFilter(this);
    m_headIconMask->hide();
    connect(m_headIconMask, &QPushButton::clicked, this, &UserInfoView::clickHeadIcon);
    setHeadImage(QImage());

    m_nickLab = new QLabel(this);
    m_nickLab->setFont(NSFont_LT::lt_autoBoldFontSize(20));
    m_nickLab->setGeometry(60, 14, int(m_infow - 60 - 12), 18);
    m_nickLab->setCursor(Qt::PointingHandCursor);
    m_nickLab->setAttribute(Qt::WA_TranslucentBackground);
    // A QLabel has no clicked signal, so both the hover colour and the click on the nickname come
    // through eventFilter.
    m_nickLab->installEventFilter(this);

    m_vipIcon = new LTBaseIV(this);
    m_vipIcon->setGeometry(60, 38, 24, 17);
    m_vipIcon->setImage(img(QStringLiteral("v0_1")));
    m_vipTipLab = plainButton(this);
    m_vipTipLab->setFont(NSFont_LT::lt_autoFont(14));
    m_vipTipLab->setGeometry(60 + 24 + 6, 38, int(m_infow - (60 + 24 + 6) - 12), 17);
    connect(m_vipTipLab, &QPushButton::clicked, this, &UserInfoView::showBuyVip);
    reloadVipView();
}

void UserInfoView::createSub_Mid()
{
    auto caption = [this](double y, double w) {
        QLabel* l = rowLabel(this, Qt::AlignLeft);
        l->setGeometry(int(m_x), int(y), int(w), int(kLabh));
        return l;
    };
    auto valueButton = [this](int lineBreak) {
        // The factory takes no parent, so it is set right after; without it the button would be
        // neither placed in the panel nor deleted with it.
        auto* b = TolTipButton::lt_labFont(NSFont_LT::lt_autoFont(14), kTextAlignRight);
        b->setParent(this);
        b->setLineBreakMode(lineBreak);
        b->showTolBg = false;
        b->pointingHandCursor = true;
        b->setCursor(Qt::PointingHandCursor);
        b->installEventFilter(this);
        return b;
    };
    // The four rows stand 20 apart, at 63, 83, 103 and 123, with the dividing line below them at
    // 149.
    m_tpTipLab = caption(63, kTipLabw);
    m_tpLab = rowLabel(this, Qt::AlignRight);
    // The value gives up one square of kLabh at its right end. It therefore ends at m_infow - m_x
    // - kLabh, exactly where the copy button begins.
    m_tpLab->setGeometry(int(m_labx), 63, int(m_labw - kLabh), int(kLabh));
    m_tpLab->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_tpCopyBtn = plainButton(this);
    m_tpCopyBtn->setGeometry(int(m_infow - m_x - kLabh), 63, int(kLabh), int(kLabh));
    m_tpCopyBtn->setIconSize(QSize(12, 12));
    m_tpCopyBtn->setStyleSheet(QStringLiteral("border: none; background: transparent;"));
    m_tpCopyBtn->installEventFilter(this);
    connect(m_tpCopyBtn, &QPushButton::clicked, this, &UserInfoView::tpCopyAction);

    const double arrowX = m_infow - m_x - kArrowWH;
    // Right-aligned values end 5 before the arrow, so email and phone line up whatever their
    // length.
    const double valueRight = arrowX - 5;
    m_emailTipLab = caption(83, kTipLabw);
    m_emailLab = valueButton(LTPushButton::LineBreakTruncatingTail);
    // A provisional frame: configText widens it to the left once the caption's width in the
    // current language is known.
    m_emailLab->setFrame(QRectF(valueRight - m_labw, 83, m_labw, kLabh));
    m_emailLab->setAction([this](QWidget*) { emailAction(); });
    m_emailArrow = new LTBaseIV(this);
    m_emailArrow->setGeometry(int(arrowX), int(83 + (kLabh - kArrowWH) / 2), int(kArrowWH), int(kArrowWH));
    // Holds the bracketed address while it is unverified. It stays hidden until configDatas needs
    // it, and configText gives it its place.
    m_emailLabNotVer = valueButton(LTPushButton::LineBreakTruncatingMiddle);
    m_emailLabNotVer->setAlignment(kTextAlignLeft);
    m_emailLabNotVer->setAction([this](QWidget*) { emailAction(); });
    m_emailLabNotVer->hide();

    m_mobileTipLab = caption(103, kTipLabw);
    m_mobileLab = valueButton(LTPushButton::LineBreakTruncatingMiddle);
    m_mobileLab->setFrame(QRectF(valueRight - m_labw, 103, m_labw, kLabh));
    m_mobileLab->setAction([this](QWidget*) { mobileAction(); });
    m_mobileArrow = new LTBaseIV(this);
    m_mobileArrow->setGeometry(int(arrowX), int(103 + (kLabh - kArrowWH) / 2), int(kArrowWH), int(kArrowWH));

    m_levelTipLab = caption(123, m_infow * 0.6);
    m_levelLab = rowLabel(this, Qt::AlignRight);
    m_levelLab->setGeometry(int(m_infow - m_x - m_infow * 0.3), 123, int(m_infow * 0.3), int(kLabh));

    m_line = new QWidget(this);
    m_line->setGeometry(int(m_x), 149, int(m_w), 1);
    // changeThemeColor colours the line through the palette's Window role, which is painted only
    // while auto fill is on.
    m_line->setAutoFillBackground(true);
}

void UserInfoView::createSubs_State()
{
    m_verTipLab = rowLabel(this, Qt::AlignLeft);
    m_verTipLab->setGeometry(int(m_x), m_line->geometry().bottom() + 1 + 11, int(m_w), 12);
    m_verStatusLab = plainButton(this);
    m_verStatusLab->setFont(NSFont_LT::lt_autoFont(14));
    connect(m_verStatusLab, &QPushButton::clicked, this, &UserInfoView::verStatusAction);
    m_verArrow = new LTBaseIV(this);
    m_verStatusRedPoint = new QWidget(this);
    m_verStatusRedPoint->resize(int(kArrowWH), int(kArrowWH));
    m_verStatusRedPoint->hide();
    layoutStatus();
}

void UserInfoView::createSub_Btm()
{
    m_logoutBtn = plainButton(this);
    m_logoutBtn->setFont(NSFont_LT::lt_autoFont(14));
    m_logoutBtn->setGeometry(int(m_x), int(height() - 23 - 24), int(m_w), 24);
    connect(m_logoutBtn, &QPushButton::clicked, this, &UserInfoView::logoutAction);
}

// Places the arrow and the red dot behind their texts, so it has to run after each change of the
// caption or the status text.
void UserInfoView::layoutStatus()
{
    const QFontMetricsF fm(m_verStatusLab->font());
    const double maxTextW = m_w - 3 - kArrowWH;
    // Leaves room for the gap of 3 and the arrow inside m_w. A text 60.3 wide becomes 61 + 2 = 63,
    // which puts the arrow at m_x + 66.
    const double textW = std::min(maxTextW, std::ceil(fm.horizontalAdvance(m_verStatusLab->text())) + 2);
    const int y = m_verTipLab->geometry().bottom() + 1 + 2;
    m_verStatusLab->setGeometry(int(m_x), y, int(textW), 18);
    m_verArrow->setGeometry(int(m_x + textW + 3), int(y + (18 - kArrowWH) / 2), int(kArrowWH), int(kArrowWH));
    const double captionW = std::ceil(QFontMetricsF(m_verTipLab->font()).horizontalAdvance(m_verTipLab->text()));
    m_verStatusRedPoint->move(int(m_x + std::min(captionW, m_w)), m_verTipLab->y());
}

// ---------------------------------------------------------------- data

void UserInfoView::setHeadImage(const QImage& image)
{
    // A null image stands for "no picture" and selects the built-in one, so callers reset the
    // avatar by passing QImage().
    m_head = image.isNull() ? img(QStringLiteral("head1")) : image;
    m_headInfoIcon->setIcon(roundIcon(m_head, 42));
}

// Safe to call before the account data has arrived: vip may be null, and each value then falls
// back to a stored one, a prompt or "0".
void UserInfoView::configDatas()
{
    auto& hub = LTPublicData::sharedData();
    const auto& vip = hub.vipInfoMo;
    QString avatar = vip ? vip->avatar : QString();
    if (avatar.isEmpty()) avatar = NSUserDefaults_LT::lt_stringFoKey(QStringLiteral("avatar"));
    const auto ticket = m_headGuard.next(this);
    // The built-in picture goes in before loading starts, so an empty address or a failed load
    // leaves it there and not the avatar shown before.
    setHeadImage(QImage());
    if (!avatar.isEmpty())
        LTImageCache::shared().load(avatar, this, ticket.wrap([this](const QImage& image) {
            if (!image.isNull()) setHeadImage(image);
        }));

    const QString nick = NSUserDefaults_LT::lt_stringFoKey(QStringLiteral("nickName"));
    m_nickLab->setText(QFontMetricsF(m_nickLab->font()).elidedText(nick, Qt::ElideRight, m_nickLab->width()));
    // The tooltip carries the full name only when it is wider than the label, that is, when the
    // text above was cut.
    m_nickLab->setToolTip(QFontMetricsF(m_nickLab->font()).horizontalAdvance(nick) > m_nickLab->width() ? nick : QString());
    reloadVipView();
    m_tpLab->setText(NSUserDefaults_LT::lt_stringFoKey(QStringLiteral("accountNum")));

    const QString email = vip ? vip->email : QString();
    // The row has three states. Without an address it shows a prompt in blue; with an unverified
    // one it shows a fixed text in blue and the address in brackets beside the caption; a verified
    // address is shown itself, in the dark title colour.
    if (email.isEmpty()) {
        m_emailStr = lsk("LSK_1_48");
        m_emailLab->setTitle(m_emailStr);
        m_emailLab->setTolTip(lsk("LSK_1_42"));
        toltipLab(m_emailLab, true, &m_emailColor);
        m_emailLabNotVer->hide();
        m_emailLabNotVer->setTitle(QString());
        m_emailLabNotVer->setTolTip(QString());
    } else if (!vip->emailActive) {
        m_emailStr = email;
        m_emailLab->setTitle(lsk("LSK_14_42"));
        toltipLab(m_emailLab, true, &m_emailColor);
        m_emailLabNotVer->setTitle(QStringLiteral("(%1)").arg(email));
        m_emailLabNotVer->setTolTip(email);
        m_emailLabNotVer->show();
    } else {
        m_emailStr = email;
        m_emailLab->setTitle(email);
        const bool fits = QFontMetricsF(m_emailLab->font()).horizontalAdvance(email) <= m_emailLab->width();
        m_emailLab->setTolTip(fits ? QString() : email);
        toltipLab(m_emailLab, false, &m_emailColor);
        m_emailLabNotVer->hide();
        // Title and tooltip are emptied as well as hidden, so the second label keeps no earlier
        // address.
        m_emailLabNotVer->setTitle(QString());
        m_emailLabNotVer->setTolTip(QString());
    }

    const QString mobile = vip ? vip->mobileNum : QString();
    if (mobile.isEmpty()) {
        m_mobileLab->setTitle(lsk("LSK_1_48"));
        m_mobileLab->setTolTip(lsk("LSK_1_64"));
        toltipLab(m_mobileLab, true, &m_mobileColor);
    } else {
        // The two-argument form of arg replaces both places in one pass, so a percent sign inside
        // a value is not taken for a marker.
        m_mobileLab->setTitle(QStringLiteral("%1-%2").arg(vip->telCode, mobile));
        m_mobileLab->setTolTip(QString());
        toltipLab(m_mobileLab, false, &m_mobileColor);
    }

    const QString exp = vip ? vip->totalExp : QString();
    // The total is a string from the server; a logged-out user or an empty value shows as "0".
    m_levelLab->setText(LTUser::hasLogin() && !exp.isEmpty() ? exp : QStringLiteral("0"));
    config_verStatusText();
    configRedPoint();
}

// The flag chooses only the colour: blue for a row that still asks the user for something, dark
// for one that is filled. The colour is also written to the caller's field, and canShow is
// switched on either way.
void UserInfoView::toltipLab(TolTipButton* lab, bool showBlue, QColor* remembered)
{
    const auto& t = DayNightThemeManager::sharedData();
    *remembered = showBlue ? t.aBlue_BG() : t.Dark_Title();
    NSButton_LTInit::lt_setTitleColor(lab, *remembered);
    lab->canShow = true;
}

void UserInfoView::config_verStatusText()
{
    const auto& vip = LTPublicData::sharedData().vipInfoMo;
    if (vip) {
        m_verStatusLab->setText(vip->verStatusStr());
        m_verStatusLab->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; color: %1; text-align: left; }")
                                          .arg(css(vip->statuCor())));
    } else {
        m_verStatusLab->setText(lsk("LSK_1_22"));
    }
    // The new text has a new width, so the arrow must be moved after it.
    layoutStatus();
}

void UserInfoView::configRedPoint() { m_verStatusRedPoint->setVisible(showRedPoint()); }

void UserInfoView::reloadVipView()
{
    const auto& vip = LTPublicData::sharedData().vipInfoMo;
    if (vip) {
        m_vipIcon->setImage(img(QStringLiteral("v0_%1").arg(vip->vipLevelNum())));
        const QString text = lsk(vip->vipStatus == 4 ? "LSK_1_20" : "LSK_1_31");
        m_vipTipLab->setText(text);
        m_vipTipLab->setStyleSheet(QStringLiteral("QPushButton { border: none; border-radius: 3px; background: rgb(255, 227, 160); color: rgb(65, 49, 25); }"));
        // The 24 is made up of the 6 between icon and button, the 6 of padding added below and a
        // right margin of 12. In a panel 300 wide the icon ends at 84, the text gets at most 192,
        // and the button runs from 90 to 288.
        const double maxW = m_infow - (m_vipIcon->geometry().right() + 1) - 24;
        const double textW = std::min(maxW, std::ceil(QFontMetricsF(m_vipTipLab->font()).horizontalAdvance(text)));
        m_vipTipLab->resize(int(textW + 6), m_vipTipLab->height());
        showVIP(vip->showVip);
        return;
    }
    // Until the account data arrives, the stored flag decides: "1" shows the row, other text hides
    // it, and an empty value leaves the visibility as it is.
    const QString stored = NSUserDefaults_LT::lt_stringFoKey(QStringLiteral("showVip"));
    if (!stored.isEmpty()) showVIP(stored == u"1");
}

void UserInfoView::showVIP(bool show)
{
    // The row is shown when the server allows it.
    m_vipIcon->setVisible(show);
    m_vipTipLab->setVisible(show);
}

void UserInfoView::reqAccountExp()
{
    const auto ticket = m_expGuard.next(this);
    LTPublicData::sharedData().reqAccountExpWithFinish(ticket.wrap([this](const LTResponse& r) {
        // A failed reply changes nothing, so the panel keeps the values of its last fill.
        if (r.success()) configDatas();
    }));
}

// ---------------------------------------------------------------- showing and hiding

void UserInfoView::showInfoView()
{
    // Works as a toggle. isHidden reads this widget's own state, whereas isVisible is also false
    // while a parent is not shown.
    setVisible(isHidden());
    if (isVisible()) {
        raise();
        // Colours come before data: changeThemeColor paints email, phone and status in the plain
        // dark colour, and configDatas then puts back the colours that depend on their state.
        changeThemeColor();
        configDatas();
        showAYMask();
        // Sent after the local fill, so the panel is not empty while the reply is on its way.
        reqAccountExp();
        NSView_SaveImg::hideMouseTip();
    } else {
        closeAYMask();
    }
}

void UserInfoView::hideView()
{
    hide();
    NSView_SaveImg::hideMouseTip();
    closeAYMask();
}

// Hides the panel and also tells the owner through an optional callback. logoutAction and other
// callers that need no such message use hideView.
void UserInfoView::hideChooseAction()
{
    hideView();
    if (hideInfoAction) hideInfoAction();
}

void UserInfoView::showAYMask()
{
    const auto& coupon = LTPublicData::sharedData().couponMo;
    // Missing coupon data gives an empty amount, and the condition below then keeps the bubble
    // away.
    const QString amount = coupon ? coupon->finishAyAmount : QString();
    if (LTUser::hasLogin() && WindowCenter::MaskGuide_notShow(qint64(kAYMaskType)) && !amount.isEmpty()) {
        TrackManager::track(QStringLiteral("9_8_1"));
        // The bubble is built once and shown again on later openings.
        if (!m_ayMask) {
            // The bubble stands left of the status, beyond the panel's edge, so it lives in the window.
            m_ayMask = TaskMaskView::showAMV(1, lskValue("LSK_8_17", amount), QString(), 0, -3, m_verStatusLab, window());
            m_ayMask->isTaskMask = false;
            m_ayMask->typ = kAYMaskType;
        }
        m_ayMask->show();
    }
    // A reused bubble still carries the text it was built with, so the current amount and language
    // are written in here.
    updateMask();
}

void UserInfoView::updateMask()
{
    if (!m_ayMask || !m_ayMask->showing()) return;
    const auto& coupon = LTPublicData::sharedData().couponMo;
    m_ayMask->updateLabText(lskValue("LSK_8_17", coupon ? coupon->finishAyAmount : QString()));
}

void UserInfoView::closeAYMask()
{
    // Closing sets the guide's flag, so the hint stays away for this user.
    if (m_ayMask && m_ayMask->showing()) m_ayMask->closeMask();
}

// ---------------------------------------------------------------- actions

void UserInfoView::clickHeadIcon()
{
    ModifyHeadIconWindow::showWindow();
    NSView_SaveImg::hideMouseTip();
    // Otherwise the pen overlay would stay until the next Leave event.
    m_headIconMask->hide();
}

void UserInfoView::changeNickAction()
{
    TrackManager::track(QStringLiteral("25_2_1"));
    ModifyNickNameWindow::showWindow();
}

void UserInfoView::showBuyVip()
{
    hideChooseAction();
    WindowCenter::showVipWindow();
}

void UserInfoView::tpCopyAction()
{
    TrackManager::track(QStringLiteral("25_3_1"));
    QApplication::clipboard()->setText(m_tpLab->text());
    showTip(this, lsk("LSK_1_41"));
}

// False also when the account data is missing, so emailAction then treats a stored address as
// unverified and opens the verification window.
bool UserInfoView::emailHasVerify() const
{
    const auto& vip = LTPublicData::sharedData().vipInfoMo;
    return vip && vip->emailActive;
}

void UserInfoView::emailAction()
{
    TrackManager::track(QStringLiteral("25_4_1"));
    const auto& hub = LTPublicData::sharedData();
    // The stored address decides here, while the row's text comes from vipInfoMo; the two sources
    // have to agree for the click to match what is shown.
    if (NSUserDefaults_LT::lt_stringFoKey(QStringLiteral("email")).isEmpty()) {
        AddEmailWindow::showWindow();
    } else if (!emailHasVerify()) {
        verifyEmailAction();
    } else if (hub.isNewTradeMode) {
        // Tested before emailModify, so in this mode a verified address leads to the information
        // window even if changing it is allowed.
        EmailInfoWindow::showWindow();
    } else if (hub.vipInfoMo && hub.vipInfoMo->emailModify) {
        ModifyEmailNewWindow::showWindow();
    } else {
        EmailInfoWindow::showWindow();
    }
}

void UserInfoView::verifyEmailAction() { VerifyEmailWindow::showWindow(); }

void UserInfoView::mobileAction()
{
    TrackManager::track(QStringLiteral("25_5_1"));
    const auto& vip = LTPublicData::sharedData().vipInfoMo;
    // No stored number leads to adding one, and permission from the server leads to changing it.
    // Everything else, including missing account data, ends in the failure window.
    if (NSUserDefaults_LT::lt_stringFoKey(QStringLiteral("mobileNum")).isEmpty()) AddPhoneWindow::showWindow();
    else if (vip && vip->mobileModify) ModifyPhoneWindow::showWindow();
    else ModifyFailureWindow::showWindow(1);
}

void UserInfoView::verStatusAction()
{
    const auto vip = LTPublicData::sharedData().vipInfoMo;
    // Without account data there is no status to act on, so the click only closes the panel.
    if (!vip) {
        hideChooseAction();
        return;
    }
    // A status that is not in the table yields a null pointer and sends no event.
    static const QHash<qint64, const char*> events{{1, "10_1_2"}, {5, "10_1_8"}, {6, "10_1_10"}, {7, "10_1_12"},
                                                   {8, "10_1_14"}, {9, "10_1_16"}, {10, "10_1_6"}};
    if (const char* ev = events.value(vip->status, nullptr)) TrackManager::track(QLatin1String(ev));
    // The first visit records the status for showRedPoint. Negative values are left out because -1
    // already means that nothing is stored.
    if (userLastVipStatus() == -1 && vip->status >= 0 && LTUser::hasLogin())
        NSUserDefaults_LT::lt_setObj(vip->status, statusKey());
    // The two addresses differ only in the source they name: "ay" for status 1 and "fv" for the
    // others.
    const QString suffix = vip->status == 1 ? QStringLiteral("?sourceOfEntry=ay_account_pc&&dialogtype=6")
                                            : QStringLiteral("?sourceOfEntry=fv_account_pc&&dialogtype=6");
    if (openPageBlock) openPageBlock(LTUser::profileUrl() + suffix);
    // Comes after the status was stored above, so a first visit clears the dot.
    configRedPoint();
    hideChooseAction();
}

// The notification is posted after LTUser::logout, so an observer that asks for the login state
// gets the new one. Only the avatar and the bracketed address are reset here; the other rows keep
// their texts until the next configDatas, which opening the panel runs.
void UserInfoView::logoutAction()
{
    LTUser::logout();
    setHeadImage(QImage());
    hideView();
    NotificationCenter::defaultCenter().post(NFCK_Logout);
    WQSocketPushServer::cutOffSocket();
    m_emailLabNotVer->hide();
}

// ---------------------------------------------------------------- hover, texts and colours

void UserInfoView::configEmailLab(bool hover)
{
    const auto& t = DayNightThemeManager::sharedData();
    const auto& vip = LTPublicData::sharedData().vipInfoMo;
    const bool verified = vip && !vip->email.isEmpty() && vip->emailActive;
    // When the pointer leaves, the colour is worked out again from the data, since m_emailColor
    // holds the hover colour by then. The rule matches configDatas: dark only for a verified
    // address.
    m_emailColor = hover ? t.aBlue_BG() : (verified ? t.Dark_Title() : t.aBlue_BG());
    NSButton_LTInit::lt_setTitleColor(m_emailLab, m_emailColor);
    m_emailArrow->setImage(img(themed(hover ? "BB_More1" : "BB_More")));
}

void UserInfoView::configMobileLab(bool hover)
{
    const auto& t = DayNightThemeManager::sharedData();
    const auto& vip = LTPublicData::sharedData().vipInfoMo;
    const bool hasPhone = vip && !vip->mobileNum.isEmpty();
    // Same scheme as the email row, except that having a number is enough for the dark colour.
    m_mobileColor = hover || !hasPhone ? t.aBlue_BG() : t.Dark_Title();
    NSButton_LTInit::lt_setTitleColor(m_mobileLab, m_mobileColor);
    m_mobileArrow->setImage(img(themed(hover ? "BB_More1" : "BB_More")));
}

bool UserInfoView::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    const bool enter = type == QEvent::Enter, leave = type == QEvent::Leave;
    if (enter || leave) {
        if (watched == m_headInfoIcon || watched == m_headIconMask) {
            const QPoint cursor = mapFromGlobal(QCursor::pos());
            // Once the overlay appears it covers the avatar, which then gets a Leave event
            // although the pointer has not moved away. Testing the cursor position keeps the
            // overlay up in that case; without it the two would flicker.
            m_headIconMask->setVisible(enter || m_headInfoIcon->geometry().contains(cursor));
        } else if (watched == m_nickLab) {
            m_nickColor = enter ? DayNightThemeManager::sharedData().aBlue_BG() : DayNightThemeManager::sharedData().Dark_Title();
            setLabelColor(m_nickLab, m_nickColor);
        } else if (watched == m_emailLab) {
            configEmailLab(enter);
        } else if (watched == m_mobileLab) {
            configMobileLab(enter);
        } else if (watched == m_tpCopyBtn) {
            m_tpCopyBtn->setIcon(QIcon(QPixmap::fromImage(img(enter ? QStringLiteral("P_Copy1") : QStringLiteral("P_Copy")))));
        }
    } else if (type == QEvent::MouseButtonRelease && watched == m_nickLab) {
        // This is the label's click. Returning true ends the event here, while the hover events
        // above still go on to the base class.
        changeNickAction();
        return true;
    }
    return LTBaseView::eventFilter(watched, event);
}

void UserInfoView::configText()
{
    m_tpTipLab->setText(lsk("LSK_1_19"));
    m_emailTipLab->setText(lsk("LSK_1_3"));
    // The caption shrinks to its text plus a gap of 5, but never beyond kTipLabw; the space gained
    // goes to the two email labels.
    const double captionW = std::min(std::ceil(QFontMetricsF(m_emailTipLab->font()).horizontalAdvance(m_emailTipLab->text())) + 5, kTipLabw);
    m_emailTipLab->resize(int(captionW), int(kLabh));
    m_emailLabNotVer->setFrame(QRectF(m_x + captionW, 83, 70, kLabh));
    // A verified address may take the row from its caption's text to its arrow, so one a little
    // longer than the value's usual width still shows whole; a longer one is cut with its tooltip.
    const double valueRight = m_infow - m_x - kArrowWH - 5;
    // The smaller of the two positions wins, so the value's left edge can move only towards the
    // caption and the field never gets narrower than m_labw.
    const double valueLeft = std::min(valueRight - m_labw, m_x + captionW);
    m_emailLab->setFrame(QRectF(valueLeft, 83, valueRight - valueLeft, kLabh));
    m_mobileTipLab->setText(lsk("LSK_1_4"));
    m_levelTipLab->setText(lsk("LSK_1_9"));
    m_verTipLab->setText(lsk("LSK_1_21"));
    m_logoutBtn->setText(lsk("LSK_1_10"));
    // Must follow the caption's new text, because layoutStatus sets the red dot by that caption's
    // width.
    config_verStatusText();
}

void UserInfoView::changeLanguage()
{
    reloadVipView();
    configText();
    // The bubble belongs to the window and not to this panel, so its text is renewed separately,
    // and only while it is showing.
    updateMask();
}

void UserInfoView::changeThemeColor()
{
    const auto& t = DayNightThemeManager::sharedData();
    setStyleSheet(QStringLiteral("#UserInfoView { background: %1; border-radius: 3px; }").arg(css(t.White_MainBG3())));
    m_bg->setStyleSheet(QStringLiteral("QPushButton { border: none; border-radius: 3px; background: %1; }").arg(css(t.White_MainBG3())));
    m_nickColor = t.Dark_Title();
    setLabelColor(m_nickLab, m_nickColor);
    reloadVipView();
    for (QLabel* l : {m_tpTipLab, m_emailTipLab, m_mobileTipLab, m_levelTipLab}) setLabelColor(l, t.Medium_Title());
    setLabelColor(m_tpLab, t.Dark_Title());
    setLabelColor(m_levelLab, t.Dark_Title());
    for (TolTipButton* b : {m_emailLab, m_emailLabNotVer, m_mobileLab}) NSButton_LTInit::lt_setTitleColor(b, t.Dark_Title());
    m_tpCopyBtn->setIcon(QIcon(QPixmap::fromImage(img(QStringLiteral("P_Copy")))));
    m_emailArrow->setImage(img(themed("BB_More")));
    m_mobileArrow->setImage(img(themed("BB_More")));
    QPalette pal = m_line->palette();
    pal.setColor(QPalette::Window, t.Line_BG());
    m_line->setPalette(pal);
    setLabelColor(m_verTipLab, t.Dark_Title());
    m_verStatusLab->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; color: %1; text-align: left; }").arg(css(t.Dark_Title())));
    m_verArrow->setImage(img(themed("BB_More1")));
    m_verStatusRedPoint->setStyleSheet(QStringLiteral("background: %1; border-radius: 3px;").arg(css(t.Red_BG())));
    m_verStatusRedPoint->setAttribute(Qt::WA_StyledBackground);
    m_logoutBtn->setStyleSheet(QStringLiteral("QPushButton { background: transparent; color: %1; border: 1px solid %2; border-radius: 3px; }")
                                   .arg(css(t.Dark_Title()), css(t.Border_Line3())));
}

// Null until showAYMask has built the bubble for the first time.
TaskMaskView* UserInfoView::ayMask() const { return m_ayMask; }
