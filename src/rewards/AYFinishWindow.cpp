/*
 * Shows the granted rewards in a single window whose height follows its content. showWindow finds
 * or creates the window, stores the data and shows it; changeThemeColor then has configNos build
 * the tiles, and configVH places the button below them and fits the window. The showing flag gates
 * both that fitting and the closing steps. Closing a showing window by its button, the subtitle or
 * shutWindow leads to otherHide, which releases the stored closure.
 */
#include "rewards/AYFinishWindow.h"
#include "foundation/Shorthands.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "model/AYFinishMO.h"
#include "model/LTPublicData.h"
#include "net/TrackManager.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/Resources.h"
#include "rewards/AYFQuanItem.h"
#include "shell/SchemeCenter.h"
#include "shell/WindowCenter.h"
#include "ui/LTBaseIV.h"
#include "ui/LTBaseView.h"
#include "ui/LTPushButton.h"
#include "ui/LTSubBase.h"
#include "ui/LTThemeScrollBar.h"
#include "ui/NSButton_LTInit.h"
#include "ui/NSImageView_Init.h"
#include "ui/NSView_SaveImg_Factory.h"
#include "ui/WQLabel.h"
#include "ui/WindowTitltBar.h"

#include <QPointer>
#include <QScrollArea>

#include <cmath>

using namespace NSView_SaveImg;

namespace {

bool day() { return DayNightThemeManager::sharedData().isDay(); }
// The colours are written without an alpha byte; QColor::fromRgb ignores alpha, so 0xFFFFFF still
// comes out opaque.
QColor dn(QRgb d, QRgb n) { return QColor::fromRgb(day() ? d : n); }
// Picks one of two tracking ids by the country flag, read at each call. The arguments are string
// literals, so the returned pointer stays valid inside a QLatin1String.
const char* limited(const char* ifLimited, const char* otherwise)
{
    return LTPublicData::sharedData().ayLimitCountry ? ifLimited : otherwise;
}

} // namespace

AYFinishWindow::AYFinishWindow(const QRectF& contentRect) : BaseWindow(contentRect)
{
    releasedWhenClosed = true;
    // The subviews have to exist before configText measures and moves them. showing is still false
    // here, so this first layout leaves the window size alone.
    createSubs();
    configText();
}

AYFinishWindow* AYFinishWindow::getTipWindow()
{
    // The lookup goes by the class name as text, so the string has to follow a renaming of the
    // class. With no such window the result is null.
    return qobject_cast<AYFinishWindow*>(LTPublicData::sharedData().windowWithClass(QStringLiteral("AYFinishWindow")));
}

void AYFinishWindow::showWindow(const QList<std::shared_ptr<AYFinishMO>>& list, quint64 type, const QString& subUrl,
                                std::function<void()> shutBlock)
{
    AYFinishWindow* win = getTipWindow();
    // Each reward takes 95 points, a tile of 83 and a gap of 12, so one reward starts at 403 and
    // three at 593.
    if (!win) win = new AYFinishWindow(QRectF(0, 0, 330, 95.0 * list.size() + 308));
    win->typ = type;
    win->subUrl = subUrl;
    win->list = list;
    // A closure of an earlier show is replaced; only the latest runs at the close.
    win->shutBlock = std::move(shutBlock);
    win->configMO();
    // Set before changeThemeColor, which reaches configVH through configNos; with the flag still
    // false configVH would return before fitting the window.
    win->showing = true;
    win->showAction();
    // Besides the colours this builds the tiles from the list stored above, also when an open
    // window is refilled.
    win->changeThemeColor();
    win->setFocus();
    // Cleared only after the window has taken its own copy. If the caller passed this very list,
    // QList's implicit sharing keeps the window's rewards intact.
    LTPublicData::sharedData().ayFinishMos.clear();
    TrackManager::track(QLatin1String(limited("8_10_1", "8_8_1")));
}

void AYFinishWindow::shutWindow()
{
    if (AYFinishWindow* win = getTipWindow()) win->otherHide();
}

