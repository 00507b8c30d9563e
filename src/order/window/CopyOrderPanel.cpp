/*
 * Loads a product by its code and hands the record to the subclass's setPmo, which fills the form
 * from it. m_code is the product asked for and m_pmo the record held, so the two can differ while
 * a request is under way. The other helpers turn record, lot type and side into texts, prices, a
 * default lot type and the layout of the publish box. Subclasses create the child views: showSide
 * needs the direction switch and the stop editor, while the publish box and the confirm bar may
 * still be null.
 */
#include "order/window/CopyOrderPanel.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/NSString_LTABStr_Decimal.h"
#include "foundation/WQLanguage.h"
#include "model/AccountInfoMO.h"
#include "model/LTPublicData.h"
#include "model/ProductInfoMO.h"
#include "model/ProductSpecsMO.h"
#include "model/QuotationMO.h"
#include "net/LTResponse.h"
#include "net/TrackManager.h"
#include "order/components/ChooseLotTypeView.h"
#include "order/components/LotLevelView.h"
#include "order/components/MarketBuyTypeView.h"
#include "order/components/MarketConfirmView.h"
#include "order/components/MarketStopView1.h"
#include "order/panel/CopyPubView.h"
#include "order/panel/MarketCodeView.h"
#include "order/panel/OrderFormParts.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "products/ChooseCodeView1.h"
#include "ui/WQLabel.h"

#include <QLineEdit>
#include <QPainter>

CopyOrderPanel::CopyOrderPanel(const QRectF& frame, QWidget* parent) : LTBaseView(frame, parent) {}

CopyOrderPanel::~CopyOrderPanel()
{
    // A closing window must not end an edit: a focus-out would call back into parts already gone.
    for (auto* edit : findChildren<QLineEdit*>()) edit->blockSignals(true);
}

void CopyOrderPanel::hideChooseAction()
{
    if (codeView) codeView->hideChooseAction();
    if (stopView) stopView->hideChooseAction();
}

void CopyOrderPanel::chooseCode()
{
    const QString picked = codeView ? codeView->code() : QString();
    const auto& sel = LTPublicData::sharedData().selProductMO;
    // With no code in the product row, the app-wide selected product is used. If there is none
    // either, m_code becomes empty and the request below is not sent.
    m_code = !picked.isEmpty() ? picked : (sel ? sel->code : QString());
    reqProductInfoMO();
}

void CopyOrderPanel::reqProductInfoMO()
{
    if (!NSString_LTABStr::lt_notemptyString(m_code)) return;
    OrderFormParts::reqProductInfo(
        this, m_productGuard, m_code, [this](const QString& asked) { return asked == m_code; },
        [this](const std::shared_ptr<ProductInfoMO>& pmo) { setPmo(pmo); });
}

bool CopyOrderPanel::isOtherProduct(const std::shared_ptr<ProductInfoMO>& pmo) const
{
    // The key is compared, not the pointer, so a freshly loaded record of the same product does
    // not count as another one.
    return !m_pmo || !pmo || m_pmo->onlyKey() != pmo->onlyKey();
}

void CopyOrderPanel::takePmoAndReload(const std::shared_ptr<ProductInfoMO>& pmo, const std::function<void()>& reload)
{
    if (!pmo) return;
    // Must come before m_pmo is overwritten; afterwards the record would be compared with itself
    // and no change would be noticed.
    const bool other = isOtherProduct(pmo);
    if (other && pubView) pubView->setIsCanleSelect(false);
    m_pmo = pmo;
    reload();
    // Told last, so that the window finds the panel already filled when it is called.
    if (other && changeCodeAction) changeCodeAction(pmo->code);
}

CopyPubView* CopyOrderPanel::ensurePubView(double y, uint type)
{
    // Once the box exists, later calls return it and ignore `y` and `type`. It starts hidden, and
    // the publish rule decides when it shows.
    if (!pubView) {
        pubView = new CopyPubView(QRectF(0, y, width(), 81), this);
        pubView->type = type;
        pubView->hide();
    }
    return pubView;
}

