#pragma once
#include "ui/LTBaseTableRow.h"

#include <QPointF>
#include <QRectF>
#include <QSet>

#include <functional>
#include <memory>

class CopyMo;
class LTPushButton;
class WQButton;
class WQLabel;

// One published order as a 150-point table row: the trader column, the product with its profit and
// fee icon, a grid of six figures, the reason with a translate icon, the follow and holdings buttons.
// It raises the card's four callbacks so its list can open the same pop-ups.
class CopyCell final : public LTBaseTableRow {
    Q_OBJECT
public:
    explicit CopyCell(const QRectF& frame, QWidget* parent = nullptr);

    static double cellH(const std::shared_ptr<CopyMo>&) { return 150; }

    void bindData(const std::any& data) override;
    void bindMo(const std::shared_ptr<CopyMo>& mo);
    const std::shared_ptr<CopyMo>& mo() const { return m_mo; }

    void reloadDetailLab();
    void configTrans();
    void configCopyBtn();
    void configHoldBtn();
    void tapCodeAction(const QPointF& point);
    void copyAction();
    void followInAction();
    void followOutAction();
    void translateAction();
    // The pointer entered (YES) or left the translate icon.
    void translateHover(bool entered);
    bool isTranslate() const { return m_isTranslate; }
    void setIsTranslate(bool on);

    std::function<void(const std::shared_ptr<CopyMo>&, const QPointF&)> feeMoreAction;
    std::function<void()> feeMoreOutAction;
    std::function<void(const std::shared_ptr<CopyMo>&, const QPointF&)> holdNumAction;
    std::function<void(const std::shared_ptr<CopyMo>&, const QPointF&)> codeTapAction;

    LTPushButton* headIcon = nullptr;
    WQLabel* nickLab = nullptr;
    WQLabel* weekRateLab = nullptr;
    WQLabel* weekRateTip = nullptr;
    WQLabel* codeLab = nullptr;
    WQLabel* plLab = nullptr;
    WQButton* moreBtn = nullptr;
    WQLabel* optionTip = nullptr;
    WQLabel* optionLab = nullptr;
    WQButton* translateBtn = nullptr;
    WQButton* followBtn = nullptr;
    WQButton* myHoldBtn = nullptr;
    // A label of the figures grid by its tag: 100 + i and 200 + i captions, 300 + i and 400 + i values.
    WQLabel* gridLab(int tag) const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void createMidView();
    void createLeftView();
    void createRightView();
    void layoutRight();
    void transResult(const QString& source);

    std::shared_ptr<CopyMo> m_mo;
    bool m_isTranslate = false;
    double m_builtW = 0;
    QSet<QString> m_transInFlight;
    QWidget* m_bottomLine = nullptr;
};
