/*
 * Shows the sell and buy buttons, keeps the chosen side and follows live quotes for the current
 * product. Each change of type, side, product, language, theme or deal state ends in reloadBtns,
 * which derives captions and colours from the stored members. A click reports the new side through
 * typeChangeAction, while setIsSell changes it silently, so a host can set the side from its own
 * handler without being called back.
 */
#include "order/components/MarketBuyTypeView.h"
#include "foundation/Shorthands.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/LTAttributedString.h"
#include "ui/NSButton_LTInit.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "model/ProductInfoMO.h"
#include "model/QuotationMO.h"

namespace {

LTAttributedString twoLines(const QString& caption, const QString& price, const QColor& color)
{
    LTTextAttributes top;
    top.font = NSFont_LT::lt_autoFont(16);
    top.foregroundColor = color;
    // Copied after the colour is set, so both lines share it and differ in font size. The centring
    // is added to each one later.
    LTTextAttributes bottom = top;
    bottom.font = NSFont_LT::lt_autoFont(22);
    LTParagraphStyle centred;
    centred.alignment = kTextAlignCenter;
    top.paragraphStyle = centred;
    bottom.paragraphStyle = centred;
    LTAttributedString s(caption + u'\n', top);
    s.append(LTAttributedString(price, bottom));
    return s;
}
} // namespace

MarketBuyTypeView::MarketBuyTypeView(const QRectF& frame, QWidget* parent) : LTBaseView(frame, parent)
{
    continerView = new QWidget(this);
    NSView_SaveImg::lt_layerRadius(continerView, 3, theme().White_MainBG());
    sellBtn = NSButton_LTInit::lt_btnWithTarget(this, [this](QWidget* s) { changeType(static_cast<LTPushButton*>(s)); },
                                               theme().Line_BG());
    buyBtn = NSButton_LTInit::lt_btnWithTarget(this, [this](QWidget* s) { changeType(static_cast<LTPushButton*>(s)); },
                                              theme().Line_BG());
    sellBtn->setParent(continerView);
    buyBtn->setParent(continerView);
    layoutBtns();
    setIsSell(true);
}

void MarketBuyTypeView::layoutBtns()
{
    continerView->setGeometry(rect());
    const int w = width();
    // In type 6 the buttons lie on top of each other at full width, as reloadBtns shows just the
    // one for the current side.
    if (m_type == 6) {
        sellBtn->setGeometry(0, 0, w, height());
        buyBtn->setGeometry(0, 0, w, height());
    } else {
        sellBtn->setGeometry(0, 0, w / 2, height());
        // The buy button takes the odd pixel: a width of 301 splits into 150 and 151, leaving no
        // gap at the right edge.
        buyBtn->setGeometry(w / 2, 0, w - w / 2, height());
    }
}

void MarketBuyTypeView::resizeEvent(QResizeEvent* event)
{
    LTBaseView::resizeEvent(event);
    layoutBtns();
}

void MarketBuyTypeView::setType(uint type)
{
    m_type = type;
    layoutBtns();
    reloadBtns();
}

void MarketBuyTypeView::setIsSell(bool isSell)
{
    m_isSell = isSell;
    reloadBtns();
}

void MarketBuyTypeView::setCurMo(const std::shared_ptr<ProductInfoMO>& mo)
{
    m_curMo = mo;
    if (mo) {
        m_quotes.observe(this, mo->code, [this](const std::shared_ptr<QuotationMO>& q) {
            // Drops a quote that is empty or carries another code than the current product, so
            // prices of a different product never get into this one.
            if (!q || !m_curMo || q->code != m_curMo->code) return;
            // The prices are written into the product object itself, so everyone holding the same
            // shared pointer sees them change.
            m_curMo->sell = q->sell;
            m_curMo->buy = q->buy;
            m_curMo->margin = q->margin;
            m_curMo->mp = q->mp;
            reloadBtns();
        });
    } else {
        m_quotes.stop();
    }
    reloadBtns();
}