void CopyOrderPanel::layoutPubView(bool shown, int top, int extra)
{
    if (pubView) pubView->setGeometry(0, top, width(), 81);
    // With `top` 357 the panel is 438 high when the 81-high box shows and 357 when it does not,
    // plus `extra`. `shown` may be true only when the box exists, which holds for the result of
    // applyPublishRule.
    const int h = (shown ? pubView->geometry().bottom() + 1 : top) + extra;
    if (height() != h) resize(width(), h);
}

void CopyOrderPanel::showSide(bool isSell)
{
    m_isSell = isSell;
    buyTypeView->setIsSell(isSell);
    stopView->setIsSell(isSell);
    if (m_confirmView) m_confirmView->setIsSell(isSell);
}

void CopyOrderPanel::fillLine(QWidget* line) { OrderFormParts::fillBackground(line, DayNightThemeManager::sharedData().Line_BG()); }

LotLevelView* CopyOrderPanel::createLotField(const QRectF& frame, uint type, const QString& sender, const QString& chooseTrack,
                                             std::function<void(double)> setLot, std::function<double()> lot)
{
    auto* v = new LotLevelView(frame, this);
    v->setVType(0);
    v->type = type;
    // Everything is captured by value, since the callback runs long after this call has returned.
    v->chooseIdxAction = [this, v, sender, chooseTrack, setLot, lot] {
        if (!chooseTrack.isEmpty()) TrackManager::track(chooseTrack);
        if (m_pmo) setLot(m_pmo->curLotWithIdx(v->selectIdx()));
        v->hideChooseAction();
        // The lot is read back after setLot, so a value the panel adjusted is the one remembered.
        // Ten significant digits drop the noise of binary fractions: 0.30000000000000004 is kept
        // as 0.3.
        if (m_pmo) LTPublicData::sharedData().config_selLot(QString::number(lot(), 'g', 10), m_pmo->code, sender);
    };
    // Each typed change is the product's last lot, a value the row brought into its bounds too.
    v->editTxfAction = [this, sender, setLot](const QString& text) {
        setLot(NSString_LTABStr::lt_doubleValue(text));
        if (!m_code.isEmpty()) LTPublicData::sharedData().config_selLot(text, m_code, sender);
    };
    // Ending an edit takes the same path as typing, so the final text is applied and remembered
    // once more.
    v->endTxfAction = v->editTxfAction;
    return v;
}

bool CopyOrderPanel::applyPublishRule(bool isQuan, const Decimal& amount)
{
    const auto& a = LTPublicData::sharedData().accountInfo;
    // Missing account data counts as not being allowed to publish. The tick is removed as well as
    // the box, because a hidden box that stayed ticked would still mark the order for publishing.
    if (!a || !a->canPubCopy) {
        if (pubView) {
            pubView->setIsSelect(false);
            pubView->hide();
        }
        return false;
    }
    return pubView && pubView->applyPublishRule(isQuan, amount);
}

QString CopyOrderPanel::configRateLab(WQLabel* label) const
{
    auto& theme = DayNightThemeManager::sharedData();
    double r = 50;
    if (m_pmo && !m_pmo->buyRate.trimmed().isEmpty()) r = NSString_LTABStr::lt_doubleValue(m_pmo->buyRate);
    // Rounded to whole percent after the side is taken: a buyRate of 62.4 shows 62% for a buy and
    // 38% for a sell.
    const QString value = QString::asprintf("%.0f%%", m_isSell ? 100 - r : r);
    const QString text = WQLanguage::localizedStr(QStringLiteral("LSK_3_186"), {value});
    LTTextAttributes base;
    base.foregroundColor = theme.Medium_Title();
    LTParagraphStyle ps;
    ps.alignment = m_isSell ? kTextAlignLeft : kTextAlignRight;
    base.paragraphStyle = ps;
    LTAttributedString s(text, base);
    // The value's place depends on the translated sentence, so it is searched for in the finished
    // text. If it is not found, the whole line keeps the base colour.
    const qint64 at = text.lastIndexOf(value);
    if (at >= 0) {
        LTTextAttributes c;
        c.foregroundColor = m_isSell ? theme.Red_Title() : theme.Green_Title();
        s.addAttributes({at, value.size()}, c);
    }
    OrderFormParts::showShareLine(label, s);
    return text;
}

