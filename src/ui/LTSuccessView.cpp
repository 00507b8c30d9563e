/*
 * Builds the toast's card once and afterwards only changes texts and positions. The setters write
 * into labels that createView has already made, then call layoutLines, which works out the second
 * line and the credit parts from the title's place and the current texts. setCreateDict chooses
 * between a message and a code with its price, and hands a credit amount on to setCreditStr. Since
 * positions depend on the texts, a text has to be set before the layout runs.
 */
#include "ui/LTSuccessView.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSDictionary_SafeObject.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/NSString_LTABStr_Attributed.h"
#include "foundation/NSView_SaveImg.h"
#include "ui/NSView_SaveImg_Factory.h"
#include "foundation/WQLanguage.h"
#include "platform/Resources.h"
#include "ui/LTSubBase.h"
#include "ui/WQImageView.h"
#include "ui/WQLabel.h"

using namespace NSView_SaveImg;

LTSuccessView::LTSuccessView(QWidget* parent) : LTToastBase(parent) { createView(); }

void LTSuccessView::createView()
{
    const auto& t = DayNightThemeManager::sharedData();
    buildCard(59, t.White_MainBG3());
    successIcon = imgF(QRectF(12, (def_vh - 36) / 2, 36, 36), QStringLiteral("success_check1"));
    successIcon->setParent(continerView);
    // A radius of 18 is half the 36 pixel side, which turns the square into a disc.
    lt_layerRadius(successIcon, 18, t.Green_BG());
    const double x0 = lt_xw(successIcon) + 9;
    const double w = def_vw - x0 - 12;
    successLab = wq_labF(QRectF(x0, 12, w, 27), NSFont_LT::lt_autoBoldFontSize(16), t.Dark_Title());
    successLab->minH = 27;
    successLab->setParent(continerView);
    codePriceLab = wq_labF(QRectF(x0, lt_yh(successLab), w, 14), NSFont_LT::lt_autoFont(16), t.Dark_Title());
    codePriceLab->setParent(continerView);
    creditLab = wq_labF(QRectF(48, lt_yh(successLab), w, 12), NSFont_LT::lt_autoFont(16), t.Blue_Title());
    creditLab->setParent(continerView);
    // The credit parts stay hidden until setCreateDict finds a credit amount and no message.
    creditLab->hide();
    creditIcon = imgF(QRectF(12, 11.5, 36, 36), QStringLiteral("quan1"));
    creditIcon->setParent(continerView);
    creditIcon->hide();
    layoutLines();
}

void LTSuccessView::layoutLines()
{
    const double x0 = lt_x(successLab);
    // A message has no credit beside it, so it sits closer to the title and runs to 7 pixels from
    // the card's right edge. A code and price stop 90 pixels short of that edge, which leaves room
    // for the credit.
    if (m_msgLayout) {
        setFrame(codePriceLab, QRectF(x0, lt_yh(successLab) - 3, def_vw - 7 - x0, lt_h(codePriceLab)));
    } else {
        setFrame(codePriceLab, QRectF(x0, lt_yh(successLab) + 3, def_vw - 90 - x0, lt_h(codePriceLab)));
    }
    // The label and icon of the credit share the middle of the second line whatever their own
    // heights: a line at y 42 and 14 high has its middle at 49, so a label 12 high starts at 43.
    const double midY = lt_y(codePriceLab) + lt_h(codePriceLab) / 2;
    const QFontMetricsF fm(creditLab->font());
    // Rounded up so that a fraction of a pixel does not cut the last character. The right edge
    // stays 18 pixels inside the card, and a longer amount grows to the left and pushes the icon
    // with it.
    const double creditW = std::ceil(fm.horizontalAdvance(creditLab->text()));
    setFrame(creditLab, QRectF(def_vw - 18 - creditW, midY - lt_h(creditLab) / 2, creditW, lt_h(creditLab)));
    const QSizeF iconSize = Resources::imageSize(QStringLiteral("quan1"));
    setFrame(creditIcon, QRectF(lt_x(creditLab) - 3 - iconSize.width(), midY - iconSize.height() / 2, iconSize.width(),
                                iconSize.height()));
}

void LTSuccessView::resizeEvent(QResizeEvent* event) { LTToastBase::resizeEvent(event); }

void LTSuccessView::setMsg(const QString& text)
{
    msg = text;
    successLab->setText(text);
    layoutLines();
}

void LTSuccessView::setCreateDict(const QVariantMap& d)
{
    createDict = d;
    const QString title = NSDictionary_SafeObject::stringFoKey(d, QStringLiteral("title"));
    // A missing or empty title keeps the label's present text and the card's present height.
    if (NSString_LTABStr::lt_notemptyString(title)) {
        successLab->setText(title);
        def_vh = lt_yh(successLab) > 23 ? 77 : 59;
    }
    const QString message = NSDictionary_SafeObject::stringFoKey(d, QStringLiteral("msg"));
    // A message takes precedence: with one present, the code, price and credit are not read at
    // all.
    if (NSString_LTABStr::lt_notemptyString(message)) {
        codePriceLab->setText(message);
        m_msgLayout = true;
    } else {
        m_msgLayout = false;
        const QString code = NSDictionary_SafeObject::stringFoKey(d, QStringLiteral("code"));
        const QString price = NSDictionary_SafeObject::stringFoKey(d, QStringLiteral("price"));
        const QString credit = NSDictionary_SafeObject::stringFoKey(d, QStringLiteral("credit"));
        const bool isCredit = NSDictionary_SafeObject::boolFoKey(d, QStringLiteral("isCredit"));
        // Both parts are needed; a code without a price, or the reverse, is not written to the
        // second line.
        if (NSString_LTABStr::lt_notemptyString(code) && NSString_LTABStr::lt_notemptyString(price)) {
            // Both values go in with one arg call, so a "%2" inside the code is not taken for a
            // placeholder. Code "ABC" and price "1.5" give "ABC@ 1.5".
            const QString text = QStringLiteral("%1@ %2").arg(code, price);
            if (isCredit) {
                codePriceLab->setAttributedStringValue(NSString_LTABStr::ABStrWithImg(
                    text + QLatin1Char(' '), QStringLiteral("OV_Icon0"), QRectF(0, -2, 12, 12), true));
            } else {
                codePriceLab->setText(text);
            }
        } else {
            const double cardH = lt_h(this);
            setLt_y(successIcon, (cardH - lt_h(successIcon)) / 2);
            setLt_y(successLab, (cardH - lt_h(successLab)) / 2);
        }
        const bool hasCredit = NSString_LTABStr::lt_notemptyString(credit);
        if (hasCredit) setCreditStr(credit);
        creditLab->setVisible(hasCredit);
        creditIcon->setVisible(hasCredit);
    }
    // Follows the choice of height above: the icon's top is 11.5 on a card of 59 and 20.5 on one
    // of 77.
    setLt_y(successIcon, (def_vh - 36) / 2);
    layoutLines();
}

void LTSuccessView::setCreditStr(const QString& amount)
{
    creditStr = amount;
    // The text goes in before the layout, which measures it to find the label's width and left
    // edge.
    creditLab->setText(QStringLiteral("+$%1 %2").arg(amount, WQLanguage::ltLocalizedStr(QStringLiteral("LSK_3_25"))));
    layoutLines();
}
