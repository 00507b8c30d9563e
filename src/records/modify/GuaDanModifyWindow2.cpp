#include "records/modify/GuaDanModifyWindow2.h"

#include "records/modify/ModifyLook.h"

#include "foundation/Decimal.h"
#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSString_LTABStr_Attributed.h"
#include "foundation/NSString_LTABStr_Decimal.h"
#include "foundation/WQLanguage.h"
#include "model/GuadanMO.h"
#include "model/LTDecimalText.h"
#include "model/LTPublicData.h"
#include "model/ProductInfoMO.h"
#include "model/ProductSpecsMO.h"
#include "net/RequestCenter.h"
#include "order/components/ChooseLotTypeView.h"
#include "order/components/LimitPriceView.h"
#include "order/components/LotLevelView.h"
#include "order/components/MarketBuyTypeView.h"
#include "order/components/MarketConfirmView.h"
#include "order/components/MarketPayTypeView.h"
#include "order/components/MarketStopView1.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "shell/WindowCenter.h"
#include "ui/LTPushButton.h"
#include "ui/WQLabel.h"

#include <QScrollArea>

using ModifyLook::lsk;
using ModifyLook::theme;

namespace {
QString lotText(double lot) { return NSString_LTABStr::doubleStringNullZero(QString::asprintf("%.2f", lot)); }
} // namespace

GuaDanModifyWindow2::GuaDanModifyWindow2(const QRectF& frame) : GuaDanModifyBase(frame)
{
    createView();
    NotificationCenter::defaultCenter().addObserver(this, NFCK_UpdateLever, [this](const Notification& n) {
        const auto changed = n.object.value<std::shared_ptr<ProductInfoMO>>();
        if (changed && m_pmo && changed->code == m_pmo->code) setPmo(changed);
    });
    changeLanguage();
    changeThemeColor();
}

void GuaDanModifyWindow2::createView()
{
    const double w = continerView->width();
    const double h = continerView->height();
    createCommonParts(new LimitPriceView(QRectF(18, 0, w - 36, 66)));
    scrollView->setGeometry(0, 0, int(w), int(h - 75));
    lotView = new LotLevelView(QRectF(18, 0, w - 36, 48), scrollContent);
    lotView->type = 5;
    lotView->setVType(0);
    lotView->chooseIdxAction = [this] { configLot(); };
    lotView->editTxfAction = [this](const QString& text) { lotTyped(text); };
    volumeLab = new WQLabel(QRectF(18, 0, w - 36, 18), scrollContent);
    volumeLab->setFont(NSFont_LT::lt_autoFont(16));
    volumeLab->setTextAlignment(0);
    profitLab = new WQLabel(QRectF(18, 0, w - 36, 18), scrollContent);
    profitLab->setFont(NSFont_LT::lt_autoFont(16));
    profitLab->setTextAlignment(0);
    levelView = new LotLevelView(QRectF(18, 0, w - 36, 48), scrollContent);
    levelView->type = 5;
    levelView->setVType(1);
    levelView->chooseIdxAction = [this] {
        levelView->hideChooseAction();
        reloadVolumeProfit();
    };
    lotView->showChooseAction = [this] { levelView->hideChooseAction(); };
    levelView->showChooseAction = [this] { lotView->hideChooseAction(); };
    freeMarginLab = new WQLabel(QRectF(18, 0, w - 36, 18), scrollContent);
    freeMarginLab->setFont(NSFont_LT::lt_autoFont(16));
    freeMarginLab->setTextAlignment(0);
    confirmView->setGeometry(0, int(h - 75), int(w), 75);
    const double bw = (w - 36) / 2;
    cancleBtn->setGeometry(12, int(h - 36), int(bw), 24);
    confirmBtn->setGeometry(int(w - 12 - bw), int(h - 36), int(bw), 24);
    confirmBtn->raise();
    cancleBtn->raise();
    layoutParts();
}

