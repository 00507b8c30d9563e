/*
 * Folds the order panel, switches its market and limit tabs and keeps its height equal to what it
 * shows. Two things choose the form, m_limitSelected here and isNewTradeMode in LTPublicData, so a
 * change of either has to be followed by a pass that sets visibility and then by configSubsFrame,
 * which sizes the panel from shownForm. Notifications drive login, logout and the guides, and the
 * panel posts its own after a tab switch or a fold. The guides point at the market tab and are
 * placed again after each layout.
 */
#include "order/panel/OrderingView.h"
#include "foundation/Shorthands.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSUserDefaults_LT.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "model/LTPublicData.h"
#include "model/LTUser.h"
#include "newbie/MaskGuide.h"
#include "newbie/TaskMaskView.h"
#include "net/TrackManager.h"
#include "order/panel/LimitOrderNewView.h"
#include "order/panel/LimitOrderView.h"
#include "order/panel/MarketOrderNewView.h"
#include "order/panel/MarketOrderView.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/Resources.h"
#include "shell/WindowCenter.h"
#include "ui/LTPushButton.h"
#include "ui/WQLabel.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {
void post(const QString& name, const QVariant& object = {}) { NotificationCenter::defaultCenter().post(name, object); }
constexpr double kBarH = 30, kTabY = 6, kTabH = 24;
constexpr double kMarketH = 462, kLimitH = 594;
} // namespace

OrderingView::OrderingView(QWidget* parent) : LTBaseView(QRectF(0, 0, kWidth, 0), parent)
{
    setObjectName(QStringLiteral("OrderingView"));
    createView();
}

void OrderingView::createView()
{
    m_topBar = new QWidget(this);
    m_topBar->setObjectName(QStringLiteral("topBar"));
    m_topBar->setGeometry(0, 0, int(kWidth), int(kBarH));
    m_topTib = new LTPushButton(m_topBar);
    m_topTib->setBordered(false);
    m_topTib->setImagePosition(LTPushButton::NoImage);
    m_topTib->setAlignment(kTextAlignLeft);
    m_topTib->setFont(NSFont_LT::lt_autoMediumFontSize(18));
    m_topTib->setGeometry(12, 0, int(kWidth / 2), int(kBarH));
    m_topTib->setAction([](QWidget*) { post(NFCK_RV_ScrollToEnd); });
    m_topShowBtn = new LTPushButton(m_topBar);
    m_topShowBtn->setObjectName(QStringLiteral("topShowBtn"));
    m_topShowBtn->setBordered(false);
    m_topShowBtn->setImagePosition(LTPushButton::ImageOnly);
    m_topShowBtn->setGeometry(int(kWidth - 30), 6, 18, 18);
    m_topShowBtn->setCursor(Qt::PointingHandCursor);
    m_topShowBtn->setAction([this](QWidget*) { topBarShowAction(); });

    m_contentView = new QWidget(this);
    m_contentView->setObjectName(QStringLiteral("contentView"));
    m_contentView->setGeometry(0, int(kBarH), int(kWidth), int(kMarketH + 30));
    // paintEvent repeats these x positions and widths as numbers for the raised half; change them
    // together.
    m_marketBtn = new WQLabel(QRectF(12, kTabY, 108, kTabH), m_contentView);
    m_limitBtn = new WQLabel(QRectF(120, kTabY, 108, kTabH), m_contentView);
    for (WQLabel* l : {m_marketBtn, m_limitBtn}) {
        l->setTextAlignment(kTextAlignCenter);
        l->setMaxFS(12);
        l->setCursor(Qt::PointingHandCursor);
    }
    m_marketBtn->setAction([this](QWidget*) { marketAction(); });
    m_limitBtn->setAction([this](QWidget*) { limitAction(); });
    m_marketBtn->setObjectName(QStringLiteral("marketBtn"));
    m_limitBtn->setObjectName(QStringLiteral("limitBtn"));

    // The forms come first: marketAction below only shows or hides forms that exist. Both calls
    // need the content view and the tab labels made above.
    reloadTradeView();
    configTopShow();
    marketAction();
    if (LTPublicData::sharedData().codeSortSysbols.isEmpty()) LTPublicData::sharedData().reqProductSysbolList();
    changeLanguage();
    changeThemeColor();
    if (LTPublicData::sharedData().isNewTradeMode) TrackManager::track(QStringLiteral("2_12_1"));

    // Observers are added last, when the widgets and forms their handlers use exist.
    auto& nc = NotificationCenter::defaultCenter();
    for (const QString& name : {NSWindowDidResizeNotification, NFCK_AppDidEnterFullScreen, NFCK_AppDidExitFullScreen})
        nc.addObserver(this, name, [this](const Notification&) { screenResize(); });
    nc.addObserver(this, NFCK_Logout, [this](const Notification&) { nfc_logout(); });
    nc.addObserver(this, NFCK_Login, [this](const Notification&) { nfc_login(); });
    nc.addObserver(this, NFCK_MG_Order, [this](const Notification&) { showMask_Order(); });
    nc.addObserver(this, NFCK_CreatOrderSuccess, [](const Notification&) { firstOrderPlaced(); });
    nc.addObserver(this, NFCK_MG_Quan_ShutOrderLoss, [this](const Notification&) { nfc_MG_Quan_ShutOrderLoss(); });
    for (const QString& name : {NFCK_PLViewChangeH})
        nc.addObserver(this, name, [this](const Notification&) { configSubsFrame(); });
}

