#pragma once
#include "ui/LTSubBase.h"

#include <functional>

class LTPushButton;
class LTTrackingArea;

// A row of the chart's drop-down list: a left-aligned title over a rounded highlight that shows
// the selection mark (`cor`) at rest and Lighter_BG under the mouse.
class KLineMenuItem final : public LTSubBase {
    Q_OBJECT
public:
    explicit KLineMenuItem(const QRectF& frame, QWidget* parent = nullptr);

    // The button's tag carries the row index plus this base.
    static constexpr long long kTagBase = 168168;

    int tagIdx() const { return m_tagIdx; }
    void setTagIdx(int idx);
    QString text() const { return m_text; }
    void setText(const QString& text);
    // The resting colour of the highlight; an invalid colour leaves it clear.
    QColor cor() const { return m_cor; }
    void setCor(const QColor& cor);
    // The named picture left of the title, and a space before the text.
    void configText(const QString& text, const QString& imgName);
    void mouseEntered();
    void mouseExited();
    // The highlight's colour as it is now.
    QColor highlightColor() const { return m_shown; }

    std::function<void(int)> selMenuBlock;
    LTPushButton* btn = nullptr;
    LTSubBase* bg = nullptr;

private:
    void paintHighlight(const QColor& color);
    int m_tagIdx = 0;
    QString m_text;
    QColor m_cor;
    QColor m_shown;
    LTTrackingArea* m_area = nullptr;
};
