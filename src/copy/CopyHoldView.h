#pragma once
#include "ui/LTBaseView.h"

#include <QList>

#include <memory>

class CopyHoldCell;
class CopyMo;
class HoldMO;
class LTBaseIV;
class QScrollArea;

// The holdings pop-up of a published order: the user's open positions copied from it, one row
// each with its own close button, under or over a small arrow pointing at the host's trigger.
class CopyHoldView final : public LTBaseView {
    Q_OBJECT
public:
    // The arrow-up form (the list opens below the point) or, with `triangleDownCenter`, the
    // arrow-down form (the list opens above it).
    explicit CopyHoldView(bool triangleDownCenter = false, QWidget* parent = nullptr);

    void setMo(const std::shared_ptr<CopyMo>& mo);
    void setMousePoint(const QPointF& point);
    void removeHoldWithOid(const QString& orderId);

    const QList<std::shared_ptr<HoldMO>>& list() const { return m_list; }
    bool triangle_downCenter() const { return m_down; }
    QWidget* card() const { return m_card; }
    LTBaseIV* arrowIcon() const { return m_arrow; }
    QScrollArea* scrollView() const { return m_scrollView; }
    // The row shown for a position, or null.
    CopyHoldCell* rowAt(qsizetype index) const;

    static constexpr double kW = 450, kMaxH = 183, kArrowW = 38, kArrowH = 20;

    void changeThemeColor() override;

private:
    void reloadRows();
    void layoutHeights();

    bool m_down = false;
    std::shared_ptr<CopyMo> m_mo;
    QString m_code;
    QList<std::shared_ptr<HoldMO>> m_list;
    QPointF m_mousePoint;
    LTBaseIV* m_arrow = nullptr;
    QWidget* m_card = nullptr;
    QScrollArea* m_scrollView = nullptr;
    QWidget* m_document = nullptr;
    QList<CopyHoldCell*> m_rows;
};