// The result is a plain QWidget because the two classes differ; callers reach logout or
// changeThemeColor through qobject_cast, which gives null for a form not made yet.
QWidget* OrderingView::makeLimitForm(bool newMode)
{
    const QRectF frame(0, kBarH, kWidth, kLimitH);
    if (newMode) return new LimitOrderNewView(frame, m_contentView);
    return new LimitOrderView(frame, m_contentView);
}

// Makes the current mode's pair if it is missing and hides the other pair. Visibility follows
// m_limitSelected, so a change of mode keeps the chosen tab.
void OrderingView::reloadTradeView()
{
    const bool newMode = LTPublicData::sharedData().isNewTradeMode;
    if (newMode) {
        if (!m_marketView_new) m_marketView_new = new MarketOrderNewView(QRectF(0, kBarH, kWidth, kMarketH), m_contentView);
        if (!m_limitView_new) m_limitView_new = makeLimitForm(true);
        m_marketView_new->setVisible(!m_limitSelected);
        m_limitView_new->setVisible(m_limitSelected);
        if (!m_limitSelected) TrackManager::track(QStringLiteral("2_12_1"));
        if (m_marketView) m_marketView->hide();
        if (m_limitView) m_limitView->hide();
    } else {
        if (!m_marketView) m_marketView = new MarketOrderView(QRectF(0, kBarH, kWidth, kMarketH), m_contentView);
        if (!m_limitView) m_limitView = makeLimitForm(false);
        if (m_marketView_new) m_marketView_new->hide();
        if (m_limitView_new) m_limitView_new->hide();
        m_marketView->setVisible(!m_limitSelected);
        m_limitView->setVisible(m_limitSelected);
    }
    configSubsFrame();
}

// Null when reloadTradeView has not yet run in the current mode; configSubsFrame allows for that.
QWidget* OrderingView::shownForm() const
{
    if (LTPublicData::sharedData().isNewTradeMode) return m_limitSelected ? m_limitView_new : static_cast<QWidget*>(m_marketView_new);
    return m_limitSelected ? m_limitView : static_cast<QWidget*>(m_marketView);
}

void OrderingView::marketAction()
{
    // The flag goes first, since the tab fonts, the visibility and the size are worked out from
    // it.
    m_limitSelected = false;
    configSelBtn();
    configOrderViews();
    post(NFCK_RV_ScrollToEnd);
}

// The limit forms of both modes get a fresh default price, not just the visible one; the cast
// skips a form that was never made.
void OrderingView::limitAction()
{
    m_limitSelected = true;
    configSelBtn();
    configOrderViews();
    // The default price was figured when the product's record came; the market has moved since.
    for (QWidget* view : {limitView_new(), limitView()})
        if (auto* form = qobject_cast<LimitFormView*>(view)) form->refreshDefaultPrice();
    post(NFCK_RV_ScrollToEnd);
}

void OrderingView::configSelBtn()
{
    sel(!m_limitSelected, m_marketBtn);
    sel(m_limitSelected, m_limitBtn);
    // paintEvent draws the raised half behind the labels, so the panel is repainted along with the
    // content view.
    m_contentView->update();
    update();
}