QString CopyOrderPanel::configProfitLab(WQLabel* label, double lot) const
{
    // Without a product or a lot type the label keeps the text it had, and the caller gets an
    // empty string.
    if (!m_pmo || !m_curSpecs) return QString();
    auto& theme = DayNightThemeManager::sharedData();
    const QString value = OrderFormParts::profitPerPoint(m_curSpecs->yk, lot);
    const QString text = WQLanguage::localizedStr(QStringLiteral("LSK_3_10"), {value, m_pmo->ykUnit});
    LTTextAttributes base;
    base.foregroundColor = theme.Medium_Title();
    LTAttributedString s(text, base);
    const qint64 at = text.indexOf(value);
    if (at >= 0) {
        LTTextAttributes c;
        c.foregroundColor = theme.Green_Title();
        // The colour runs from the value to the end of the text, so it reaches the unit as long as
        // the translation puts the unit after the value.
        s.addAttributes({at, text.size() - at}, c);
    }
    label->setAttributedStringValue(s);
    return text;
}

QVariantList CopyOrderPanel::lotCountList() const
{
    if (!m_pmo) return {};
    return OrderFormParts::lotCountList(m_curSpecs.get(), m_pmo->ykUnit);
}

std::shared_ptr<ProductSpecsMO> CopyOrderPanel::specsForFreeMargin() const
{
    if (!m_pmo || m_pmo->specs.isEmpty()) return nullptr;
    const auto& a = LTPublicData::sharedData().accountInfo;
    // Without account data the search is made with an empty margin. When it finds nothing, the
    // first lot type is used, so a product that has lot types still gets a choice.
    const auto s = m_pmo->specsMoWithAmount(a ? a->freeMargin : QString());
    return s ? s : m_pmo->specs.first();
}

std::shared_ptr<ProductSpecsMO> CopyOrderPanel::specsForPrice(const QString& price) const
{
    if (!m_pmo || price.isEmpty()) return nullptr;
    const qsizetype idx = m_pmo->specsMoIdxWithPrice(price);
    if (idx < 0 || idx >= m_pmo->specs.size()) return nullptr;
    const auto s = m_pmo->specs.at(idx);
    // The index alone is not proof of a match, so the price is compared as well. The comparison is
    // on text: a preset of 8 does not match a lot type priced 8.0.
    return s && s->price == price ? s : nullptr;
}

void CopyOrderPanel::applyTypeOrFreeMargin(bool tellWindow)
{
    if (!m_pmo) return;
    if (!m_type.isEmpty()) {
        const auto byPrice = specsForPrice(m_type);
        selectSpecs(byPrice ? byPrice : specsForFreeMargin());
        // Cleared so that the next product is chosen by free margin again. This branch returns
        // before changeCodeAction, so the window is not told even when `tellWindow` is set.
        m_type.clear();
        return;
    }
    selectSpecs(specsForFreeMargin());
    if (tellWindow && changeCodeAction) changeCodeAction(m_pmo->code);
}

QString CopyOrderPanel::sidePrice() const
{
    if (!m_pmo) return QString();
    return m_isSell ? m_pmo->sell : m_pmo->buy;
}

void CopyOrderPanel::postCloseOrderWindow()
{
    // The cast makes the variant hold a plain QObject pointer, which a receiver can compare with
    // its own window without knowing the widget's class.
    NotificationCenter::defaultCenter().post(NFCK_CloseOrderWindow, QVariant::fromValue(static_cast<QObject*>(window())));
}

void CopyOrderPanel::chainEnded()
{
    if (idleAction) idleAction();
}

void CopyOrderPanel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), DayNightThemeManager::sharedData().White_MainBG());
}

void CopyOrderPanel::mousePressEvent(QMouseEvent*)
{
    // Qt delivers a press here only when no child widget took it, so this is a press on the empty
    // parts of the form. The notification reaches whoever listens for it, not just this panel's
    // own lists.
    NotificationCenter::defaultCenter().post(NFCK_HideChooseAction);
}
