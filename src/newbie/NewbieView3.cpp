#include "newbie/NewbieView3.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "model/LTPublicData.h"
#include "model/LTUser.h"
#include "net/LTResponse.h"
#include "net/RequestCenter.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/Resources.h"
#include "ui/LTBaseIV.h"
#include "ui/TolTipButton.h"
#include "wallet/CouponListMo3.h"
#include "wallet/CouponListView3.h"

#include <QMouseEvent>

namespace {
// The fold arrow: a click anywhere on it folds or unfolds.
class FoldArrow final : public LTBaseIV {
public:
    using LTBaseIV::LTBaseIV;
    std::function<void()> click;

protected:
    void mousePressEvent(QMouseEvent*) override
    {
        if (click) click();
    }
};
} // namespace

NewbieView3::NewbieView3(const QRectF& frame, QWidget* parent) : LTBaseView(frame, parent)
{
    NSView_SaveImg::setLt_bgColor(this, DayNightThemeManager::sharedData().White_MainBG());
    createView();
    setIsExpend(true);
    changeLanguage();
    changeThemeColor();
    auto& nc = NotificationCenter::defaultCenter();
    nc.addObserver(this, NFCK_RechargeSuccess, [this](const Notification&) { newbieViewConfig_nfc(); });
    nc.addObserver(this, NFCK_LoginSuccess, [this](const Notification&) { reqNewbieInfo(); });
    nc.addObserver(this, NFCK_ReloadCoupons, [this](const Notification&) { reqNewbieInfo(); });
    nc.addObserver(this, NFCK_NoWelfareRefresh, [this](const Notification&) { reqNewbieInfo(); });
    nc.addObserver(this, NFCK_Logout, [this](const Notification&) { reloadCouponList(); });
    nc.addObserver(this, NFCK_ReloadNewbie, [this](const Notification&) { reloadCouponList(); });
}

void NewbieView3::createView()
{
    const double w = width();
    m_headView = new QWidget(this);
    m_headView->setGeometry(0, 0, int(w), int(kHeadH));
    NSView_SaveImg::wq_addBottomLine(m_headView, 0);
    m_titleLab = new TolTipButton(m_headView);
    m_titleLab->setImagePosition(LTPushButton::NoImage);
    m_titleLab->setAlignment(kTextAlignLeft);
    m_titleLab->setLineBreakMode(LTPushButton::LineBreakTruncatingTail);
    m_titleLab->setFont(NSFont_LT::lt_autoMediumFontSize(18));
    m_titleLab->setFrame(QRectF(12, 0, w - 42, kHeadH));
    m_titleLab->setAction([this](QWidget*) { expendAction(); });
    auto* arrow = new FoldArrow(m_headView);
    arrow->setGeometry(int(w - 12 - 18), int((kHeadH - 18) / 2), 18, 18);
    arrow->click = [this] { expendAction(); };
    arrow->setCursor(Qt::PointingHandCursor);
    m_expendBtn = arrow;
    m_bottomView = new LTBaseView(QRectF(0, kHeadH, w, 102), this);
}

void NewbieView3::setIsExpend(bool isExpend)
{
    m_isExpend = isExpend;
    configUpDownImg();
    m_bottomView->setVisible(isExpend);
    reloadH();
}

void NewbieView3::expendAction()
{
    if (m_hasCoupon) return setIsExpend(!m_isExpend);
    m_isExpend = false;
    NSView_SaveImg::setLt_h(this, 0);
    if (reloadCouponAction) reloadCouponAction();
}

void NewbieView3::reloadH()
{
    double h = kHeadH + (m_isExpend ? m_bottomView->height() : 0);
    if (!m_hasCoupon || !LTUser::hasLogin()) h = 0;
    NSView_SaveImg::setLt_h(this, h);
    if (reloadCouponAction) reloadCouponAction();
}

void NewbieView3::reqNewbieInfo()
{
    if (!LTUser::hasLogin()) return;
    // One request per session at a time; a login starts a new session, whose request goes out even
    // while the old session's is still on its way (its reply is then dropped).
    const quint64 session = LTUser::sessionGeneration();
    if (m_isReq && m_reqSession == session) return;
    m_isReq = true;
    m_reqSession = session;
    RequestCenter::reqCouponList3(m_reqGuard.next(this).wrap([this, session](const LTResponse& r) {
        if (session != LTUser::sessionGeneration()) return;
        m_isReq = false;
        if (r.success()) {
            m_couponList = CouponListMo3::objsWithList(r.resArr());
            reloadCouponList();
        }
        m_headView->setVisible(!LTPublicData::sharedData().isNoWelfare);
    }));
}

void NewbieView3::reloadCouponList()
{
    const auto cards = m_bottomView->findChildren<CouponListView3*>(Qt::FindDirectChildrenOnly);
    for (CouponListView3* card : cards) delete card;
    if (!LTUser::hasLogin()) {
        m_hasCoupon = false;
        m_isLimit = false;
        m_couponList.clear();
        m_reqGuard.invalidate();
        m_isReq = false;
        NSView_SaveImg::setLt_h(m_bottomView, 0);
        setIsExpend(true);
        return;
    }
    m_hasCoupon = false;
    m_isLimit = false;
    double y = 0;
    for (qsizetype i = 0; i < m_couponList.size(); ++i) {
        const auto& mo = m_couponList.at(i);
        if (!mo) continue;
        m_hasCoupon = true;
        auto* card = new CouponListView3(QRectF(0, y, width(), kItemH), m_bottomView);
        card->setIdx(i);
        card->setMo(mo);
        card->show();
        if (mo->limited) m_isLimit = true;
        y = NSView_SaveImg::lt_bottom(card);
    }
    NSView_SaveImg::setLt_h(m_bottomView, y);
    reloadH();
}

void NewbieView3::newbieViewConfig_nfc()
{
    // After a deposit a limited package is gone; otherwise the offers may have changed.
    if (!m_isLimit) return reqNewbieInfo();
    m_hasCoupon = false;
    m_couponList.clear();
    reloadCouponList();
}

void NewbieView3::configUpDownImg()
{
    const bool day = DayNightThemeManager::sharedData().curThemeIsDay();
    const QString name = QString::fromLatin1(m_isExpend ? "RV_FoldUp" : "RV_FoldDown");
    m_expendBtn->setImage(Resources::image(day ? name : QStringLiteral("B_") + name, 2));
}

void NewbieView3::changeLanguage()
{
    const QString title = WQLanguage::ltLocalizedStr(QStringLiteral("LSK_7_19"));
    m_titleLab->setTitle(title);
    m_titleLab->setToolTip(title);
    reqNewbieInfo();
}

void NewbieView3::changeThemeColor()
{
    const auto& t = DayNightThemeManager::sharedData();
    NSView_SaveImg::setLt_bgColor(this, t.White_MainBG());
    NSView_SaveImg::setLt_bgColor(m_bottomView, t.White_MainBG());
    NSView_SaveImg::setLt_bgColor(m_headView, t.Light1_BG());
    m_titleLab->setContentTintColor(t.Dark_Title2());
    NSView_SaveImg::wq_bottomLineCorUpdate(m_headView);
    configUpDownImg();
    for (CouponListView3* card : m_bottomView->findChildren<CouponListView3*>()) card->update();
}