// A call sets the font of one label but the text of both, so configSelBtn also brings the tabs to
// the current language, and changeLanguage relies on that. Vietnamese uses size 8 with no bold for
// the chosen tab; otherwise both are 16 and the chosen one is bold.
void OrderingView::sel(bool chosen, WQLabel* btn)
{
    QFont font;
    if (WQLanguage::currentLanguageIsVi()) font = NSFont_LT::lt_fontSize(8);
    else font = chosen ? NSFont_LT::lt_autoBoldFontSize(16) : NSFont_LT::lt_autoFont(16);
    btn->setFont(font);
    btn->setMaxFS(12);
    btn->setTextColor(theme().Dark_Title());
    m_marketBtn->setText(lsk("LSK_3_2"));
    m_limitBtn->setText(lsk("LSK_3_3"));
}

void OrderingView::configOrderViews()
{
    if (LTPublicData::sharedData().isNewTradeMode) {
        if (!m_limitSelected) {
            TrackManager::track(QStringLiteral("2_12_2"));
            TrackManager::track(QStringLiteral("2_12_1"));
        }
        if (m_marketView_new) m_marketView_new->setVisible(!m_limitSelected);
        if (m_limitView_new) m_limitView_new->setVisible(m_limitSelected);
    } else {
        if (m_marketView) m_marketView->setVisible(!m_limitSelected);
        if (m_limitView) m_limitView->setVisible(m_limitSelected);
    }
    // The resize comes before the post, so that an observer reading the panel's height gets the
    // new tab's.
    configSubsFrame();
    post(NFCK_OrderingChangeVH);
}

void OrderingView::topBarShowAction()
{
    m_topShow = !m_topShow;
    configTopShow();
    post(NFCK_OrderingTipShow, m_topShow);
    post(NFCK_RV_ScrollToEnd);
    configSubsFrame();
}

void OrderingView::configTopShow()
{
    const QString base = m_topShow ? QStringLiteral("RV_FoldUp") : QStringLiteral("RV_FoldDown");
    // Night images carry a prefix: a folded panel uses RV_FoldDown by day and B_RV_FoldDown by
    // night, so a theme change must come through here as well.
    m_foldImage = theme().isDay() ? base : QStringLiteral("B_") + base;
    m_topShowBtn->setImage(Resources::image(m_foldImage, devicePixelRatioF()));
    if (theme().isDay()) NSView_SaveImg::lt_layerRadius(m_topShowBtn, 3, theme().White_MainBG());
    else NSView_SaveImg::lt_layerRadius(m_topShowBtn, 3, Qt::transparent);
}

void OrderingView::configSubsFrame()
{
    m_contentView->setVisible(m_topShow);
    if (m_topShow) {
        QWidget* form = shownForm();
        // QRect::bottom() is one less than y plus height. A market form 462 high at y 30 ends at
        // 492, which becomes the content height, and the panel is 30 + 492 = 522 high; a limit
        // form of 594 makes it 654. With no form the content is only as high as the tab strip.
        const int formBottom = form ? form->geometry().bottom() + 1 : int(kBarH);
        m_contentView->resize(int(kWidth), formBottom);
        resize(int(kWidth), m_contentView->geometry().bottom() + 1);
    } else {
        resize(int(kWidth), int(kBarH));
    }
    // A fold or a new height can shift the tab that a guide points at.
    screenResize();
}

void OrderingView::nfc_login()
{
    // The mode is stored first because reloadTradeView and shownForm read it from the hub.
    LTPublicData::sharedData().isNewTradeMode = LTUser::isTraditionModel();
    reloadTradeView();
    post(NFCK_OrderingChangeVH);
}

void OrderingView::nfc_logout()
{
    // Every form that was made held the user's data; the hub may have dropped the trade mode already.
    if (m_marketView_new) m_marketView_new->logout();
    if (auto* l = qobject_cast<LimitOrderNewView*>(m_limitView_new)) l->logout();
    if (m_marketView) m_marketView->logout();
    if (auto* l = qobject_cast<LimitOrderView*>(m_limitView)) l->logout();
    // The next user starts on the market tab, as the panel opens; the login shows its form.
    m_limitSelected = false;
    configSelBtn();
    for (QWidget* limit : {m_limitView_new, m_limitView})
        if (limit) limit->hide();
    // With the tab reset, shownForm gives the market form, so the panel takes that form's height
    // even while it is hidden.
    configSubsFrame();
}

