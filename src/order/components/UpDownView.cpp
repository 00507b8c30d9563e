/*
 * Stacks two 6 by 6 buttons that share one click handler, which tells the host only the direction.
 * The enable and error setters store their flag, switch the buttons and choose the images again.
 */
#include "order/components/UpDownView.h"

#include "foundation/DayNightThemeManager.h"
#include "ui/NSButton_LTInit.h"

namespace {
// The 0 suffix marks the disabled image and the B_ prefix the night one: RV_Sub disabled at night
// becomes B_RV_Sub0.
QString stepperImage(const char* base, bool enabled)
{
    QString name = QString::fromLatin1(base);
    if (!enabled) name += u'0';
    if (!DayNightThemeManager::sharedData().isDay()) name.prepend(QStringLiteral("B_"));
    return name;
}
} // namespace

UpDownView::UpDownView(const QRectF& frame, QWidget* parent) : LTBaseView(frame, parent)
{
    // The pair is 13 high with its gap of 1. In a view 24 high y0 is 5, so the buttons start at 5
    // and 12.
    const int y0 = int((height() - 1 - 12) * 0.5);
    auto make = [this](const char* image, int y) {
        LTPushButton* b = NSButton_LTInit::lt_btnWithTarget(this, [this](QWidget* s) { btnAction(s); },
                                                           QString::fromLatin1(image));
        b->setParent(this);
        b->setGeometry(0, y, 6, 6);
        return b;
    };
    upBtn = make("RV_Add", y0);
    downBtn = make("RV_Sub", y0 + 7);
    reloadUpdownImg();
}

void UpDownView::setIsEnable(bool enable)
{
    m_isEnable = enable;
    upBtn->setEnabled(enable);
    downBtn->setEnabled(enable);
    reloadUpdownImg();
}

void UpDownView::setIsError(bool error)
{
    m_isError = error;
    // An error shuts only the down button; setIsEnable or setIsDownEnable opens it again.
    if (error) downBtn->setEnabled(false);
    reloadUpdownImg();
}

void UpDownView::setIsUpEnable(bool enable)
{
    m_isUpEnable = enable;
    configUpImg();
    upBtn->setEnabled(enable);
}

void UpDownView::setIsDownEnable(bool enable)
{
    m_isDownEnable = enable;
    configDownImg();
    downBtn->setEnabled(enable);
}

void UpDownView::configUpImg() { NSButton_LTInit::lt_setImageName(upBtn, stepperImage("RV_Add", m_isEnable)); }
void UpDownView::configDownImg() { NSButton_LTInit::lt_setImageName(downBtn, stepperImage("RV_Sub", m_isEnable)); }

void UpDownView::reloadUpdownImg()
{
    configUpImg();
    configDownImg();
}

void UpDownView::btnAction(QWidget* sender)
{
    // A sender other than upBtn counts as down.
    if (m_isEnable && upDownAction) upDownAction(sender == upBtn);
}

void UpDownView::changeThemeColor() { reloadUpdownImg(); }
