/*
 * Builds a value bar from two labels, an arrow and two stepper buttons, and passes input on to its
 * owner. The steppers report through addSubBlock, and a press on the bar goes to menuBlock with
 * the place for the menu. The owner changes the texts itself; the bar computes no value.
 * createView runs once in the constructor, and the setters then adjust the parts it made, so they
 * rely on those pointers being set.
 */
#include "ui/PullDownBtn.h"

#include "foundation/DayNightThemeManager.h"
#include "ui/NSButton_LTInit.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSView_SaveImg.h"
#include "platform/Resources.h"
#include "ui/LTBaseIV.h"
#include "ui/LTPushButton.h"

#include <QDebug>
#include <QMouseEvent>

using namespace NSView_SaveImg;

PullDownBtn::PullDownBtn(const QRectF& frame, QWidget* parent) : LTBaseView(parent)
{
    // A width or height that isn't positive falls back to 216 or 24; init_R and init_LR use this
    // by passing an empty rectangle.
    vw = frame.width() > 0 ? frame.width() : 216;
    vh = frame.height() > 0 ? frame.height() : 24;
    setFrame(this, QRectF(frame.topLeft(), QSizeF(vw, vh)));
    createView();
}

PullDownBtn* PullDownBtn::init_R()
{
    auto* b = new PullDownBtn(QRectF());
    b->setTyp(0);
    return b;
}

PullDownBtn* PullDownBtn::init_LR()
{
    auto* b = new PullDownBtn(QRectF());
    b->setTyp(1);
    return b;
}

