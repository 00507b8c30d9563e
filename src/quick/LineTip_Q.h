#pragma once
#include "ui/LTBaseView.h"

#include <QColor>
#include <QPixmap>
#include <QString>

#include <array>
#include <functional>
#include <memory>

class HoldMO;

// The take-profit (type 0) or stop-loss (type 1) line of one open quick order across the quick
// chart's plot: a small coloured tag at the left and a dotted line on to the plot's right edge. The
// whole strip takes clicks: a click toggles the highlight (a thicker, opaque line) and reports it.
class LineTip_Q final : public LTBaseView {
    Q_OBJECT
public:
    // (highlighted, order, type)
    using Block = std::function<void(bool, const std::shared_ptr<HoldMO>&, uint)>;

    explicit LineTip_Q(const QRectF& frame, QWidget* parent = nullptr);

    void configFrame(const QRectF& rect);
    void setTipTyp(uint type);
    void setHoldMO(const std::shared_ptr<HoldMO>& hold);
    void setShowHighlight(bool highlight);
    void setClickLineBlock(Block block) { m_clickBlock = std::move(block); }
    void clickBg();

    uint tipTyp() const { return m_tipTyp; }
    const std::shared_ptr<HoldMO>& holdMO() const { return m_hold; }
    bool showHighlight() const { return m_highlight; }
    QString text() const { return m_text; }
    QString lineImage() const { return m_lineImage; }
    QColor color() const;
    // Frames of the tag and the line, in the strip's coordinates.
    QRectF tipBgFrame() const { return m_tipBg; }
    QRectF lineFrame() const { return m_line; }

    void changeThemeColor() override;
    void changeLanguage() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void configUI();
    void configLineUI();

    uint m_tipTyp = 0;
    std::shared_ptr<HoldMO> m_hold;
    bool m_highlight = false;
    std::array<QColor, 5> m_colors;
    QString m_text;
    QString m_lineImage;
    QPixmap m_pattern;          // the line image, loaded when the type changes
    QRectF m_tipBg, m_line;
    Block m_clickBlock;
};