void MarketBuyTypeView::setIsNoDeal(bool isNoDeal)
{
    m_isNoDeal = isNoDeal;
    // Disabled buttons can't change the side, and m_isSell is kept, so the earlier choice is
    // highlighted again once dealing is allowed.
    sellBtn->setEnabled(!isNoDeal);
    buyBtn->setEnabled(!isNoDeal);
    reloadBtns();
    if (!isNoDeal) setIsSell(m_isSell);
}

void MarketBuyTypeView::changeType(LTPushButton* sender)
{
    // The side is fixed for the user in type 6; there it changes through setIsSell alone.
    if (m_type == 6) return;
    m_isSell = sender == sellBtn;
    // Repainted before the callback, so the host finds the buttons already showing the new side.
    reloadBtns();
    if (typeChangeAction) typeChangeAction(m_isSell);
}

void MarketBuyTypeView::reloadBtns()
{
    auto plain = [](LTPushButton* b, const QString& title, const QColor& color) {
        b->setAttributedTitle(LTAttributedString(title, [&] { LTTextAttributes a; a.foregroundColor = color; return a; }()));
        b->setTitle(title);
        NSButton_LTInit::lt_setTitleColor(b, color);
    };
    // Without dealing both buttons get the same grey look and plain captions, whatever the type or
    // side, and the price and side handling below is skipped.
    if (m_isNoDeal) {
        for (auto [b, key] : {std::pair{sellBtn, "LSK_3_5"}, std::pair{buyBtn, "LSK_3_4"}}) {
            NSView_SaveImg::setLt_bgColor(b, theme().Line_BG());
            plain(b, lsk(key), theme().Medium_Title());
        }
        return;
    }
    NSView_SaveImg::setLt_bgColor(sellBtn, m_isSell ? theme().Red_Title() : theme().Line_BG());
    NSView_SaveImg::setLt_bgColor(buyBtn, m_isSell ? theme().Line_BG() : theme().Green_Title());
    const QColor sellColor = m_isSell ? theme().White_Title() : theme().Medium_Title();
    const QColor buyColor = m_isSell ? theme().Medium_Title() : theme().White_Title();
    // Prices need a product as well as a fitting type. Type 0 with no product falls through to the
    // last branch and shows the bare sell and buy captions.
    const bool priced = (m_type == 0 || m_type == 6 || m_type == 8) && m_curMo;
    if (priced) {
        // The plain title carries the same two lines as the attributed one, so the two stay in
        // step at every quote.
        sellBtn->setTitle(lsk("LSK_3_5") + u'\n' + m_curMo->sell);
        sellBtn->setAttributedTitle(twoLines(lsk("LSK_3_5"), m_curMo->sell, sellColor));
        buyBtn->setTitle(lsk("LSK_3_4") + u'\n' + m_curMo->buy);
        buyBtn->setAttributedTitle(twoLines(lsk("LSK_3_4"), m_curMo->buy, buyColor));
    } else if (m_type == 3) {
        plain(sellBtn, lsk("LSK_3_30"), sellColor);
        plain(buyBtn, lsk("LSK_3_31"), buyColor);
    } else {
        plain(sellBtn, lsk("LSK_3_5"), sellColor);
        plain(buyBtn, lsk("LSK_3_4"), buyColor);
    }
    if (m_type == 8) {
        sellBtn->setToolTip(lsk("LSK_7_13"));
        buyBtn->setToolTip(lsk("LSK_7_14"));
    }
    if (m_type == 6) {
        sellBtn->setVisible(m_isSell);
        buyBtn->setVisible(!m_isSell);
    }
}

void MarketBuyTypeView::changeLanguage() { reloadBtns(); }

void MarketBuyTypeView::changeThemeColor()
{
    // The container's colour was set from the theme at construction and reloadBtns doesn't touch
    // it, so it has to be set again here.
    NSView_SaveImg::lt_layerRadius(continerView, 3, theme().White_MainBG());
    reloadBtns();
}
