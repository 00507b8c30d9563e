#include "newbie/NewbieView2.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/Decimal.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "model/CouponListBannerMo.h"
#include "model/CouponMo.h"
#include "model/LTPublicData.h"
#include "model/LTUser.h"
#include "net/TrackManager.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/Resources.h"
#include "ui/LTBaseIV.h"
#include "ui/TolTipButton.h"
#include "wallet/CouponListView2.h"

#include <QMouseEvent>

namespace {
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

NewbieView2::NewbieView2(const QRectF& frame, QWidget* parent) : LTBaseView(frame, parent)
{
    const double w = width();
    m_headView = new QWidget(this);
    m_headView->setGeometry(0, 0, int(w), 30);
    NSView_SaveImg::wq_addBottomLine(m_headView, 0);
    m_titleLab = new TolTipButton(m_headView);
    m_titleLab->setImagePosition(LTPushButton::NoImage);
    m_titleLab->setAlignment(kTextAlignLeft);
    m_titleLab->setLineBreakMode(LTPushButton::LineBreakTruncatingTail);
    m_titleLab->setFont(NSFont_LT::lt_autoMediumFontSize(18));
    m_titleLab->setFrame(QRectF(12, 0, w - 42, 30));
    m_titleLab->setAction([this](QWidget*) { expendAction(); });
    auto* arrow = new FoldArrow(m_headView);
    arrow->setGeometry(int(w - 30), 6, 18, 18);
    arrow->click = [this] { expendAction(); };
    m_expendBtn = arrow;
    m_bottomView = new LTBaseView(QRectF(0, 30, w, 102), this);
    auto& nc = NotificationCenter::defaultCenter();
    nc.addObserver(this, NFCK_Logout, [this](const Notification&) { reloadCouponList(); });
    nc.addObserver(this, NFCK_ReloadNewbie, [this](const Notification&) { reloadCouponList(); });
    changeLanguage();
    changeThemeColor();
    setIsExpend(true);
    reloadCouponList();
}

void NewbieView2::setIsExpend(bool isExpend)
{
    m_isExpend = isExpend;
    const bool day = DayNightThemeManager::sharedData().curThemeIsDay();
    const QString name = QString::fromLatin1(isExpend ? "RV_FoldUp" : "RV_FoldDown");
    m_expendBtn->setImage(Resources::image(day ? name : QStringLiteral("B_") + name, 2));
    m_bottomView->setVisible(isExpend);
    reloadH();
}

void NewbieView2::expendAction()
{
    if (m_hasCoupon) return setIsExpend(!m_isExpend);
    m_isExpend = false;
    NSView_SaveImg::setLt_h(this, 0);
    if (reloadCouponAction) reloadCouponAction();
}

void NewbieView2::reloadH()
{
    double h = 30 + (m_isExpend ? m_bottomView->height() : 0);
    if (!m_hasCoupon || !LTUser::hasLogin()) h = 0;
    NSView_SaveImg::setLt_h(this, h);
    if (reloadCouponAction) reloadCouponAction();
}

void NewbieView2::reloadCouponList()
{
    qDeleteAll(m_items);
    m_items.clear();
    const auto& mo = LTPublicData::sharedData().couponMo;
    m_hasCoupon = false;
    if (!mo || !LTUser::hasLogin() || !mo->isNew()) {
        NSView_SaveImg::setLt_h(m_bottomView, 0);
        return reloadH();
    }
    const auto banners = mo->balances;
    Decimal itemsMaxAmount;
    for (const auto& b : banners) {
        if (!b || b->type != 3) continue;
        const Decimal a = Decimal::fromString(b->amount);
        if (!a.isNaN() && a.compare(itemsMaxAmount).value_or(0) > 0) itemsMaxAmount = a;
    }
    double y = 18;
    for (const auto& b : banners) {
        if (!b || !b->canShowRightRechargeItem_fmt()) continue;
        m_hasCoupon = true;
        auto* card = new CouponListView2(QRectF(12, y, width() - 24, 66), m_bottomView);
        card->setMo(b);
        const Decimal amount = Decimal::fromString(b->amount);
        const bool top = !amount.isNaN() && amount.compare(itemsMaxAmount).value_or(-1) >= 0;
        card->setUseBtnBlock([top](qint64) { TrackManager::track(top ? QStringLiteral("8_7_1") : QStringLiteral("8_7_2")); });
        card->show();
        m_items << card;
        y = card->geometry().bottom() + 1 + 18;
    }
    NSView_SaveImg::setLt_h(m_bottomView, y);
    reloadH();
}

void NewbieView2::changeLanguage()
{
    const QString title = WQLanguage::ltLocalizedStr(QStringLiteral("LSK_7_19"));
    m_titleLab->setTitle(title);
    m_titleLab->setToolTip(title);
}

void NewbieView2::changeThemeColor()
{
    const auto& t = DayNightThemeManager::sharedData();
    NSView_SaveImg::setLt_bgColor(this, t.White_MainBG());
    NSView_SaveImg::setLt_bgColor(m_bottomView, t.White_MainBG());
    NSView_SaveImg::setLt_bgColor(m_headView, t.Light1_BG());
    m_titleLab->setContentTintColor(t.Dark_Title2());
    NSView_SaveImg::wq_bottomLineCorUpdate(m_headView);
}
