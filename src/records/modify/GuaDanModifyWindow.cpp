#include "records/modify/GuaDanModifyWindow.h"

#include "records/modify/ModifyLook.h"

#include "foundation/Decimal.h"
#include "foundation/DayNightThemeManager.h"
#include "foundation/WQLanguage.h"
#include "model/GuadanMO.h"
#include "model/LTDecimalText.h"
#include "model/ProductInfoMO.h"
#include "model/ProductSpecsMO.h"
#include "net/RequestCenter.h"
#include "order/components/ChooseLotTypeView.h"
#include "order/components/LimitPriceView_Old.h"
#include "order/components/MarketBuyTypeView.h"
#include "order/components/MarketConfirmView.h"
#include "order/components/MarketPayTypeView.h"
#include "order/components/MarketStopView1.h"
#include "order/components/MarketTypeLotView_Old.h"
#include "ui/LTPushButton.h"
#include "ui/WQLabel.h"

#include <QScrollArea>

#include <cmath>

using ModifyLook::lsk;

namespace {
constexpr int kLotRows = 200;
} // namespace

GuaDanModifyWindow::GuaDanModifyWindow(const QRectF& frame) : GuaDanModifyBase(frame)
{
    createView();
    changeLanguage();
    changeThemeColor();
}

void GuaDanModifyWindow::createView()
{
    const double w = continerView->width();
    const double h = continerView->height();
    createCommonParts(new LimitPriceView_Old(QRectF(0, 0, w, 48)));
    scrollView->setGeometry(0, 0, int(w), int(h - 48));
    kindView = new MarketTypeLotView_Old(QRectF(18, 0, w - 36, 24), scrollContent);
    kindView->type = 5;
    kindView->chooseIdxAction = [this] {
        if (m_pmo && kindView->selectIdx() >= 0 && kindView->selectIdx() < m_pmo->specs.size())
            setCurSpecs(m_pmo->specs.at(kindView->selectIdx()));
    };
    lotView = new MarketTypeLotView_Old(QRectF(18, 0, w - 36, 24), scrollContent);
    lotView->type = 5;
    lotView->chooseIdxAction = [this] { setLot(lotView->selectIdx() + 1); };
    kindView->showChooseAction = [this] { lotView->hideChooseAction(); };
    lotView->showChooseAction = [this] { kindView->hideChooseAction(); };
    confirmView->setParent(scrollContent);
    confirmView->show();
    confirmView->setIsWhiteBG(false);
    const double bw = (w - 36) / 2;
    cancleBtn->setGeometry(12, int(h - 45), int(bw), 27);
    confirmBtn->setGeometry(int(w - 12 - bw), int(h - 45), int(bw), 27);

    auto below = [](QWidget* v, const QWidget* above, int gap) { v->move(v->x(), above->geometry().bottom() + 1 + gap); };
    below(buyTypeView, codeLab, 12);
    limitPriceView->move(0, buyTypeView->geometry().bottom() + 1 + 12);
    below(kindView, limitPriceView, 0);
    below(lotView, kindView, 6);
    below(stopView, lotView, 12);
    line->setGeometry(18, stopView->geometry().bottom() + 1 + 12, int(w - 36), 1);
    payTypeView->setGeometry(6, line->geometry().bottom() + 1 + 6, int(w - 12), 84);
    confirmView->setGeometry(6, payTypeView->geometry().bottom() + 1, int(w - 12), 57);
    scrollContent->resize(int(w), confirmView->geometry().bottom() + 1 + 6);
}

// ---------------------------------------------------------------- filling

void GuaDanModifyWindow::fillLots()
{
    if (m_pmo) setCurSpecs(m_pmo->specsMoWithProductId(m_mo->productId));
    // Whole lots, cut toward zero: 2.7 lots are 2.
    setLot(qint64(std::trunc(m_mo->orderNumber.toDouble())));
    kindView->setSelectIdx(m_pmo ? m_pmo->specsMoIdxWithProductId(m_mo->productId) : 0);
}

