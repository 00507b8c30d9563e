#include "copy/CopySmaillStockView.h"

CopySmaillStockView::CopySmaillStockView(QWidget* parent) : LTBaseView(parent) {}

void CopySmaillStockView::setCmo(const std::shared_ptr<CopyMo>&) {}

void CopySmaillStockView::setCode(const QString&) {}

void CopySmaillStockView::setCurArr(const QList<std::shared_ptr<CopyMo>>&) {}

void CopySmaillStockView::setMousePoint(const QPointF&) {}

void CopySmaillStockView::setTriangleOffsetX(double) {}

void CopySmaillStockView::changeThemeColor() {}
