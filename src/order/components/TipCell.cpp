/*
 * Builds an orange note label under a button that fills the row and has an empty action, and
 * computes the row's height from the text.
 */
#include "order/components/TipCell.h"

#include "foundation/DayNightThemeManager.h"
#include "ui/NSButton_LTInit.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/NSView_SaveImg.h"
#include "ui/WQLabel.h"

TipCell::TipCell(const QRectF& frame, QWidget* parent) : LTBaseTableRow(parent)
{
    // The frame is set first because the button below takes its size from rect().
    NSView_SaveImg::setFrame(this, frame);
    identifier = QStringLiteral("TipCell");
    const double w = frame.width();
    bgView = new QWidget(this);
    bgView->setGeometry(6, 6, int(w - 12), 27);
    leftLab = new WQLabel(QRectF(6, 6, w - 24, 15), this);
    leftLab->setFont(NSFont_LT::lt_autoFont(14));
    leftLab->setTextColor(DayNightThemeManager::sharedData().Orange_Title());
    tapBtn = NSButton_LTInit::lt_btnWithTarget(this, [](QWidget*) {});
    tapBtn->setParent(this);
    tapBtn->setGeometry(rect());
}

double TipCell::cellH(const QString& text, double w)
{
    // An empty note keeps only the 12 of padding; a text that measures 34 high gives 46.
    if (text.isEmpty()) return 12;
    return NSString_LTABStr::wq_labheightWidth(text, w - 12, NSFont_LT::lt_autoFont(14)) + 12;
}

void TipCell::setTipMsg(const QString& text)
{
    m_tipMsg = text;
    leftLab->resize(leftLab->width(), int(std::ceil(cellH(text, leftLab->width()))));
    leftLab->setText(text);
}
