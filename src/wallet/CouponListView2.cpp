#include "wallet/CouponListView2.h"

#include "foundation/NSString_LTABStr.h"
#include "foundation/NSString_LTABStr_Decimal.h"
#include "foundation/WQLanguage.h"
#include "model/CouponListBannerMo.h"
#include "model/LTPublicData.h"
#include "model/QuotationMO.h"
#include "model/TopBannerMO.h"
#include "net/TrackManager.h"
#include "shell/SchemeCenter.h"
#include "shell/WindowCenter.h"
#include "wallet/CouponCardPaint.h"
#include "wallet/PaywayWindow.h"

#include <QMouseEvent>
#include <QPainter>

namespace {
QString lsk(const char* key) { return WQLanguage::ltLocalizedStr(QLatin1String(key)); }
} // namespace

CouponListView2::CouponListView2(const QRectF& frame, QWidget* parent) : LTBaseView(frame, parent)
{
    changeLanguage();
}

void CouponListView2::setMo(const std::shared_ptr<CouponListBannerMo>& mo)
{
    m_mo = mo;
    configUseBtn();
    update();
}

void CouponListView2::changeLanguage()
{
    LTBaseView::changeLanguage();
    // A type without a title of its own keeps the current one, from the start "LSK_7_4".
    if (m_btnTitle.isEmpty()) m_btnTitle = lsk("LSK_7_4");
    configUseBtn();
    update();
}

void CouponListView2::configUseBtn()
{
    if (!m_mo) {
        m_btnTitle = lsk("LSK_7_4");
        return;
    }
    switch (m_mo->type) {
    case 1: m_btnTitle = lsk("LSK_7_4"); break;
    case 2: m_btnTitle = lsk("LSK_7_25"); break;
    case 3: m_btnTitle = lsk("LSK_5_44"); break;
    default: break;
    }
}

QString CouponListView2::titleText() const { return m_mo ? m_mo->title : QStringLiteral("-"); }
QString CouponListView2::descText() const { return m_mo ? m_mo->remark : QStringLiteral("-"); }

QString CouponListView2::amountText() const
{
    if (!m_mo) return QStringLiteral("$0.00");
    // At most four decimals, no trailing zeros: 25.50 is $25.5; no amount is the symbol and 0.
    const QString amount = NSString_LTABStr::lt_emptyString(m_mo->amount) ? QString() : NSString_LTABStr::doubleStringNullZero(m_mo->amount);
    return m_mo->currencySymbol + (amount.isEmpty() ? QStringLiteral("0") : amount);
}

QRectF CouponListView2::buttonRect() const { return CouponCardPaint::buttonRect(rect()); }

void CouponListView2::useAction()
{
    if (!m_mo) return;
    if (!m_mo->link.isEmpty()) {
        SchemeCenter::schemeWithStr(m_mo->link);
        if (m_use) m_use(m_mo->type);
        return;
    }
    auto& hub = LTPublicData::sharedData();
    if (m_mo->type == 3) {
        // With the profile task pending the profile page comes first; the deposit keeps its source.
        const auto banner = std::dynamic_pointer_cast<TopBannerMO>(hub.topBannerMO);
        if (banner && banner->type == 1) {
            hub.ncgRechargeSource = m_mo->rechargeSource;
            WindowCenter::showCompleteWeb(6);
        } else {
            PaywayWindow::showWindow(m_mo->rechargeAmountSort, m_mo->rechargeSource, m_mo->packageId, m_mo->currency);
        }
    } else if (m_mo->type == 1) {
        WindowCenter::showCreateOrderWindow(hub.selProductMO ? hub.selProductMO->code : QString());
    } else {
        TrackManager::track(QStringLiteral("8_3_6"));
    }
}

void CouponListView2::mousePressEvent(QMouseEvent* event)
{
    if (buttonRect().contains(event->position())) useAction();
}

void CouponListView2::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    CouponCardPaint::paint(p, rect(), CouponCardPaint::fixedColors(), amountText(), titleText(), descText(), m_btnTitle);
}