void PullDownBtn::createView()
{
    const auto& t = DayNightThemeManager::sharedData();
    const double W = vw, H = vh;
    lt_layerRadius(this, 3, t.Line_BG());
    addBtn = NSButton_LTInit::lt_btnWithTarget(this, [this](QWidget*) { addAction(); });
    addBtn->setParent(this);
    setFrame(addBtn, QRectF(0, 5, 15, 8));
    subBtn = NSButton_LTInit::lt_btnWithTarget(this, [this](QWidget*) { subAction(); });
    subBtn->setParent(this);
    setFrame(subBtn, QRectF(0, 13, 15, 8));
    // Both steppers must exist by now, because this call hides them and clears their images.
    setShowAddSub(false);
    const QFont font = NSFont_LT::lt_autoBoldFontSize(16);
    leftLab = NSButton_LTInit::lt_lab();
    leftLab->setParent(this);
    leftLab->setFont(font);
    leftLab->setAlignment(kTextAlignLeft);
    NSButton_LTInit::lt_setTitleColor(leftLab, t.Dark_Title());
    setFrame(leftLab, QRectF(24, (H - 15) / 2 - 1, 0.52 * W, 15));
    m_arrowImage = QStringLiteral("P_ShowMenu");
    const QSizeF arrow = Resources::imageSize(m_arrowImage);
    menuIV = new LTBaseIV(this);
    menuIV->setImageScaling(LTBaseIV::ScaleAxesIndependently);
    menuIV->setImage(Resources::image(m_arrowImage, 2.0));
    // The arrow is centred in a square of side H at the right end; at 216 × 24 that square starts
    // at x = 192.
    setFrame(menuIV, QRectF((W - H) + (H - arrow.width()) / 2, (H - arrow.height()) / 2, arrow.width(), arrow.height()));
    rightLab = NSButton_LTInit::lt_lab();
    rightLab->setParent(this);
    rightLab->setFont(font);
    rightLab->setAlignment(kTextAlignRight);
    NSButton_LTInit::lt_setTitleColor(rightLab, t.Dark_Title());
    const double rx = 24 + 0.52 * W;
    // The right label takes what is left between the left label and the arrow's square. At 216 ×
    // 24 the left label is 112.32 wide, so rx is 136.32 and the width is 216 - 136.32 - 24 =
    // 55.68.
    setFrame(rightLab, QRectF(rx, lt_y(leftLab), W - rx - H, 15));
    // The labels are buttons and would take the press themselves; letting it through brings it to
    // the bar's mousePressEvent.
    for (LTPushButton* l : {leftLab, rightLab}) l->setAttribute(Qt::WA_TransparentForMouseEvents);
    menuIV->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void PullDownBtn::setTyp(quint64 type)
{
    typ = type;
    // Type 0 shows a single value: no steppers, no right label, and the left label moves from 24
    // to 12 into the room the steppers leave.
    if (type == 0) {
        setShowAddSub(false);
        rightLab->hide();
        leftLab->setFont(NSFont_LT::lt_autoFont(16));
        setLt_x(leftLab, 12);
    } else {
        setShowAddSub(true);
    }
}

void PullDownBtn::setLeftText(const QString& text)
{
    // An empty text that isn't null passes this check and clears the label.
    if (text.isNull()) return;
    leftText = text;
    leftLab->setTitle(text);
}

void PullDownBtn::setRightText(const QString& text)
{
    if (text.isNull()) return;
    rightText = text;
    rightLab->setTitle(text);
}

void PullDownBtn::setShowAddSub(bool show)
{
    showAddSub = show;
    addBtn->setVisible(show);
    subBtn->setVisible(show);
    if (!show) {
        addBtn->setImage(QImage());
        subBtn->setImage(QImage());
        return;
    }
    const bool day = DayNightThemeManager::sharedData().isDay();
    NSButton_LTInit::lt_setImageName(addBtn, day ? QStringLiteral("RV_Add") : QStringLiteral("B_RV_Add"));
    NSButton_LTInit::lt_setImageName(subBtn, day ? QStringLiteral("RV_Sub") : QStringLiteral("B_RV_Sub"));
}

void PullDownBtn::setAddDisable(bool disable)
{
    addDisable = disable;
    // Both flags count here, so clearing addDisable while canNotDeal is set leaves the stepper
    // disabled.
    addBtn->setEnabled(!addDisable && !canNotDeal);
}

void PullDownBtn::setSubDisable(bool disable)
{
    subDisable = disable;
    subBtn->setEnabled(!subDisable && !canNotDeal);
}

void PullDownBtn::setCanNotDeal(bool value)
{
    canNotDeal = value;
    // The bar itself isn't in this list and stays enabled, so a press on it can still reach
    // menuBlock.
    for (QWidget* w : {static_cast<QWidget*>(addBtn), static_cast<QWidget*>(subBtn), static_cast<QWidget*>(leftLab),
                       static_cast<QWidget*>(rightLab), static_cast<QWidget*>(menuIV)})
        w->setEnabled(!value);
}

void PullDownBtn::addAction()
{
    // True stands for the upper stepper, false for the lower one; both share the one callback.
    if (addSubBlock) addSubBlock(true);
}

void PullDownBtn::subAction()
{
    if (addSubBlock) addSubBlock(false);
}

void PullDownBtn::changeThemeColor()
{
    const auto& t = DayNightThemeManager::sharedData();
    lt_layerRadius(this, 3, t.Line_BG());
    // Setting the same value again reloads the stepper images for the new theme, or leaves them
    // hidden.
    setShowAddSub(showAddSub);
    NSButton_LTInit::lt_setTitleColor(leftLab, t.Dark_Title());
    NSButton_LTInit::lt_setTitleColor(rightLab, t.Dark_Title());
    m_arrowImage = t.isDay() ? QStringLiteral("P_ShowMenu") : QStringLiteral("B_P_ShowMenu");
    menuIV->setImage(Resources::image(m_arrowImage, 2.0));
}

QVariantMap PullDownBtn::anchorFor(const QPointF& local) const
{
    // The platform's window coordinates grow upward from the window's bottom edge.
    const QWidget* win = window();
    const QPointF inWindow = mapTo(win, local);
    const QPointF p(inWindow.x(), win->height() - inWindow.y());
    const QPointF q = local;
    qDebug().noquote() << QStringLiteral("p = (%1, %2)").arg(p.x()).arg(p.y());
    qDebug().noquote() << QStringLiteral("point = (%1, %2)").arg(q.x()).arg(q.y());
    // Adding the local y cancels the height of the click within the bar. In a window 600 high with
    // the bar's top 200 down, a press 10 into the bar gives p.y = 600 - 210 = 390, and 390 + 10 =
    // 400, the bar's top edge counted from the bottom.
    return {{QStringLiteral("kShowPopX"), p.x()}, {QStringLiteral("kShowPopY"), p.y() + q.y()}, {QStringLiteral("kShowPopW"), lt_w(this)}};
}

void PullDownBtn::mousePressEvent(QMouseEvent* event)
{
    const QVariantMap anchor = anchorFor(event->position());
    // The owner decides what a click on a disabled bar means.
    if (menuBlock) menuBlock(anchor);
}
