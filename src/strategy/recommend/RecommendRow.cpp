#include "strategy/recommend/RecommendRow.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/LTAttributedString.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSView_SaveImg.h"
#include "ui/LTSubBase.h"
#include "ui/WQLabel2.h"

RecommendRow::RecommendRow(const QRectF& frame, QWidget* parent, const QString& identifier) : LTBaseTableRow(parent)
{
    NSView_SaveImg::setFrame(this, frame);
    this->identifier = identifier;
    vw = frame.width();
    vh = frame.height();
    box = new LTSubBase(this);
    box->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void RecommendRow::makeLabels(std::span<WQLabel2*> labels)
{
    m_labels = labels;
    for (auto*& lab : m_labels) {
        lab = new WQLabel2(QRectF(), box);
        lab->setFont(NSFont_LT::lt_autoFont(16));
        lab->setTextAlignment(kTextAlignLeft);
    }
    configLayout();
    configTextColor();
    setBoxColor(norBgColor());
}

void RecommendRow::resizeEvent(QResizeEvent* event)
{
    LTBaseTableRow::resizeEvent(event);
    if (box) configLayout();
}

void RecommendRow::configTextColor()
{
    const QColor c = DayNightThemeManager::sharedData().Dark_Title();
    for (auto* lab : m_labels) lab->setTextColor(c);
}

void RecommendRow::configColorTip()
{
    configTextColor();
    // The title row has no hover or choice of its own; without this it kept the colour of the
    // theme it was made in.
    setBoxColor(norBgColor());
}

void RecommendRow::setBoxColor(const QColor& color)
{
    m_boxColor = color;
    NSView_SaveImg::setLt_bgColor(box, color);
}

QColor RecommendRow::selBgColor()
{
    const bool day = DayNightThemeManager::sharedData().isDay();
    QColor c = day ? QColor(46, 98, 255) : QColor(35, 45, 62);
    c.setAlphaF(day ? 0.1f : 1.0f);
    return c;
}

QColor RecommendRow::enterBgColor()
{
    const bool day = DayNightThemeManager::sharedData().isDay();
    QColor c = day ? QColor(46, 98, 255) : QColor(35, 45, 62);
    c.setAlphaF(day ? 0.06f : 0.6f);
    return c;
}

QColor RecommendRow::norBgColor() { return DayNightThemeManager::sharedData().White_MainBG(); }
