/*
 * Holds the title, the text field and the enabled and error flags that a stop editor's row builds
 * on. Subclasses supply placement, colours and reactions through the virtual methods. Each of the
 * two state setters stores its flag, repaints through reloadTxfView and only then calls the
 * subclass's hook.
 */
#include "order/components/StopFieldRow.h"

#include "order/components/StopFieldLook.h"

#include "foundation/NSFont_LT.h"
#include "ui/WQLabel.h"
#include "ui/WQTextField.h"

StopFieldRow::StopFieldRow(const QRectF& frame, QWidget* parent, const FieldFrame& field) : LTBaseView(frame, parent)
{
    // The field is placed by hand here: layoutRow is pure virtual, so the base constructor cannot
    // use it.
    const double h = height();
    titleLab = StopFieldLook::makeTitleLab(this, m_titleW);
    txf = new WQTextField(QRectF(m_titleW + 3, field.y, width() - m_titleW - field.widthCut, h - field.heightCut), this);
    txf->setFont(NSFont_LT::lt_autoFont(14));
    txf->setFrame(false);
    auto* left = new QWidget;
    left->resize(field.leftW, int(h - field.sideCut));
    txf->setLeftView(left);
    rightView = new QWidget;
    rightView->resize(field.rightW, int(h - field.sideCut));
}

void StopFieldRow::resizeEvent(QResizeEvent* event)
{
    LTBaseView::resizeEvent(event);
    layoutRow();
}

void StopFieldRow::setTitle(const QString& title)
{
    m_title = title;
    titleLab->setText(title);
}

void StopFieldRow::setTitleW(double w)
{
    m_titleW = w;
    layoutRow();
}

void StopFieldRow::setIsOnlyNum(bool onlyNum)
{
    m_isOnlyNum = onlyNum;
    if (onlyNum) txf->onlyNumberConfig();
}

void StopFieldRow::setIsEnable(bool enable)
{
    m_isEnable = enable;
    txf->setEnabled(enable);
    // Disabling drops the error too, so errorChanged(false) reaches the subclass before
    // enableChanged does.
    if (!enable) setIsError(false);
    reloadTxfView();
    enableChanged(enable);
}

void StopFieldRow::setIsError(bool error)
{
    m_isError = error;
    reloadTxfView();
    errorChanged(error);
}

void StopFieldRow::reloadTxfView()
{
    StopFieldLook::paint(titleLab, txf, m_isEnable, m_isError, enabledTitleColor(), fieldColor());
}