void AYFinishWindow::createSubs()
{
    QWidget* c = continerView;
    m_vw = lt_w(c);
    m_vh = lt_h(c);
    // m_cvx leaves 30 points on the left, and taking off 60 leaves the same on the right: 330
    // becomes 270.
    m_cvw = m_vw - 60;
    const double W = m_vw, H = m_vh;
    m_scView = new QScrollArea(c);
    LTThemeScrollBar::install(m_scView);
    m_scView->setFrameShape(QFrame::NoFrame);
    m_scView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scView->setWidgetResizable(false);
    setFrame(m_scView, QRectF(0, 0, W, H));
    m_docView = new LTSubBase;
    m_docView->resize(int(W), int(H));
    m_scView->setWidget(m_docView);
    QWidget* d = m_docView;
    m_iconIV = NSImageView_Init::lt_IV();
    m_iconIV->setParent(d);
    setFrame(m_iconIV, QRectF((W - 18) / 2, 18, 18, 18));
    lt_layerRadius(m_iconIV, 9);
    m_titLab = NSButton_LTInit::lt_labFont(NSFont_LT::baseFontAuto(18, QFont::Medium), kTextAlignCenter);
    m_titLab->setParent(d);
    setFrame(m_titLab, QRectF(m_cvx, lt_yh(m_iconIV) + 12, m_cvw, 23));
    m_subLab = wq_labF(QRectF(m_cvx, lt_yh(m_titLab) + 6, m_cvw, 23), NSFont_LT::baseFontAuto(16, QFont::Normal), kTextAlignCenter);
    m_subLab->minH = 0;
    m_subLab->setParent(d);
    QPointer<AYFinishWindow> self(this);
    // The QPointer turns null when the window is destroyed, so a late click does nothing.
    m_subBtn = NSButton_LTInit::lt_btnWithTarget(this, [self](QWidget*) { if (self) self->lookDreamNumDetails(); });
    m_subBtn->setParent(d);
    m_subBtn->setImagePosition(LTPushButton::NoImage);
    // The button is added after the subtitle and covers the same frame, so it lies on top and
    // receives the clicks on the text. configText copies the frame again when the subtitle moves.
    setFrame(m_subBtn, frame(m_subLab));
    m_hline = new LTSubBase(d);
    setFrame(m_hline, QRectF(m_cvx, lt_yh(m_subLab) + 12, m_cvw, 1));
    m_bgView = new LTSubBase(d);
    setFrame(m_bgView, QRectF(m_cvx, lt_yh(m_hline) + 12, m_cvw, 95));
    m_btn = NSButton_LTInit::lt_btnWithTarget(this, [self](QWidget*) { if (self) self->btnAction(); });
    m_btn->setParent(d);
    m_btn->setFont(NSFont_LT::baseFontAuto(16, QFont::Medium));
    setFrame(m_btn, QRectF(m_cvx, lt_yh(m_bgView) + 6, m_cvw, 30));
}

// Rewrites the texts from top to bottom. Each frame starts from the bottom of the one above, so a
// heading that wraps in another language pushes the rest down, and the order of these steps
// matters.
void AYFinishWindow::configText()
{
    setWinTitle(lsk("LSK_11_33"));
    const QString heading = lsk("LSK_5_100");
    m_titLab->setTitle(heading);
    setLt_h(m_titLab, std::ceil(NSString_LTABStr::lt_boundingH(heading, lt_w(m_titLab), m_titLab->font())));
    const char* subKey = typ == 4 ? "LSK_11_31" : typ == 5 ? "LSK_11_21" : "LSK_7_30";
    const QString sub = lsk(subKey);
    m_subLab->setText(sub);
    setFrame(m_subLab, QRectF(m_cvx, lt_yh(m_titLab) + 6, m_cvw, std::ceil(NSString_LTABStr::lt_boundingH(sub, m_cvw, m_subLab->font()))));
    setFrame(m_subBtn, frame(m_subLab));
    setLt_y(m_hline, lt_yh(m_subLab) + 12);
    setLt_y(m_bgView, lt_yh(m_hline) + 12);
    const bool noWelfare = LTPublicData::sharedData().isNoWelfare;
    // Hiding the subtitle and the line moves nothing: the tiles keep their place below them.
    m_subLab->setHidden(noWelfare);
    m_hline->setHidden(noWelfare);
    configMO();
    configVH();
}

void AYFinishWindow::configMO() {}

void AYFinishWindow::configNos()
{
    // The loop runs over a separate list of pointers, so deleting the tiles does not disturb it.
    // They go at once, before new ones take their places.
    for (AYFQuanItem* tile : m_bgView->findChildren<AYFQuanItem*>(QString(), Qt::FindDirectChildrenOnly)) delete tile;
    const double w = lt_w(m_bgView);
    testPlanType = false;
    double y = 0;
    for (const auto& mo : list) {
        if (!mo) continue;
        auto* tile = new AYFQuanItem(QRectF(0, y, w, 83), m_bgView);
        tile->bindMO(mo);
        tile->show();
        // One such reward is enough to switch the whole window: the button's title, what btnAction
        // does and what otherHide reports.
        if (mo->testPlanType) testPlanType = true;
        y = lt_yh(tile) + 12;
    }
    // The gap after the last tile is included: two rewards give 190, and an empty list gives 0.
    setLt_h(m_bgView, y);
    m_btn->setTitle(lsk(testPlanType ? "LSK_16_16" : "LSK_5_44"));
    configVH();
}

