/*
 * Runs the filter buttons above the quick records and keeps a separate choice for each tab's
 * filter. A button click only calls the closure set by the owner, which opens the menu; the choice
 * comes back through the setters. The product button serves both tabs, so its title must be set
 * again whenever the tab changes.
 */
#include "quick/RecordTool_Q.h"
#include "foundation/Shorthands.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "platform/Resources.h"
#include "quick/QPublicData.h"
#include "ui/LTBorderButtton.h"
#include "ui/LTPushButton.h"

#include <QPointer>

RecordTool_Q::RecordTool_Q(QWidget* parent) : LTChartBaseView(parent)
{
    setAutoFillBackground(true);
    // Both buttons must exist before the title and theme calls below, which use them unchecked.
    // They stay hidden until setRecordType places them.
    m_productBtn = pullDownBtn([this] { productAction(); });
    m_directionBtn = pullDownBtn([this] { directionAction(); });
    configText_Product(m_mo_cz_p);
    configText_Direction(m_mo_cz_d);
    changeThemeColor();
}

LTBorderButtton* RecordTool_Q::pullDownBtn(std::function<void()> action)
{
    auto* b = new LTBorderButtton(this);
    b->btn->setAlignment(kTextAlignLeft);
    b->btn->setImagePosition(LTPushButton::ImageRight);
    b->btn->setFont(NSFont_LT::lt_fontSize(12));
    b->btn->setLineBreakMode(LTPushButton::LineBreakTruncatingTail);
    QPointer<RecordTool_Q> self(this);
    // `action` captures the raw `this`, so the guarded pointer is tested before it runs.
    b->btnClickBlock = [self, action = std::move(action)] {
        if (self) action();
    };
    b->hide();
    return b;
}

void RecordTool_Q::productAction()
{
    if (showMenuProduct) showMenuProduct();
}

void RecordTool_Q::directionAction()
{
    if (showMenuDirection) showMenuDirection();
}

// Also writes the tab to the hub, where RecordMenu_Q::setIdx reads it to stamp each choice. Type 0
// shows both buttons and type 1 the product button alone; another value leaves the buttons as they
// were.
void RecordTool_Q::setRecordType(uint type)
{
    m_recordType = type;
    QPublicData::sharedData().recordType = type;
    const QRectF first(btnx, btny, btnw, btnh);
    if (type == 0) {
        m_productBtn->configFrame(first);
        m_directionBtn->configFrame(QRectF(first.right() + btnx, btny, btnw, btnh));
        m_productBtn->show();
        m_directionBtn->show();
        configText_Product(m_mo_cz_p);
        configText_Direction(m_mo_cz_d);
    } else if (type == 1) {
        m_productBtn->configFrame(first);
        m_productBtn->show();
        m_directionBtn->hide();
        configText_Product(m_mo_czHis_p);
    }
}

// The choice is stored whichever tab is open, but the shared button's title changes only on tab 0.
// Otherwise it would overwrite the other tab's title; setRecordType restores it on return.
void RecordTool_Q::setMo_cz_p(const RecordMenuMO_Q& mo)
{
    m_mo_cz_p = mo;
    if (m_recordType == 0) configText_Product(mo);
}

void RecordTool_Q::setMo_cz_d(const RecordMenuMO_Q& mo)
{
    m_mo_cz_d = mo;
    // No tab check is needed, as this button is hidden on tab 1 and has no second choice to show.
    configText_Direction(mo);
}

void RecordTool_Q::setMo_czHis_p(const RecordMenuMO_Q& mo)
{
    m_mo_czHis_p = mo;
    if (m_recordType == 1) configText_Product(mo);
}

// An empty name, as in a default RecordMenuMO_Q before a choice is made, gives the localized
// default title.
void RecordTool_Q::configText_Product(const RecordMenuMO_Q& mo)
{
    m_productBtn->setBtnTitle(mo.name.isEmpty() ? lsk("LSK_3_37") : mo.name);
}

void RecordTool_Q::configText_Direction(const RecordMenuMO_Q& mo)
{
    m_directionBtn->setBtnTitle(mo.name.isEmpty() ? lsk("LSK_3_38") : mo.name);
}

void RecordTool_Q::configFrame(const QRectF& rect) { NSView_SaveImg::setFrame(this, rect); }

void RecordTool_Q::configBtnsImg()
{
    const bool day = theme().isDay();
    for (LTBorderButtton* b : {m_productBtn, m_directionBtn}) {
        b->changeThemeColor();
        b->btn->setContentTintColor(theme().Dark_Title());
        b->btn->setImage(Resources::image(day ? QStringLiteral("P_ShowMenu") : QStringLiteral("B_P_ShowMenu"), 2.0));
    }
}

// The Window colour shows because the constructor turned on automatic background filling.
void RecordTool_Q::changeThemeColor()
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, theme().White_MainBG());
    setPalette(pal);
    configBtnsImg();
}