void GuaDanModifyWindow2::layoutParts()
{
    auto below = [](QWidget* v, const QWidget* above, int gap) { v->move(v->x(), above->geometry().bottom() + 1 + gap); };
    below(buyTypeView, codeLab, 12);
    below(limitPriceView, buyTypeView, 12);
    below(lotView, limitPriceView, 0);
    below(volumeLab, lotView, 6);
    below(profitLab, volumeLab, 3);
    below(levelView, profitLab, 9);
    below(freeMarginLab, levelView, 9);
    payTypeView->setGeometry(6, freeMarginLab->geometry().bottom() + 1 + 18, continerView->width() - 6, 84);
    line->setGeometry(18, payTypeView->geometry().bottom() + 1, continerView->width() - 36, 1);
    below(stopView, line, 15);
    scrollContent->resize(continerView->width(), stopView->geometry().bottom() + 1);
}

// ---------------------------------------------------------------- filling

void GuaDanModifyWindow2::fillLots()
{
    if (m_pmo) setCurSpecs(m_pmo->firstSpecs());
    levelView->setSelectIdx(m_pmo ? m_pmo->curLeverWithIdx(m_mo->lever) : 0);
    setLot(m_mo->orderNumber.toDouble());
}

void GuaDanModifyWindow2::fillDone()
{
    setLot(m_mo->orderNumber.isEmpty() ? 0.01 : m_mo->orderNumber.toDouble());
    lotView->setLeftDetailsTitle(lotText(m_lot));
    configLotArr();
    layoutParts();
}

void GuaDanModifyWindow2::setPmo(const std::shared_ptr<ProductInfoMO>& pmo)
{
    if (!pmo) return;
    m_pmo = pmo;
    if (!m_curSpecs) setCurSpecs(pmo->firstSpecs());
    else m_curSpecs = pmo->firstSpecs();
    levelView->setPmo(pmo);
    limitPriceView->setCurMo(pmo);
    buyTypeView->setCurMo(pmo);
    confirmView->setPrice(m_isSell ? pmo->sell : pmo->buy);
    levelView->setList(pmo->levelLRList());
    if (m_mo) levelView->setSelectIdx(pmo->curLeverWithIdx(m_mo->lever));
    configLotArr();
    stopView->setPmo(pmo);
    // The voucher row reads the wallet's vouchers for the product, as the order panel does.
    payTypeView->setPmo(pmo);
    payTypeView->reloadBalanceCredit();
    lotView->setLeftTitle(WQLanguage::localizedStr(QStringLiteral("LSK_3_187"), {pmo->maxLot()}));
    reloadVolumeProfit();
}

void GuaDanModifyWindow2::setCurSpecs(const std::shared_ptr<ProductSpecsMO>& specs)
{
    m_curSpecs = specs;
    configLotArr();
    stopView->setSpecsmo(specs);
    reloadVolumeProfit();
}

void GuaDanModifyWindow2::configLotArr()
{
    if (!m_pmo) return;
    lotView->minValue = m_pmo->minLot().toFloat();
    lotView->maxValue = m_pmo->maxLot().toFloat();
    lotView->setList(m_pmo->lotsLRList());
    // A rebuilt list shows the lot being edited; it never swaps in a lot stored by another form.
    const QVariantList rows = lotView->list();
    const QString shown = lotText(m_lot);
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (rows.at(i).toMap().value(QStringLiteral("DKStr_Left")).toString() == shown) {
            lotView->setSelectIdx(i);
            return;
        }
    }
    lotView->setLeftDetailsTitle(shown);
}

void GuaDanModifyWindow2::setLot(double lot)
{
    m_lot = lot;
    stopView->setLot(lot);
    reloadVolumeProfit();
}

void GuaDanModifyWindow2::configLot()
{
    if (!m_pmo) return;
    setLot(m_pmo->curLotWithIdx(lotView->selectIdx()));
    lotView->hideChooseAction();
    LTPublicData::sharedData().config_selLot(LTDecimalText::text(Decimal::fromDouble(m_lot)), m_pmo->code, className());
}

void GuaDanModifyWindow2::lotTyped(const QString& text) { setLot(text.toDouble()); }

// ---------------------------------------------------------------- labels

void GuaDanModifyWindow2::refreshFigures() { reloadVolumeProfit(); }