TaskMaskView* OrderingView::makeMask(const QString& text, quint64 type)
{
    // A guide in the main window, its arrow on the right pointing at the market tab.
    TaskMaskView* mask = TaskMaskView::showAMV_arrowR(text, QString(), -6, -12, m_marketBtn, window());
    mask->isTaskMask = false;
    mask->typ = type;
    mask->show();
    mask->updateLabText(text);
    return mask;
}

void OrderingView::showMask_Order()
{
    // Nothing happens while the guide is up, or once MaskGuide_notShow no longer reports it as not
    // shown.
    if ((m_maskView && m_maskView->showing()) || !WindowCenter::MaskGuide_notShow(kGuideOrder)) return;
    // A pop-over shut without its flag (a logout, a full chart) has left the window: a new one shows.
    delete m_maskView.data();
    m_maskView = makeMask(lsk("LSK_8_11"), kGuideOrder);
}

void OrderingView::firstOrderPlaced()
{
    // "Place your first order here" is done with once the broker took an order of this user.
    if (!LTUser::hasLogin()) return;
    // No panel is needed here, hence the static method: the setting marks the guide as done, and
    // the post names it by the same number that makeMask put in typ.
    NSUserDefaults_LT::lt_setObj(true, MaskGuide::keyWithType(kGuideOrder));
    NotificationCenter::defaultCenter().post(NFCK_MG_Hide, quint64(kGuideOrder));
}

void OrderingView::nfc_MG_Quan_ShutOrderLoss()
{
    // No setting is checked or written here, so each notification replaces the guide with a new
    // one. Deleting through an empty QPointer does nothing.
    delete m_maskViewShutOrderLoss.data();
    m_maskViewShutOrderLoss = makeMask(lsk("LSK_8_14"), 9);
}

void OrderingView::screenResize()
{
    // A QPointer turns null when its mask is deleted elsewhere, so a guide that is gone is
    // skipped.
    for (TaskMaskView* mask : {m_maskView.data(), m_maskViewShutOrderLoss.data()})
        if (mask && mask->showing()) TaskMaskView::calucateMask(mask, m_marketBtn);
}

void OrderingView::mousePressEvent(QMouseEvent*) { post(NFCK_RV_ScrollToEnd); }

void OrderingView::changeLanguage()
{
    m_topTib->setTitle(lsk("LSK_3_1"));
    configSelBtn();
    if (m_maskView) m_maskView->updateLabText(lsk("LSK_8_11"));
}

void OrderingView::changeThemeColor()
{
    NSView_SaveImg::setLt_bgColor(m_topBar, theme().Light1_BG());
    m_topTib->setContentTintColor(theme().Dark_Title2());
    configTopShow();
    configSelBtn();
    // Hidden forms are themed too, so that a later switch of tab or mode shows them in the current
    // colours.
    if (m_marketView_new) m_marketView_new->changeThemeColor();
    if (m_marketView) m_marketView->changeThemeColor();
    if (auto* l = qobject_cast<LimitOrderNewView*>(m_limitView_new)) l->changeThemeColor();
    if (auto* l = qobject_cast<LimitOrderView*>(m_limitView)) l->changeThemeColor();
    update();
}

void OrderingView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), theme().White_MainBG());
    // A folded panel is only the title bar, so the tabs' track is left out.
    if (!m_topShow) return;
    // Tab background: a track with the chosen half raised.
    const QRectF track(0 + 6, kBarH + kTabY, kWidth - 12, kTabH);
    QPainterPath path;
    path.addRoundedRect(track, 3, 3);
    p.fillPath(path, theme().Light_BG());
    // The raised half matches its label, x 12 to 120 or 120 to 228, inside the track from 6 to
    // 234, and is inset by 2 above and below, y 38 to 58. kBarH is added because the labels lie in
    // the content view, which starts there.
    const QRectF chosen = m_limitSelected ? QRectF(120, kBarH + kTabY + 2, 108, kTabH - 4) : QRectF(12, kBarH + kTabY + 2, 108, kTabH - 4);
    QPainterPath cp;
    cp.addRoundedRect(chosen, 3, 3);
    p.fillPath(cp, theme().White_MainBG());
}

TaskMaskView* OrderingView::maskView() const { return m_maskView; }
TaskMaskView* OrderingView::maskViewShutOrderLoss() const { return m_maskViewShutOrderLoss; }
