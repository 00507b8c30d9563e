#pragma once
#include "ui/LTBaseView.h"

#include <QColor>
#include <QImage>
#include <QString>

#include <array>
#include <functional>
#include <memory>

class HoldMO;

// Colours and line patterns of the quick chart's order marks, by type: 0 up (take profit), 1 down
// (stop loss), 2 purple, 3 orange, 4 blue. Green and red follow the rise-colour setting.
namespace QuickMarkStyle {
std::array<QColor, 5> colors();
// The dotted line images; with red chosen for rising prices types 0 and 1 swap, as the colours do.
std::array<QString, 5> imgNames();
} // namespace QuickMarkStyle

// The entry point of one open quick order on the quick chart: a disc with the direction arrow,
// centred on the bar the order was opened in. Highlighted it grows to show the amount; about to
// close it also shows the closing hint. Clicks toggle the highlight and report to the chart.
class HoldPoint_Q final : public LTBaseView {
    Q_OBJECT
public:
    // (highlighted or expanded, order, type)
    using Block = std::function<void(bool, const std::shared_ptr<HoldMO>&, uint)>;

    explicit HoldPoint_Q(const QRectF& frame, QWidget* parent = nullptr);

    // Own frame; x is the centre of the bar the disc sits on.
    void configFrame(const QRectF& rect);
    void setHoldMO(const std::shared_ptr<HoldMO>& hold);
    void setShowHighlight(bool highlight);
    void setExpandPoint(bool expand);
    void setClickLineBlock(Block block) { m_clickBlock = std::move(block); }
    void setExpandBlock(Block block) { m_expandBlock = std::move(block); }
    void clickPoint();

    uint tipTyp() const { return m_tipTyp; }
    const std::shared_ptr<HoldMO>& holdMO() const { return m_hold; }
    bool showHighlight() const { return m_highlight; }
    bool expandPoint() const { return m_expand; }
    double centerX() const { return m_centerX; }
    // What the disc shows, in its own coordinates.
    QString text() const { return m_text; }
    QRectF pointRect() const { return m_point; }
    QRectF textRect() const { return m_textRect; }
    QString arrowName() const { return m_tipTyp == 0 ? QStringLiteral("QD_sj_up") : QStringLiteral("QD_sj_down"); }
    QColor color() const;

    void changeThemeColor() override;
    void changeLanguage() override { configUI(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void configUI();
    void config_textBtn_w(double w);

    static constexpr double mar = 5;
    uint m_tipTyp = 0;
    std::shared_ptr<HoldMO> m_hold;
    bool m_highlight = false;
    bool m_expand = false;
    double m_centerX = 0;
    std::array<QColor, 5> m_colors;
    QString m_text;
    QImage m_arrow;             // the arrow image, loaded when the direction changes
    QString m_arrowName;
    QRectF m_point, m_textRect;
    Block m_clickBlock, m_expandBlock;
};
