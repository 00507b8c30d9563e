#include "products/ProductCellMenu.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "model/LTPublicData.h"
#include "model/QuotationMO.h"
#include "net/LTResponse.h"
#include "net/TrackManager.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "products/ProductCellMenuItem.h"
#include "shell/WindowCenter.h"

#include <QMouseEvent>
#include <QPainter>

namespace {
// The content box: White_MainBG with corner radius 3, and a thin border once themed.
class MenuBox final : public QWidget {
public:
    using QWidget::QWidget;
    bool bordered = false;

protected:
    void paintEvent(QPaintEvent*) override
    {
        auto& t = DayNightThemeManager::sharedData();
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(t.White_MainBG());
        p.setPen(bordered ? QPen(t.Line_BG1(), 0.5) : Qt::NoPen);
        p.drawRoundedRect(QRectF(rect()).adjusted(0.25, 0.25, -0.25, -0.25), 3, 3);
    }
};
} // namespace

ProductCellMenu::ProductCellMenu(QWidget* parent) : LTBaseView(parent)
{
    setObjectName(QStringLiteral("ProductCellMenu"));
    cv = new MenuBox(this);
    orderBtn = btn(&ProductCellMenu::orderAction, 0);
    showChartBtn = btn(&ProductCellMenu::showChartAction, 1);
    holdBtn = btn(&ProductCellMenu::toHoldAction, 2);
    alertBtn = btn(&ProductCellMenu::toAlertAction, 3);
    toTopBtn = btn(&ProductCellMenu::toTopAction, 4);
    addBtn = btn(&ProductCellMenu::addAction, 5);
    addBtnIdx = 5;
    changeLanguage();
    hide();
}

ProductCellMenuItem* ProductCellMenu::btn(void (ProductCellMenu::*action)(), qint64 idx)
{
    auto* item = new ProductCellMenuItem(QRectF(0, 6 + cellH * idx, cvw, cellH), cv);
    item->clickAction = [this, action] { (this->*action)(); };
    return item;
}

void ProductCellMenu::configBtnFrame(ProductCellMenuItem* item, qint64 idx)
{
    NSView_SaveImg::setFrame(item, QRectF(0, 6 + cellH * idx, cvw, cellH));
}

void ProductCellMenu::setIsOther(bool isOther)
{
    m_isOther = isOther;
    toTopBtn->setVisible(!isOther);
    addBtnIdx = isOther ? 4 : 5;
    configBtnFrame(addBtn, addBtnIdx);
}

void ProductCellMenu::configContentRect(const QRectF& rect) { NSView_SaveImg::setFrame(cv, rect); }

void ProductCellMenu::configMO(const std::shared_ptr<QuotationMO>& product)
{
    mo = product;
    configAddBtnText();
    num = mo ? mo->holdNum_fmt : 0;
    configPositions();
}

void ProductCellMenu::show(bool show)
{
    if (show) {
        setVisible(true);
        raise();
        configPositions();
        configAlertNum();
    } else {
        setVisible(false);
        NotificationCenter::defaultCenter().post(NFCK_HideVCBg_PCellMenu);
    }
}

void ProductCellMenu::configPositions()
{
    const QString value = num >= 10 ? QStringLiteral("9+") : QString::number(num);
    holdBtn->setTitle(WQLanguage::localizedStr(QStringLiteral("LSK_2_51"), {value}));
    holdBtn->setEnabled(num > 0);
}

void ProductCellMenu::configAlertNum()
{
    auto& hub = LTPublicData::sharedData();
    const qint64 count = mo ? hub.remindNums.value(mo->code, 0) : 0;
    alertBtn->setTitle(WQLanguage::localizedStr(QStringLiteral("LSK_2_66"), {QString::number(count)}));
    alertBtn->setEnabled(mo && hub.canSetRemind(mo->code));
}

void ProductCellMenu::configAddBtnText()
{
    if (!mo) {
        addBtn->setTitle(QStringLiteral("--"));
        return;
    }
    hasFavorite = LTPublicData::sharedData().isFavoriteWithCode(mo->code);
    addBtn->setTitle(WQLanguage::ltLocalizedStr(hasFavorite ? QStringLiteral("LSK_2_41") : QStringLiteral("LSK_2_40")));
}

void ProductCellMenu::changeLanguage()
{
    orderBtn->setTitle(WQLanguage::ltLocalizedStr(QStringLiteral("LSK_3_171")));
    showChartBtn->setTitle(WQLanguage::ltLocalizedStr(QStringLiteral("LSK_2_50")));
    toTopBtn->setTitle(WQLanguage::ltLocalizedStr(QStringLiteral("LSK_2_52")));
    configPositions();
    configAlertNum();
    configAddBtnText();
}

void ProductCellMenu::changeThemeColor()
{
    static_cast<MenuBox*>(cv)->bordered = true;
    cv->update();
    for (auto* item : {orderBtn, showChartBtn, holdBtn, alertBtn, toTopBtn, addBtn}) item->changeThemeColor();
}

void ProductCellMenu::selectProduct()
{
    LTPublicData::sharedData().selProductMO = mo;
    NotificationCenter::defaultCenter().post(NFCK_ChangeProductMO, QVariant::fromValue(mo));
}

void ProductCellMenu::orderAction()
{
    TrackManager::track(QStringLiteral("1_58_1"));
    if (mo) WindowCenter::showCreateOrderWindow(mo->code, true);
    show(false);
}

void ProductCellMenu::showChartAction()
{
    if (mo) selectProduct();
    show(false);
}

void ProductCellMenu::toHoldAction()
{
    if (mo && num > 0) {
        selectProduct();
        NotificationCenter::defaultCenter().post(NFCK_ChangeToHoldListCode, mo->code);
    }
    show(false);
}

void ProductCellMenu::toAlertAction()
{
    if (mo) WindowCenter::showMarketAlertWindow(mo->code);
    show(false);
}

void ProductCellMenu::toTopAction()
{
    auto token = m_favBusy.begin();
    if (mo && token) {
        const auto ticket = m_favGuard.next(this);
        LTPublicData::sharedData().favoriteList_Top(mo, ticket.wrap([token](const LTResponse&) mutable { token.finish(); }));
        NotificationCenter::defaultCenter().post(NFCK_UpdateFavorite);
    }
    show(false);
}

void ProductCellMenu::addAction()
{
    auto token = m_favBusy.begin();
    if (mo && token) {
        auto& hub = LTPublicData::sharedData();
        const bool remove = hub.isFavoriteWithCode(mo->code);
        const auto ticket = m_favGuard.next(this);
        auto done = ticket.wrap([token](const LTResponse&) mutable { token.finish(); });
        if (remove) hub.favoriteList_Remove(mo, done);
        else hub.favoriteList_Add(mo, done);
        NotificationCenter::defaultCenter().post(remove ? NFCK_RemoveFavorite : NFCK_AddFavorite);
    }
    show(false);
}

void ProductCellMenu::mousePressEvent(QMouseEvent* event)
{
    // The transparent backdrop: a click outside the content box only closes the menu.
    if (!cv->geometry().contains(event->position().toPoint())) shutAction();
}