void AYFinishWindow::configVH()
{
    setLt_y(m_btn, lt_yh(m_bgView) + 6);
    const double C = lt_yh(m_btn) + 24;
    m_contentHeight = C;
    // Until the first showing the tiles are not built, so the window keeps its creation size.
    if (!showing) return;
    // Content lower than 450 sets the height of the scroll area, the document and the window
    // alike, the window adding its title bar. resize() takes whole numbers, so the document is
    // rounded up and loses no fraction of a point.
    if (C < 450) {
        setLt_h(m_scView, C);
        m_docView->resize(m_docView->width(), int(std::ceil(C)));
        changeWindowH(C + titleBarH, width());
    } else {
        m_docView->resize(m_docView->width(), int(std::ceil(C)));
    }
}

void AYFinishWindow::btnAction()
{
    if (testPlanType) {
        TrackManager::track(QStringLiteral("8_6_2"));
        TrackManager::track(QStringLiteral("8_7_2"));
    } else {
        WindowCenter::showRechargeWindow(LTPublicData::sharedData().ncgRechargeSource);
        TrackManager::track(QLatin1String(limited("8_10_2", "8_8_2")));
    }
    otherHide();
    NotificationCenter::defaultCenter().post(NFCK_HideTaskView);
}

void AYFinishWindow::lookDreamNumDetails()
{
    // For the other steps a click on the subtitle does nothing and the window stays open.
    if (typ != 4) return;
    if (!subUrl.isEmpty()) SchemeCenter::schemeWithStr(subUrl);
    else WindowCenter::showDreamNumDetails(QString());
    otherHide();
    NotificationCenter::defaultCenter().post(NFCK_HideTaskView);
}

void AYFinishWindow::otherHide()
{
    // Makes a second close harmless to the bookkeeping: the tracking, the shutdown call and the
    // closure run once per showing.
    if (!showing) return;
    if (testPlanType) TrackManager::track(QStringLiteral("10_2_47"));
    else WindowCenter::shutAYWindow();
    showing = false;
    // The closure is moved to a local first, so running it after the hide does not touch the
    // window's members. With showing already false, a closure that calls shutWindow returns at
    // once instead of closing again.
    auto block = std::move(shutBlock);
    shutBlock = nullptr;
    BaseWindow::hideAction();
    if (block) block();
}

void AYFinishWindow::hideAction()
{
    // A window that is not showing is only hidden by the base class, with no closure run and no
    // tracking. Otherwise this path adds its own closing id, which otherHide called directly does
    // not send.
    if (!showing) return BaseWindow::hideAction();
    otherHide();
    TrackManager::track(QLatin1String(limited("8_10_3", "8_8_3")));
}

void AYFinishWindow::changeThemeColor()
{
    BaseWindow::changeThemeColor();
    const QColor bg = dn(0xFFFFFF, 0x26282D);
    for (QWidget* v : {static_cast<QWidget*>(continerView), static_cast<QWidget*>(m_scView), static_cast<QWidget*>(m_docView),
                       static_cast<QWidget*>(m_bgView)})
        setLt_bgColor(v, bg);
    m_scView->viewport()->setAutoFillBackground(false);
    changeWinBarBgColor(dn(0xF8F9FB, 0x30343C));
    if (titleBar && titleBar->titleLab) titleBar->titleLab->setTextColor(dn(0x0C142C, 0xC1C4CD));
    NSButton_LTInit::lt_setTitleColor(m_titLab, dn(0x0C142C, 0xFFFFFF));
    m_subLab->setTextColor(dn(0x0C142C, 0xFFFFFF));
    setLt_bgColor(m_hline, dn(0xF6F1F1, 0x424855));
    lt_layerRadius(m_btn, 3, dn(0x2D62FF, 0x4790FF));
    NSButton_LTInit::lt_setTitleColor(m_btn, QColor(0xFF, 0xFF, 0xFF));
    m_iconIV->setImage(Resources::image(QStringLiteral("AYF_Success"), 2));
    // The tiles take their colours while binding, so they are rebuilt rather than recoloured.
    configNos();
}

void AYFinishWindow::changeLanguage()
{
    configText();
    // The button's title and the tile captions are set only while building the tiles, so
    // configText alone would leave them in the old language.
    configNos();
}