void GuaDanModifyWindow2::reloadVolumeProfit()
{
    if (!m_pmo) return;
    volumeLab->setText(m_pmo->volumeWithLot(m_lot));
    if (m_curSpecs) {
        const Decimal v = LTDecimalText::value(m_curSpecs->yk) * Decimal::fromDouble(m_lot) * Decimal(100);
        const QString value = NSString_LTABStr::fmtStr_round(LTDecimalText::text(v), int(m_curSpecs->yk.size()));
        const QString unit = m_pmo->ykUnit;
        const QString text = WQLanguage::localizedStr(QStringLiteral("LSK_3_10"), {value, unit});
        const qsizetype at = text.indexOf(value + unit);
        if (at >= 0)
            profitLab->setAttributedStringValue(
                NSString_LTABStr::ABStrColor(text, theme().Green_Title(), LTRange{at, (value + unit).size()}));
        else
            profitLab->setText(text);
    }
    const QString price = limitPriceView->priceStr;
    m_total = price.isEmpty() ? Decimal()
                               : m_pmo->marginWithLot(Decimal::fromDouble(m_lot), LTDecimalText::value(m_pmo->lever), m_isSell, price);
    if (m_total.isNaN()) m_total = Decimal();
    freeMarginLab->setText(lsk("LSK_3_189") + QStringLiteral("$") +
                           LTDecimalText::twoPlaces(m_total.rounded(4, Decimal::RoundingMode::Plain), Decimal::RoundingMode::Down));
    reloadConfirmView();
}

void GuaDanModifyWindow2::reloadConfirmView()
{
    if (!m_curSpecs || !m_pmo) return;
    confirmView->setPrice(m_isSell ? m_pmo->sell : m_pmo->buy);
    confirmView->refreshAmount(m_total, Decimal(), Decimal(), false);
    confirmView->setCurMo(m_pmo);
}

// ---------------------------------------------------------------- sending

bool GuaDanModifyWindow2::lotAllowsSending()
{
    if (!m_pmo->isErrorLot(m_lot)) return true;
    WindowCenter::errorWindow(lsk("LSK_3_196"), QString(), lsk("LSK_3_94"));
    return false;
}

QVariantMap GuaDanModifyWindow2::updateParams() const
{
    return updateParamsWithLot(QStringLiteral("number"), m_lot);
}

void GuaDanModifyWindow2::sendBody(const QVariantMap& body, std::function<void(const LTResponse&)> finish)
{
    RequestCenter::reqGuaDanOrderUpdateV2(body, std::move(finish));
}

// ---------------------------------------------------------------- forwards

void GuaDanModifyWindow2::hideChooseAction()
{
    lotView->hideChooseAction();
    levelView->hideChooseAction();
    GuaDanModifyBase::hideChooseAction();
}

void GuaDanModifyWindow2::reloadWindowView()
{
    levelView->reloadWindowView();
    lotView->reloadWindowView();
    stopView->reloadWindowView();
}

void GuaDanModifyWindow2::changeLanguage()
{
    GuaDanModifyBase::changeLanguage();
    if (m_pmo) levelView->setList(m_pmo->levelLRList());
    lotView->setLeftTitle(WQLanguage::localizedStr(QStringLiteral("LSK_3_187"), {m_pmo ? m_pmo->maxLot() : QStringLiteral("300")}));
    lotView->setNoteTip(lsk("LSK_2_149"));
    lotView->setRightDetailsTitle(lsk("LSK_3_9"));
    levelView->setLeftTitle(lsk("LSK_3_184"));
    levelView->setNoteTip(lsk("LSK_3_195"));
    configLotArr();
    reloadVolumeProfit();
}

void GuaDanModifyWindow2::changeThemeColor()
{
    GuaDanModifyBase::changeThemeColor();
    lotView->changeThemeColor();
    levelView->changeThemeColor();
    volumeLab->setTextColor(theme().Dark_Title());
    profitLab->setTextColor(theme().Light_Title());
    freeMarginLab->setTextColor(theme().Dark_Title());
    reloadVolumeProfit();
}
