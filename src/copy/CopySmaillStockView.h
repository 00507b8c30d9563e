#pragma once
#include "ui/LTBaseView.h"

#include <QList>
#include <QPointF>
#include <QString>

#include <memory>

class CopyMo;

// The small chart pop-up of a published order's product.
class CopySmaillStockView : public LTBaseView {
    Q_OBJECT
public:
    explicit CopySmaillStockView(QWidget* parent = nullptr);
    void setCmo(const std::shared_ptr<CopyMo>& cmo);
    void setCode(const QString& code);
    // The fresh records of a refresh, from which the pop-up takes its own product's prices.
    void setCurArr(const QList<std::shared_ptr<CopyMo>>& list);
    void setMousePoint(const QPointF& point);
    void setTriangleOffsetX(double x);
    void changeThemeColor() override;
};
