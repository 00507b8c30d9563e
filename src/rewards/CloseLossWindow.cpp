/*
 * Presents a compensation in one of two layouts, with one button to act on it.
 * setCompensationModel stores the map, and configView reads type from it and fills the widgets
 * that createView made. The same type later steers the tracking on opening and closing and what
 * the button does, so the model should be set before showAction.
 */
#include "rewards/CloseLossWindow.h"
#include "foundation/Shorthands.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSDictionary_SafeObject.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "model/LTPublicData.h"
#include "model/QuotationMO.h"
#include "net/TrackManager.h"
#include "shell/WindowCenter.h"
#include "ui/LTBaseView.h"
#include "ui/LTPushButton.h"
#include "ui/NSButton_LTInit.h"
#include "ui/NSView_SaveImg_Factory.h"
#include "ui/WQImageView.h"
#include "ui/WQLabel.h"

#include <QPointer>

using namespace NSView_SaveImg;

namespace {


// Amounts already carrying the symbol are shown as sent.
QString withPrefix(const QString& amount, const char* prefix)
{
    // With the prefix "+$", "5" becomes "+$5" while "$5" stays as it is; an empty amount leaves
    // the bare prefix.
    return amount.contains(u'$') ? amount : QLatin1String(prefix) + amount;
}

WQLabel* label(const QRectF& rect, double size, const QColor& color, LTTextAlignment alignment, QWidget* parent)
{
    WQLabel* l = wq_labF(rect, NSFont_LT::lt_autoFont(size), color, alignment);
    l->minH = 0;
    l->setParent(parent);
    return l;
}

} // namespace

CloseLossWindow::CloseLossWindow(const QRectF& contentRect) : BaseWindow(contentRect)
{
    releasedWhenClosed = true;
    setWinTitle(lsk("LSK_AppName"));
    createView();
    changeLanguage();
}

void CloseLossWindow::createView()
{
    const auto& t = DayNightThemeManager::sharedData();
    QWidget* c = continerView;
    // D is the width between margins of 63: a content width of 360 gives 234, split into two
    // columns of 117.
    const double W = lt_w(c), H = lt_h(c), D = W - 126;
    m_titleLab = label(QRectF(12, 12, W - 24, 19), 18, t.Dark_Title(), kTextAlignCenter, c);
    wq_addLineF(c, QRectF(18, 42, W - 36, 1));
    m_msgLab = label(QRectF(12, 43, W - 24, 38), 16, t.Dark_Title(), kTextAlignCenter, c);
    m_quanView = new LTBaseView(QRectF((W - 169) / 2, 81, 169, 60), c);
    m_quanBG = imgF(QRectF(0, 0, 169, 60), QStringLiteral("quan_bg_3"));
    m_quanBG->setParent(m_quanView);
    const QColor gold(0xA6, 0x6E, 0x00);
    m_creditLab = label(QRectF(0, 11, 169, 25), 24, gold, kTextAlignCenter, m_quanView);
    m_creditTipLab = label(QRectF(0, 35, 169, 15), 14, gold, kTextAlignCenter, m_quanView);
    // Shares its place at y 81 with m_quanView, so the two must not be visible together; it stays
    // hidden until configView chooses.
    m_detailView = new LTBaseView(QRectF(63, 81, D, 63), c);
    m_detailView->hide();
    // Rows are 15 high at steps of 23, so they start at 0, 23 and 46 and the last ends at 61,
    // inside the view's 63.
    for (int i = 0; i < 3; ++i) {
        m_tips[i] = label(QRectF(0, 23.0 * i, D / 2, 15), 14, t.Light_Title(), kTextAlignLeft, m_detailView);
        m_amounts[i] = label(QRectF(D / 2, 23.0 * i, D / 2, 15), 16, t.Dark_Title(), kTextAlignRight, m_detailView);
    }
    m_tipLab = label(QRectF(63, 146, W - 126, 12), 12, t.Light_Title(), kTextAlignLeft, c);
    QPointer<CloseLossWindow> self(this);
    m_sureBtn = NSButton_LTInit::lt_btnWithTarget(this, [self](QWidget*) { if (self) self->sureBtnAction(); });
    m_sureBtn->setParent(c);
    // Measured up from the bottom, which leaves 21 points under the button.
    setFrame(m_sureBtn, QRectF(30, H - 51, W - 60, 30));
    NSButton_LTInit::lt_setTitleColor(m_sureBtn, t.White_Title());
    lt_layerRadius(m_sureBtn, 2, t.Blue_Title());
}

