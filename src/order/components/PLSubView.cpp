/*
 * Passes text and clicks between a small value box and its host. Typing, focus and presses reach
 * the host through editBlock, with true while editing and false when it ends; the buttons report a
 * direction through addSubBlock. The host answers with setContent and configErrorMin, since
 * nothing here computes or checks a value. Several setters write the same button states and title
 * colour, so the last call decides what is shown.
 */
#include "order/components/PLSubView.h"
#include "foundation/Shorthands.h"

#include "foundation/DayNightThemeManager.h"
#include "ui/NSButton_LTInit.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/NSView_SaveImg.h"
#include "ui/LTPushButton.h"
#include "ui/WQTextField.h"

#include <QEvent>

namespace {
const QColor kError(242, 74, 58);
} // namespace

PLSubView::PLSubView(const QRectF& frame, QWidget* parent) : LTBaseView(frame, parent)
{
    // The frame size is kept because setFromHoldRecord calculates its layout from it, not from the
    // widget's current size.
    m_vw = frame.width();
    m_vh = frame.height();
    const double h = m_vh;
    tipLab = NSButton_LTInit::lt_lab();
    tipLab->setParent(this);
    tipLab->setFont(NSFont_LT::lt_autoFont(14));
    tipLab->setAlignment(1);
    tipLab->setGeometry(0, 0, 24, int(h));
    NSButton_LTInit::lt_setTitleColor(tipLab, theme().Dark_Title());
    bgv = new QWidget(this);
    bgv->setGeometry(28, 0, 72, int(h));
    NSView_SaveImg::lt_layerRadius(bgv, 3, theme().Medium_BG());
    cvLab = new WQTextField(QRectF(6, (h - 12) / 2, 49, 12), bgv);
    cvLab->setFrame(false);
    cvLab->setFont(NSFont_LT::lt_autoFont(14));
    cvLab->setTextColor(theme().Dark_Title());
    // QLineEdit has no signal for gaining focus, so eventFilter watches for it.
    cvLab->installEventFilter(this);
    // textEdited fires for user input only, unlike textChanged, so setContent does not call back
    // into the host and the host may call it from inside editBlock.
    connect(cvLab, &QLineEdit::textEdited, this, [this] { if (editBlock) editBlock(true, cvLab->text()); });
    // Fires on Return and when the field loses focus.
    connect(cvLab, &QLineEdit::editingFinished, this, [this] { if (editBlock) editBlock(false, cvLab->text()); });
    addBtn = NSButton_LTInit::lt_btnWithTarget(this, [this](QWidget*) { addAction(); }, QStringLiteral("RV_Add"));
    addBtn->setParent(bgv);
    addBtn->setGeometry(57, 5, 15, 8);
    subBtn = NSButton_LTInit::lt_btnWithTarget(this, [this](QWidget*) { subAction(); }, QStringLiteral("RV_Sub"));
    subBtn->setParent(bgv);
    subBtn->setGeometry(57, 13, 15, 8);
}

bool PLSubView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == cvLab && event->type() == QEvent::FocusIn && editBlock) editBlock(true, cvLab->text());
    // The event is only observed; passing it on lets the field still take the focus normally.
    return LTBaseView::eventFilter(watched, event);
}

void PLSubView::setFromHoldRecord(bool fromHoldRecord)
{
    m_fromHoldRecord = fromHoldRecord;
    // Either value switches to the wider layout of the trading records.
    const double titleW = 47;
    tipLab->setGeometry(0, 0, int(titleW), int(m_vh));
    // For a frame 160 wide the box starts at 53 and is 107 wide; the field then spans 6 to 90 and
    // the buttons start at 92, leaving 2 px between them.
    const double b = m_vw - titleW - 6;
    bgv->setGeometry(int(titleW + 6), 0, int(b), int(m_vh));
    cvLab->setGeometry(6, 0, int(b - 23), int(m_vh));
    addBtn->setGeometry(int(b - 15), 5, 15, 8);
    subBtn->setGeometry(int(b - 15), 13, 15, 8);
}

void PLSubView::setTip(const QString& tip)
{
    m_tip = tip;
    tipLab->setTitle(tip);
}

void PLSubView::setContent(const QString& content)
{
    m_content = content;
    // The field is left blank for text that the check rejects, while content() still returns what
    // the host passed.
    cvLab->setText(NSString_LTABStr::lt_notemptyString(content) ? content : QString());
}

// Disabling replaces the content with None and the earlier text is not kept, so after enabling the
// host has to set it again. Enabling also turns both buttons on, so a separate limit on one of
// them must be applied afterwards.
void PLSubView::setDisableAll(bool disable)
{
    m_disableAll = disable;
    const QColor c = disable ? theme().Light_Title() : theme().Dark_Title();
    NSButton_LTInit::lt_setTitleColor(tipLab, c);
    cvLab->setTextColor(c);
    cvLab->setEnabled(!disable);
    addBtn->setEnabled(!disable);
    subBtn->setEnabled(!disable);
    if (disable) setContent(QStringLiteral("None"));
}

void PLSubView::setDisableAdd(bool disable) { addBtn->setEnabled(!disable); }
void PLSubView::setDisableSub(bool disable) { subBtn->setEnabled(!disable); }

// Either flag gives the error look, but each blocks only the button that would move further out of
// range: above the maximum, minus still works. The button states are set without looking at
// m_disableAll.
void PLSubView::configErrorMin(bool belowMin, bool aboveMax)
{
    if (belowMin || aboveMax) {
        NSButton_LTInit::lt_setTitleColor(tipLab, kError);
        QColor fill = kError;
        fill.setAlphaF(0.3f);
        NSView_SaveImg::lt_layerRadius(bgv, 3, kError, 1, fill);
    } else {
        NSButton_LTInit::lt_setTitleColor(tipLab, theme().Dark_Title());
        NSView_SaveImg::lt_layerRadius(bgv, 3, theme().Medium_BG(), 1, theme().Medium_BG());
    }
    addBtn->setEnabled(!aboveMax);
    subBtn->setEnabled(!belowMin);
}

// The check matters because calling an empty std::function throws.
void PLSubView::addAction() { if (addSubBlock) addSubBlock(true); }
void PLSubView::subAction() { if (addSubBlock) addSubBlock(false); }

void PLSubView::mousePressEvent(QMouseEvent* event)
{
    LTBaseView::mousePressEvent(event);
    if (editBlock) editBlock(true, cvLab->text());
}
