#pragma once
#include "ui/LTBaseView.h"

#include <QColor>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class CopyMo;
class HoldMO;
class RemindMO;

// One price line over a chart: a small coloured tag with a text or an icon, a round close button
// when expanded, and the line running on to the strip's end. Types: 0 buy and 1 sell position, 2 buy
// and 3 sell side price alert, 4 current, 5 sell and 6 buy price. The strip hands a press of its
// close button to its owner's callback and never changes the record itself.
class LTLineTip final : public LTBaseView {
    Q_OBJECT
public:
    explicit LTLineTip(const QRectF& frame, QWidget* parent = nullptr);

    void setTipTyp(uint type);
    void setHoldMO(const std::shared_ptr<HoldMO>& hold);
    void setRemindMO(const std::shared_ptr<RemindMO>& remind);
    // A published copy order: its direction and open price, without a close button.
    void setCmo(const std::shared_ptr<CopyMo>& cmo);
    void setTipText(const QString& text);
    void configFrame(const QRectF& frame);
    void showNormal();
    void clickBg();
    void closeAction();

    uint tipTyp = 0;
    bool showAll = false;
    bool fromMinChart = false;
    std::shared_ptr<HoldMO> holdMO;
    std::shared_ptr<RemindMO> remindMO;
    std::shared_ptr<CopyMo> cmo;
    QString tipText;
    std::function<void(const std::shared_ptr<HoldMO>&)> closeHoldBlock;
    std::function<void(const std::shared_ptr<RemindMO>&)> closeRemindBlock;

    // Frames of the parts, in the strip's coordinates (an empty close frame: no close button).
    QRectF tipBgFrame() const { return m_tag; }
    QRectF closeFrame() const { return m_close; }
    QRectF lineFrame() const { return m_line; }
    QString title() const { return m_title; }
    QColor tagColor() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void configUI();
    void configLineUI();
    void configLabW(double w);
    void applyRecord();
    bool takesClicksAt(const QPointF& at) const;
    // What a paint draws. A strip is set again at every live pass (a quote of any product): it
    // repaints, and the chart under it with it, only when what it shows has changed.
    struct Look {
        uint typ = 0;
        QRectF tag, close, line;
        QString title;
        bool icon = false;
        bool operator==(const Look&) const = default;
    };
    Look look() const { return {tipTyp, m_tag, m_close, m_line, m_title, m_icon}; }
    void refresh();

    std::optional<Look> m_painted;  // what the last paint drew
    std::array<QColor, 7> m_colors;
    QColor m_sellLine, m_buyLine;
    QRectF m_tag, m_close, m_line;
    QString m_title;
    bool m_icon = false;        // the tag shows the direction icon
    bool m_pressOnClose = false;
    bool m_closing = false;
};