void GuaDanModifyWindow::setPmo(const std::shared_ptr<ProductInfoMO>& pmo)
{
    if (!pmo) return;
    m_pmo = pmo;
    limitPriceView->setCurMo(pmo);
    buyTypeView->setCurMo(pmo);
    confirmView->setPrice(m_isSell ? pmo->sell : pmo->buy);
    kindView->setList(pmo->specsLRList_old());
    // A record that came late still keeps the order's own lot type.
    if (m_mo) kindView->setSelectIdx(pmo->specsMoIdxWithProductId(m_mo->productId));
    const qint64 idx = kindView->selectIdx();
    const auto specs = (idx >= 0 && idx < pmo->specs.size()) ? pmo->specs.at(idx) : pmo->firstSpecs();
    if (!m_curSpecs) setCurSpecs(specs);
    else m_curSpecs = specs;
    stopView->setPmo(pmo);
    reloadConfirmView();
}

void GuaDanModifyWindow::setCurSpecs(const std::shared_ptr<ProductSpecsMO>& specs)
{
    m_curSpecs = specs;
    configLotArr();
    stopView->setSpecsmo(specs);
    reloadConfirmView();
}

void GuaDanModifyWindow::configLotArr()
{
    QVariantList rows;
    if (m_curSpecs) {
        const Decimal yk = LTDecimalText::value(m_curSpecs->yk);
        const QString unit = m_mo ? m_mo->ykUnit : QString();
        const QString lots = lsk("LSK_3_9").trimmed();
        rows.reserve(kLotRows);
        for (int n = 1; n <= kLotRows; ++n)
            rows.append(QVariantMap{
                {QStringLiteral("DKStr_Left"), QStringLiteral("%1 %2").arg(n).arg(lots)},
                {QStringLiteral("DKStr_Right"),
                 WQLanguage::localizedStr(QStringLiteral("LSK_3_10"), {LTDecimalText::text(yk * Decimal(n)), unit})}});
    }
    lotView->setList(rows);
    lotView->setSelectIdx(std::max<qint64>(m_lot, 1) - 1);
}

void GuaDanModifyWindow::setLot(qint64 lot)
{
    m_lot = lot;
    stopView->setLot(double(lot));
    lotView->setSelectIdx(std::max<qint64>(lot, 1) - 1);
    reloadConfirmView();
}

void GuaDanModifyWindow::reloadConfirmView()
{
    if (!m_curSpecs) return;
    const Decimal lot(m_lot);
    const Decimal allFee = lot * LTDecimalText::value(m_curSpecs->sxf);
    const Decimal fee = m_curSpecs->sxfRate() * allFee;
    const Decimal amount = LTDecimalText::value(m_curSpecs->price) * lot + fee;
    if (m_pmo) confirmView->setPrice(m_isSell ? m_pmo->sell : m_pmo->buy);
    confirmView->refreshAmount(amount, fee, allFee, false);
    confirmView->setCurMo(m_pmo);
}

// ---------------------------------------------------------------- sending

// The old trade mode has no lot-range check; the server answers for a count it does not take.
bool GuaDanModifyWindow::lotAllowsSending() { return true; }

QVariantMap GuaDanModifyWindow::updateParams() const
{
    return updateParamsWithLot(QStringLiteral("orderNumber"), m_lot);
}

void GuaDanModifyWindow::sendBody(const QVariantMap& body, std::function<void(const LTResponse&)> finish)
{
    RequestCenter::reqGuaDanOrderUpdate(body, std::move(finish));
}

// ---------------------------------------------------------------- forwards

void GuaDanModifyWindow::hideChooseAction()
{
    lotView->hideChooseAction();
    kindView->hideChooseAction();
    GuaDanModifyBase::hideChooseAction();
}

void GuaDanModifyWindow::reloadWindowView()
{
    stopView->reloadWindowView();
}

void GuaDanModifyWindow::changeLanguage()
{
    GuaDanModifyBase::changeLanguage();
    if (m_pmo) kindView->setList(m_pmo->specsLRList_old());
    kindView->setLeftTitle(lsk("LSK_3_6"));
    kindView->setNoteTip(lsk("LSK_2_148"));
    lotView->setLeftTitle(lsk("LSK_3_8"));
    lotView->setNoteTip(lsk("LSK_2_149"));
    configLotArr();
    reloadConfirmView();
}

void GuaDanModifyWindow::changeThemeColor()
{
    GuaDanModifyBase::changeThemeColor();
    kindView->changeThemeColor();
    lotView->changeThemeColor();
}