void CloseLossWindow::setCompensationModel(const QVariantMap& model)
{
    compensationModel = model;
    configView();
}

void CloseLossWindow::configView()
{
    using namespace NSDictionary_SafeObject;
    const auto& t = DayNightThemeManager::sharedData();
    const QVariantMap& d = compensationModel;
    m_titleLab->setText(lsk("LSK_3_162"));
    m_creditTipLab->setText(lsk("LSK_3_25"));
    type = integerFoKey(d, QStringLiteral("type"));
    // Type 0 shows the single amount on its picture and type 1 the three rows. Another value shows
    // neither, though it takes the texts of the else branch.
    m_quanView->setVisible(type == 0);
    m_detailView->setVisible(type == 1);
    if (type == 0) {
        m_msgLab->setText(lsk("LSK_3_163"));
        m_creditLab->setText(withPrefix(stringFoKey(d, QStringLiteral("sendAmount")), "+$"));
        m_sureBtn->setTitle(lsk("LSK_5_113"));
        // Both branches set this colour because the label is reused: a later model of the other
        // type would otherwise keep the old one.
        m_tipLab->setTextColor(t.Light_Title());
        m_tipLab->setText(lsk("LSK_13_31"));
    } else {
        m_msgLab->setText(lsk("LSK_3_164"));
        // The three arrays are read with one index, so their order must match. Index 0 joins
        // LSK_3_165, totalCashBack and "+$", so an amount of "12" reads "+$12".
        const char* captions[] = {"LSK_3_165", "LSK_3_166", "LSK_3_167"};
        const char* keys[] = {"totalCashBack", "remainAmount", "rechargeAmount"};
        const char* prefixes[] = {"+$", "$", "$"};
        for (int i = 0; i < 3; ++i) {
            m_tips[i]->setText(lsk(captions[i]));
            m_amounts[i]->setText(withPrefix(stringFoKey(d, QLatin1String(keys[i])), prefixes[i]));
        }
        m_tipLab->setTextColor(t.Red_Title());
        m_tipLab->setText(stringFoKey(d, QStringLiteral("tips")));
        m_sureBtn->setTitle(lsk("LSK_5_114"));
    }
    setLt_y(m_tipLab, 146);
}

void CloseLossWindow::showAction()
{
    BaseWindow::showAction();
    // Type 0 is not tracked, here or on closing.
    if (type != 0) TrackManager::track(QStringLiteral("2_10_7"));
}

void CloseLossWindow::hideAction()
{
    // Tracked before the base call, since closing releases the window and type should not be read
    // after that.
    if (type != 0) TrackManager::track(QStringLiteral("2_10_8"));
    BaseWindow::hideAction();
}

void CloseLossWindow::sureBtnAction()
{
    if (type == 0) {
        const auto& product = LTPublicData::sharedData().selProductMO;
        // With no product selected the order window gets an empty code.
        WindowCenter::showSchemeCreateOrderWindow(product ? product->code : QString(), false, true, QString());
    } else {
        WindowCenter::showRechargeWindow(QStringLiteral("deal_hold"));
        TrackManager::track(QStringLiteral("2_10_9"));
    }
    // Goes through the override above, so a click in the recharge case tracks 2_10_9 and then
    // 2_10_8.
    hideAction();
}
